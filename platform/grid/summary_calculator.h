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
class SummaryCalculator {
public:
    static SummaryResult compute(
        const ItemStorage& storage, SummaryKind kind, std::span<const std::uint32_t> records);
    static Value to_value(const SummaryResult& result, const ItemStorage& storage);
};

} // namespace tavlo::grid
