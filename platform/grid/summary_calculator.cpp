/*
 * Computes count, sum, average, minimum and maximum of one item's storage over a list of record
 * indexes. compute_part walks the records once and gathers a Part: 128-bit whole totals, long
 * double real totals, counts of values and records, and the index of the extreme record. merge
 * adds one Part to another and compares their two extremes. finish turns a Part into a
 * SummaryResult, and to_value turns that into a Value, reading min and max back from storage by
 * record. compute is compute_part followed by finish.
 */
#include "platform/grid/summary_calculator.h"

#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/grid/value_compare.h"

namespace tavlo::grid {

namespace {

using i128 = __int128;

// Bounds of int64 held as 128-bit values, so a whole total can be checked for fitting before it is
// narrowed.
constexpr i128 k_int64_min = std::numeric_limits<std::int64_t>::min();
constexpr i128 k_int64_max = std::numeric_limits<std::int64_t>::max();

// a / b rounded half to even (b > 0).
i128 divide_rounded(i128 a, i128 b)
{
    // Worked through: 7/2 gives q 3 and r 1, so twice is 2, equal to b with q odd, and q becomes
    // 4; 5/2 stays 2; -7/2 gives q -3 and becomes -4, because the step follows the sign of a.
    i128 q = a / b;
    i128 r = a % b;
    if (r == 0)
        return q;
    i128 twice = (r < 0 ? -r : r) * 2;
    if (twice > b || (twice == b && (q % 2 != 0)))
        q += a < 0 ? -1 : 1;
    return q;
}

struct Totals {
    // Sum of whole-number storage, 128 bits wide so that 64-bit values cannot overflow it in
    // practice.
    i128 whole = 0;
    // Sum of floating storage and of every numeric variant cell.
    long double real = 0;
    // Non-null values actually added; nulls and variant cells of other kinds are not counted.
    std::int64_t values = 0;
};

template <typename T>
Totals total(std::span<const T> values, const BitVector& nulls, std::span<const std::uint32_t> records)
{
    Totals t;
    for (std::uint32_t r : records) {
        if (nulls[r])
            continue;
        ++t.values;
        // The storage type picks the accumulator at compile time: floats go to real, everything
        // else to whole.
        if constexpr (std::is_floating_point_v<T>)
            t.real += values[r];
        else
            t.whole += values[r];
    }
    return t;
}

Totals total_variant(
    const VariantCells& cells, const BitVector& nulls, std::span<const std::uint32_t> records)
{
    Totals t;
    for (std::uint32_t r : records) {
        if (nulls[r])
            continue;
        ValueView v = cells.at(r);
        switch (v.kind) {
        case ValueKind::Integer:
            t.real += static_cast<long double>(v.integer);
            break;
        case ValueKind::Currency:
            // Variant currency is kept scaled by 10000, so it enters the real total as units:
            // 12345 adds 1.2345.
            t.real += static_cast<long double>(v.integer) / 10000.0L;
            break;
        case ValueKind::Float:
            t.real += v.real;
            break;
        default:
            // Non-numeric variant cells are skipped without counting, so they do not lower an
            // average.
            continue;
        }
        ++t.values;
    }
    return t;
}

SummaryResult whole_result(i128 value, ValueKind kind, long double scale)
{
    SummaryResult result;
    // A total inside int64 keeps its kind; a larger one becomes a Float, divided by scale so that
    // currency comes out in units rather than scaled ticks.
    if (value >= k_int64_min && value <= k_int64_max) {
        result.kind = kind;
        result.integer = static_cast<std::int64_t>(value);
    } else {
        result.kind = ValueKind::Float;
        result.real = static_cast<double>(static_cast<long double>(value) / scale);
    }
    return result;
}

SummaryResult float_result(long double value, ValueKind kind = ValueKind::Float)
{
    SummaryResult result;
    result.kind = kind;
    result.real = static_cast<double>(value);
    return result;
}

Totals totals_of(const ItemStorage& storage, std::span<const std::uint32_t> records)
{
    const BitVector& nulls = storage.nulls();
    // Each storage form gets its own totalling; whole and floating spans fall to the generic
    // lambda.
    return storage.visit(Overloaded {
        // Booleans and texts have no sum.
        [](std::span<const std::uint8_t>) { return Totals {}; },
        [](const TextArena&) { return Totals {}; },
        [&](const VariantCells& cells) { return total_variant(cells, nulls, records); },
        [&](auto values) { return total(values, nulls, records); },
    });
}

SummaryResult sum_or_average(const ItemStorage& storage, bool average, const Totals& t)
{
    // No non-null value gives a null result, for sum and for average alike.
    if (t.values == 0)
        return {};
    const ValueType type = storage.value_type();
    // Every storage kind except Double and Variant sums into the 128-bit total; the date check
    // below is only reached for those two kinds.
    const bool whole
        = storage.storage_kind() != StorageKind::Double && storage.storage_kind() != StorageKind::Variant;
    const bool currency = type == ValueType::Currency;
    const bool date = type == ValueType::DateTime || type == ValueType::SQLTimeStamp;
    if (whole) {
        if (!average)
            return whole_result(
                t.whole, currency ? ValueKind::Currency : ValueKind::Integer, currency ? 10000.0L : 1.0L);
        if (currency)
            return whole_result(divide_rounded(t.whole, t.values), ValueKind::Currency, 10000.0L);
        return float_result(static_cast<long double>(t.whole) / static_cast<long double>(t.values));
    }
    if (date)
        return average ? float_result(t.real / static_cast<long double>(t.values), ValueKind::Date)
                       : SummaryResult {};
    return float_result(average ? t.real / static_cast<long double>(t.values) : t.real);
}

template <typename T>
SummaryResult extreme_of(
    std::span<const T> values, const BitVector& nulls, std::span<const std::uint32_t> records, bool maximum)
{
    SummaryResult result;
    for (std::uint32_t r : records) {
        if (nulls[r])
            continue;
        // The first non-null record starts the search; a later one replaces it only when strictly
        // beyond it, so ties keep the earliest record.
        if (result.record < 0
            || (maximum ? values[result.record] < values[r] : values[r] < values[result.record]))
            result.record = static_cast<std::int32_t>(r);
    }
    return result;
}

// The first non-null record that `compare` (negative, zero, positive) puts
// before (minimum) or after (maximum) every other; ties keep the earliest.
template <class Compare>
SummaryResult extreme_by(
    const BitVector& nulls, std::span<const std::uint32_t> records, bool maximum, Compare compare)
{
    SummaryResult found;
    for (std::uint32_t r : records) {
        if (nulls[r])
            continue;
        if (found.record < 0) {
            found.record = static_cast<std::int32_t>(r);
            continue;
        }
        // The candidate is passed first, so a positive result means it sorts after the current
        // extreme.
        int c = compare(r, static_cast<std::size_t>(found.record));
        if (maximum ? c > 0 : c < 0)
            found.record = static_cast<std::int32_t>(r);
    }
    return found;
}

SummaryResult extreme(const ItemStorage& storage, bool maximum, std::span<const std::uint32_t> records)
{
    const BitVector& nulls = storage.nulls();
    // Texts compare by their bytes, variants through compare_values, and every other form through
    // operator< on its values.
    SummaryResult result = storage.visit(Overloaded {
        [&](const TextArena& texts) {
            return extreme_by(nulls, records, maximum,
                [&](std::size_t a, std::size_t b) { return texts.at(a).compare(texts.at(b)); });
        },
        [&](const VariantCells& cells) {
            return extreme_by(nulls, records, maximum,
                [&](std::size_t a, std::size_t b) { return compare_values(cells.at(a), cells.at(b)); });
        },
        [&](auto values) { return extreme_of(values, nulls, records, maximum); },
    });
    if (result.record >= 0)
        result.kind = storage.get(static_cast<std::size_t>(result.record)).kind;
    return result;
}

} // namespace

SummaryResult SummaryCalculator::compute(
    const ItemStorage& storage, SummaryKind kind, std::span<const std::uint32_t> records)
{
    return finish(compute_part(storage, kind, records), storage, kind);
}

SummaryCalculator::Part SummaryCalculator::compute_part(
    const ItemStorage& storage, SummaryKind kind, std::span<const std::uint32_t> records)
{
    Part part;
    // Every record is counted, nulls included, whatever the summary kind.
    part.records = static_cast<std::int64_t>(records.size());
    switch (kind) {
    case SummaryKind::None:
    case SummaryKind::Count:
        break;
    case SummaryKind::Sum:
    case SummaryKind::Average: {
        const Totals t = totals_of(storage, records);
        part.whole = t.whole;
        part.real = t.real;
        part.values = t.values;
        break;
    }
    case SummaryKind::Min:
    case SummaryKind::Max:
        part.extreme = extreme(storage, kind == SummaryKind::Max, records).record;
        break;
    }
    return part;
}

void SummaryCalculator::merge(Part& into, const Part& later, const ItemStorage& storage, SummaryKind kind)
{
    into.whole += later.whole;
    into.real += later.real;
    into.values += later.values;
    into.records += later.records;
    if (later.extreme < 0)
        return;
    if (into.extreme < 0) {
        into.extreme = later.extreme;
        return;
    }
    // The extreme of the two extremes; on a tie the earlier part's record.
    const std::uint32_t both[2]
        = { static_cast<std::uint32_t>(into.extreme), static_cast<std::uint32_t>(later.extreme) };
    // into's record is placed first, and extreme keeps the earliest on a tie, so an equal value in
    // the later part does not replace it.
    into.extreme = extreme(storage, kind == SummaryKind::Max, both).record;
}

SummaryResult SummaryCalculator::finish(const Part& part, const ItemStorage& storage, SummaryKind kind)
{
    switch (kind) {
    case SummaryKind::None:
        return {};
    case SummaryKind::Count: {
        SummaryResult result;
        result.kind = ValueKind::Integer;
        result.integer = part.records;
        return result;
    }
    case SummaryKind::Sum:
    case SummaryKind::Average:
        // The Part's totals are repacked as Totals, so merged parts round and fall back to Float
        // exactly as a single pass would.
        return sum_or_average(storage, kind == SummaryKind::Average, { part.whole, part.real, part.values });
    case SummaryKind::Min:
    case SummaryKind::Max: {
        SummaryResult result;
        result.record = part.extreme;
        if (part.extreme >= 0)
            result.kind = storage.get(static_cast<std::size_t>(part.extreme)).kind;
        return result;
    }
    }
    return {};
}

Value SummaryCalculator::to_value(const SummaryResult& result, const ItemStorage& storage)
{
    if (result.kind == ValueKind::Null)
        return {};
    // Min and max name a record; its stored value is returned rather than the integer or real
    // fields.
    if (result.record >= 0)
        return Value(storage.get(static_cast<std::size_t>(result.record)));
    switch (result.kind) {
    case ValueKind::Integer:
        return Value::from_integer(result.integer);
    case ValueKind::Currency:
        return Value::from_currency(result.integer);
    case ValueKind::Date:
        return Value::from_date(result.real);
    default:
        return Value::from_float(result.real);
    }
}

} // namespace tavlo::grid
