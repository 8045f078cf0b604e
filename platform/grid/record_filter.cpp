/*
 * Filters record indices by narrowing a list that starts with every record, one condition at a
 * time. Each pass keeps the survivors in storage order. "Like" conditions match text through
 * LikePattern, and every other operator goes through the inclusive range test. That range test
 * picks its comparison from the storage's physical layout through visit, with the bounds converted
 * once per condition.
 */
#include "platform/grid/record_filter.h"

#include <numeric>
#include <optional>
#include <string>

#include "platform/grid/grid_error.h"
#include "platform/grid/like_pattern.h"
#include "platform/grid/value_compare.h"
#include "platform/grid/value_converter.h"
#include "platform/grid/value_text.h"

namespace tavlo::grid {

namespace {

// Compacts in place: survivors move to the front in their old order and the tail is cut, so no
// second buffer is needed.
template <typename Predicate> void keep_if(std::vector<std::uint32_t>& records, Predicate keep)
{
    std::size_t kept = 0;
    for (std::uint32_t r : records) {
        if (keep(r))
            records[kept++] = r;
    }
    records.resize(kept);
}

void apply_like(
    const ItemStorage& storage, const FilterCondition& condition, std::vector<std::uint32_t>& records)
{
    std::string pattern_text;
    // The condition's value becomes the pattern through its text form, whatever its kind.
    append_value_text(condition.value.view(), pattern_text);
    LikePattern pattern(pattern_text);
    const BitVector& nulls = storage.nulls();
    // Text storage is matched straight from the arena's bytes, offsets and lengths, with no string
    // built per record.
    if (storage.storage_kind() == StorageKind::Text) {
        const TextArena& texts = storage.texts();
        const char* bytes = texts.bytes();
        auto offsets = texts.offsets();
        auto lengths = texts.lengths();
        keep_if(records, [&](std::uint32_t r) {
            return !nulls[r] && pattern.matches(std::string_view(bytes + offsets[r], lengths[r]));
        });
        return;
    }
    // Any other storage builds each cell's text form in one reused buffer.
    std::string text;
    keep_if(records, [&](std::uint32_t r) {
        if (nulls[r])
            return false;
        text.clear();
        append_value_text(storage.get(r), text);
        return pattern.matches(text);
    });
}

// Only operator< is used, so with low 5 and high 9 the values 5 and 9 pass and 10 fails; an empty
// optional skips its side.
template <typename T, typename Get>
void keep_between(std::vector<std::uint32_t>& records, const BitVector& nulls, std::optional<T> low,
    std::optional<T> high, Get get)
{
    keep_if(records, [&](std::uint32_t r) {
        if (nulls[r])
            return false;
        T v = get(r);
        return (!low || !(v < *low)) && (!high || !(*high < v));
    });
}

// A Variant item holds values of any kind while its bounds arrive as text:
// a text bound that reads as a date or a number is compared as one with a
// cell of that kind.
class VariantBound {
public:
    explicit VariantBound(const ValueView& bound)
        : m_bound(bound)
    {
        if (bound.kind != ValueKind::Text)
            return;
        double d = 0.0;
        // Both readings are tried, so a text may give a number, a date, both or neither.
        if (parse_float_text(bound.text, d) == ParseStatus::Ok)
            m_number = ValueView::floating(d);
        if (parse_date_text(bound.text, d) == ParseStatus::Ok)
            m_date = ValueView::date(d);
    }

    // A date cell takes the date reading, and any other non-text, non-null cell takes the number
    // reading. Text and null cells, and bounds that did not parse, fall back to the original
    // bound.
    ValueView for_cell(const ValueView& cell) const
    {
        if (cell.kind == ValueKind::Date && m_date)
            return *m_date;
        if (cell.kind != ValueKind::Text && cell.kind != ValueKind::Null && m_number)
            return *m_number;
        return m_bound;
    }

private:
    ValueView m_bound;
    std::optional<ValueView> m_number;
    std::optional<ValueView> m_date;
};

void apply_between(
    const ItemStorage& storage, const FilterCondition& condition, std::vector<std::uint32_t>& records)
{
    std::string scratch_low, scratch_high;
    ValueView low, high;
    try {
        low = ValueConverter::convert(condition.value.view(), storage.value_type(), scratch_low);
        high = ValueConverter::convert(condition.upper.view(), storage.value_type(), scratch_high);
    } catch (const GridError&) {
        records.clear();
        return;
    }
    const BitVector& nulls = storage.nulls();
    // A null converted bound becomes an empty optional, which keep_between treats as an open side.
    auto integer_bound = [](const ValueView& v) {
        return v.is_null() ? std::nullopt : std::optional<std::int64_t>(v.integer);
    };
    auto real_bound
        = [](const ValueView& v) { return v.is_null() ? std::nullopt : std::optional<double>(v.real); };
    storage.visit(Overloaded {
        [&](std::span<const double> values) {
            keep_between<double>(records, nulls, real_bound(low), real_bound(high),
                [&](std::uint32_t r) { return values[r]; });
        },
        [&](const TextArena& texts) {
            auto text_bound = [](const ValueView& v) {
                return v.is_null() ? std::nullopt : std::optional<std::string_view>(v.text);
            };
            keep_between<std::string_view>(records, nulls, text_bound(low), text_bound(high),
                [&](std::uint32_t r) { return texts.at(r); });
        },
        [&](const VariantCells& cells) {
            VariantBound low_bound(low), high_bound(high);
            keep_if(records, [&](std::uint32_t r) {
                if (nulls[r])
                    return false;
                ValueView v = cells.at(r);
                // The open-side test looks at the converted bound, while the comparison uses the
                // reading chosen for this cell.
                return (low.is_null() || compare_values(v, low_bound.for_cell(v)) >= 0)
                    && (high.is_null() || compare_values(v, high_bound.for_cell(v)) <= 0);
            });
        },
        // Booleans and whole numbers, amounts scaled.
        [&](auto values) {
            // Each stored value is widened to 64 bits, so narrower element types share this path
            // with the int64 bounds.
            keep_between<std::int64_t>(records, nulls, integer_bound(low), integer_bound(high),
                [&](std::uint32_t r) { return std::int64_t(values[r]); });
        },
    });
}

} // namespace

std::vector<std::uint32_t> RecordFilter::apply(
    const DataController& controller, const FilterCriteria& criteria)
{
    std::vector<std::uint32_t> records;
    apply(controller, criteria, records);
    return records;
}

void RecordFilter::apply(
    const DataController& controller, const FilterCriteria& criteria, std::vector<std::uint32_t>& records)
{
    // Fills 0 … count-1 first, so an inactive filter returns every record and each condition only
    // narrows the list.
    records.resize(static_cast<std::size_t>(controller.record_count()));
    std::iota(records.begin(), records.end(), 0u);
    if (!criteria.active())
        return;
    for (const FilterCondition& condition : criteria.conditions()) {
        int item = controller.item_index_of(condition.item);
        if (item < 0)
            continue;
        const ItemStorage& storage = controller.storage(item);
        if (condition.op == FilterOperator::Like)
            apply_like(storage, condition, records);
        else
            apply_between(storage, condition, records);
        // No later condition can add records back, so an empty list ends the loop.
        if (records.empty())
            break;
    }
}

} // namespace tavlo::grid
