#pragma once

#include <cstdint>
#include <span>

#include "platform/grid/item_storage.h"
#include "platform/grid/summary_kind.h"
#include "platform/grid/value.h"

namespace tavlo::grid {

// A computed summary, small enough to keep one per group and summary item.
struct SummaryResult {
    // Null: no value. Otherwise `integer` or `real` holds it, or, for min
    // and max, `record` names the record that holds it.
    ValueKind kind = ValueKind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::int32_t record = -1;
};

// Totals an item over a set of records.
//
// Count: the number of records. Sum: whole numbers give an Integer (a Float
// once the total leaves 64 bits), currency a Currency (likewise), floats a
// Float; dates, texts and Booleans have no sum. Average: the mean of the
// non-null values, a Currency for currency (rounded half to even), a Date for
// dates, else a Float. Min and max: the smallest and largest non-null value
// in the item's sort order, of any type. Nulls are skipped; without a value
// the result is null.
//
// A total may also be made in parts (compute_part), which combine (merge)
// into the total of all their records: a group's from its subgroups'.
class SummaryCalculator {
public:
    // What a part of the records adds to a total.
    struct Part {
        __int128 whole = 0;
        long double real = 0;
        std::int64_t values = 0;
        std::int64_t records = 0;
        // Min and max: the record holding the extreme value, -1 for none.
        std::int32_t extreme = -1;
    };

    static SummaryResult compute(
        const ItemStorage& storage, SummaryKind kind, std::span<const std::uint32_t> records);
    static Part compute_part(
        const ItemStorage& storage, SummaryKind kind, std::span<const std::uint32_t> records);
    // Adds `later`, a part whose records follow those of `into`.
    static void merge(Part& into, const Part& later, const ItemStorage& storage, SummaryKind kind);
    static SummaryResult finish(const Part& part, const ItemStorage& storage, SummaryKind kind);

    static Value to_value(const SummaryResult& result, const ItemStorage& storage);
};

} // namespace tavlo::grid
