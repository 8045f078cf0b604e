/*
 * Checks a DataView by rebuilding its expected state from the controller's records and comparing
 * the view's answers with it. Checker::run calls its checks in a fixed order and stops at the
 * first failure, whose message it returns. check_order copies the view's order into m_order.
 * check_groups then builds m_groups from m_order. check_rows, check_summaries and check_top_row
 * read both of these. Summaries are recomputed value by value, and the comparison is approximate
 * where floats or rounding may differ.
 */
#include "tests/support/data_view_contract.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/record_filter.h"
#include "platform/grid/value_compare.h"

namespace tavlo::test {

namespace {

using grid::DataController;
using grid::DataGroup;
using grid::DataRow;
using grid::DataView;
using grid::SortOrder;
using grid::SummaryKind;
using grid::Value;
using grid::ValueKind;
using grid::ValueType;

// One key of the combined sort: the item index and whether it runs descending.
struct SortKey {
    int item;
    bool descending;
};

// Grouped items first, then the sorted items in the order they were sorted.
std::vector<SortKey> sort_keys(const DataView& view)
{
    // Each grouping level adds a key, taking its direction from the grouped item's own sort order.
    std::vector<SortKey> keys;
    for (int level = 0; level < view.grouping_level_count(); ++level) {
        const int item = view.grouped_item(level);
        keys.push_back({ item, view.sort_order(item) == SortOrder::Descending });
    }
    // Pairs sort by sort index first, so a view with sort_index(3) == 0 and sort_index(1) == 1
    // gives keys for item 3, then item 1.
    std::vector<std::pair<int, int>> sorted; // sort index, item
    for (int item = 0; item < view.controller().item_count(); ++item)
        if (view.sort_index(item) >= 0)
            sorted.emplace_back(view.sort_index(item), item);
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [index, item] : sorted)
        keys.push_back({ item, view.sort_order(item) == SortOrder::Descending });
    return keys;
}

// Gives the sign that grid::compare_values gives for record a's and record b's values in the item.
int compare_records(const DataController& data, int a, int b, int item)
{
    return grid::compare_values(data.value_view(a, item), data.value_view(b, item));
}

std::string describe(const Value& value)
{
    // Quotes non-null text, so an empty text and a null read differently in failure messages.
    return value.is_null() ? "null" : "'" + value.to_text() + "'";
}

bool close_enough(double a, double b)
{
    // The tolerance is relative, with a floor of 1.0. Near zero it is 1e-9 absolute. For a = 1e6
    // it is 1e-3, so 1e6 and 1e6 + 0.0005 pass.
    return std::fabs(a - b) <= 1e-9 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

// The total of `kind` over the records, recomputed value by value; empty
// when there is nothing to compare it with.
struct Expected {
    // Stays default-constructed when no record has a value to total.
    Value value;
    bool approximate = false; // floats summed in another order
};

// Count counts every record, nulls included. Min and max use compare_values ordering. Sum and
// average total only the kinds listed in the switch below.
Expected expected_summary(
    const DataController& data, int item, SummaryKind kind, std::span<const std::uint32_t> records)
{
    if (kind == SummaryKind::Count)
        return { Value::from_integer(static_cast<std::int64_t>(records.size())) };
    std::vector<Value> values;
    for (std::uint32_t r : records)
        if (!data.is_null(static_cast<int>(r), item))
            values.push_back(data.value(static_cast<int>(r), item));
    // Every record is null in this item, so nothing is expected.
    if (values.empty())
        return {};
    if (kind == SummaryKind::Min || kind == SummaryKind::Max) {
        const auto less
            = [](const Value& a, const Value& b) { return grid::compare_values(a.view(), b.view()) < 0; };
        return { kind == SummaryKind::Min ? *std::min_element(values.begin(), values.end(), less)
                                          : *std::max_element(values.begin(), values.end(), less) };
    }
    // Sum and average: whole numbers and currency exactly, the rest as floats.
    const ValueType type = data.value_type(item);
    // whole sums integers and scaled currency in 128 bits, so a sum past the int64 range can still
    // be detected. real keeps a long double total for float results.
    const bool variant = type == ValueType::Variant;
    long double real = 0;
    __int128 whole = 0;
    std::int64_t count = 0;
    // Records the kind of the last value counted, which decides the result's kind.
    ValueKind kind_seen = ValueKind::Null;
    for (const Value& v : values) {
        // A variant item totals its numbers only.
        if (variant && v.kind() == ValueKind::Date)
            continue;
        switch (v.kind()) {
        case ValueKind::Integer:
            whole += v.as_integer();
            real += static_cast<long double>(v.as_integer());
            break;
        case ValueKind::Currency:
            whole += v.currency_scaled();
            // For a variant item the scaled currency becomes whole units (12345 gives 1.2345), so
            // it can be added to other numbers. For a typed item it stays in scaled units.
            real += static_cast<long double>(v.currency_scaled()) / (variant ? 10000.0L : 1.0L);
            break;
        case ValueKind::Float:
            real += v.as_float();
            break;
        case ValueKind::Date:
            real += v.date_serial();
            break;
        // Text, boolean and other kinds are neither totalled nor counted.
        default:
            continue;
        }
        kind_seen = v.kind();
        ++count;
    }
    if (count == 0 || kind_seen == ValueKind::Null)
        return {};
    const bool average = kind == SummaryKind::Average;
    // A variant total is always a float and compared approximately.
    if (variant)
        return { Value::from_float(static_cast<double>(average ? real / count : real)), true };
    switch (kind_seen) {
    case ValueKind::Integer:
    case ValueKind::Currency: {
        const bool currency = kind_seen == ValueKind::Currency;
        // An integer mean becomes a float. A currency mean is the mean of the scaled values
        // rounded by llround. For 10000 and 10001 that gives 10001 where half-to-even gives 10000,
        // which matches() tolerates.
        if (average) {
            // Currency rounds half to even; a float mean is close enough to
            // tell a wrong one.
            const long double mean = static_cast<long double>(whole) / count;
            return { currency ? Value::from_currency(std::llround(static_cast<double>(mean)))
                              : Value::from_float(static_cast<double>(mean)),
                true };
        }
        // A sum outside int64 is expected as a float, in whole units for currency, compared
        // approximately.
        if (whole < INT64_MIN || whole > INT64_MAX)
            return { Value::from_float(
                         static_cast<double>(static_cast<long double>(whole) / (currency ? 10000.0L : 1.0L))),
                true };
        const auto total = static_cast<std::int64_t>(whole);
        return { currency ? Value::from_currency(total) : Value::from_integer(total) };
    }
    case ValueKind::Date:
        // A sum of dates expects a default-constructed Value. An average expects the date at the
        // mean serial.
        return { average ? Value::from_date(static_cast<double>(real / count)) : Value(), true };
    default:
        // Floats give the float sum or mean.
        return { Value::from_float(static_cast<double>(average ? real / count : real)), true };
    }
}

bool matches(const Value& got, const Expected& expected)
{
    // The kinds must agree before any value is compared.
    if (got.kind() != expected.value.kind())
        return false;
    // Exact expectations and nulls: text and booleans compare with ==, other kinds with
    // compare_values, so equal numbers count as matching.
    if (!expected.approximate || got.is_null())
        return got.kind() == ValueKind::Text || got.kind() == ValueKind::Boolean || got.is_null()
            ? got == expected.value
            : grid::compare_values(got.view(), expected.value.view()) == 0;
    switch (got.kind()) {
    case ValueKind::Currency:
        // Half-to-even against the float mean: at most one unit apart.
        return std::llabs(got.currency_scaled() - expected.value.currency_scaled()) <= 1;
    case ValueKind::Date:
        return close_enough(got.date_serial(), expected.value.date_serial());
    default:
        return close_enough(got.as_float(), expected.value.as_float());
    }
}

// Holds references to the view and its controller, so it must not outlive the view. It builds
// m_order and m_groups as it runs.
class Checker {
public:
    explicit Checker(const DataView& view)
        : m_view(view)
        , m_data(view.controller())
    { }

    testing::AssertionResult run()
    {
        // The order of the calls matters, since later checks read m_order and m_groups filled by
        // earlier ones.
        if (!check_order() || !check_groups() || !check_rows() || !check_summaries() || !check_top_row())
            return testing::AssertionFailure() << m_failure;
        return testing::AssertionSuccess();
    }

private:
    // Keeps the message and returns false, so a check can end with return fail(...).
    bool fail(std::string message)
    {
        m_failure = std::move(message);
        return false;
    }

    bool check_order()
    {
        const std::span<const std::uint32_t> order = m_view.view_order();
        m_order.assign(order.begin(), order.end());
        // Sorted so it can be compared as a list with RecordFilter::apply. The view's order must
        // hold exactly those records, each as often as apply lists it.
        std::vector<std::uint32_t> members = m_order;
        std::sort(members.begin(), members.end());
        if (members != grid::RecordFilter::apply(m_data, m_view.filter()))
            return fail("the ordered records are not the records that pass the filter");
        const std::vector<SortKey> keys = sort_keys(m_view);
        // Only adjacent pairs need checking, since the order is total.
        for (std::size_t i = 1; i < m_order.size(); ++i) {
            const int a = static_cast<int>(m_order[i - 1]);
            const int b = static_cast<int>(m_order[i]);
            int order_of = 0;
            // Keys are tried in turn until one tells the records apart.
            for (const SortKey& key : keys) {
                order_of = compare_records(m_data, a, b, key.item);
                if (key.descending)
                    order_of = -order_of;
                if (order_of != 0)
                    break;
            }
            // Fully equal records must keep storage order. With all keys equal, a = 7 before b = 3
            // fails.
            if (order_of > 0 || (order_of == 0 && a > b))
                return fail("record " + std::to_string(a) + " comes before record " + std::to_string(b)
                    + " at position " + std::to_string(i - 1) + " against the sort");
        }
        return true;
    }

    // Groups a, then its subgroups, over the ordered records [begin, end).
    void build_groups(int level, int parent, int begin, int end)
    {
        // Each run holds records equal to the run's first record in the grouped item. A group is
        // pushed before its subgroups, so indices are preorder. With two levels and ordered values
        // (A,x), (A,y), (B,x), the groups are 0:A, 1:x, 2:y, 3:B, 4:x, and group 0 has subtree_end
        // 3.
        const int item = m_view.grouped_item(level);
        for (int first = begin; first < end;) {
            int last = first + 1;
            while (last < end
                && compare_records(m_data, static_cast<int>(m_order[static_cast<std::size_t>(first)]),
                       static_cast<int>(m_order[static_cast<std::size_t>(last)]), item)
                    == 0)
                ++last;
            const auto index = static_cast<int>(m_groups.size());
            DataGroup group;
            group.level = level;
            group.parent = parent;
            group.begin = first;
            group.end = last;
            group.first_record = static_cast<int>(m_order[static_cast<std::size_t>(first)]);
            m_groups.push_back(group);
            if (level + 1 < m_view.grouping_level_count())
                build_groups(level + 1, index, first, last);
            // Set only after the recursion, when all descendants have been pushed.
            m_groups[static_cast<std::size_t>(index)].subtree_end = static_cast<int>(m_groups.size());
            first = last;
        }
    }

    bool check_groups()
    {
        // Without grouping m_groups stays empty, so the view must report no groups.
        if (m_view.grouping_level_count() > 0)
            build_groups(0, -1, 0, static_cast<int>(m_order.size()));
        // The count is checked first, so group(g) below is asked only for indices the view has.
        if (m_view.group_count() != static_cast<int>(m_groups.size()))
            return fail("group_count() is " + std::to_string(m_view.group_count())
                + ", the grouped records make " + std::to_string(m_groups.size()));
        for (std::size_t g = 0; g < m_groups.size(); ++g) {
            const DataGroup& want = m_groups[g];
            const DataGroup& got = m_view.group(static_cast<int>(g));
            if (got.level != want.level || got.parent != want.parent || got.begin != want.begin
                || got.end != want.end || got.subtree_end != want.subtree_end
                || got.first_record != want.first_record)
                return fail("group " + std::to_string(g) + " is level " + std::to_string(got.level) + " ["
                    + std::to_string(got.begin) + ", " + std::to_string(got.end) + ") under "
                    + std::to_string(got.parent) + "; the grouped records make level "
                    + std::to_string(want.level) + " [" + std::to_string(want.begin) + ", "
                    + std::to_string(want.end) + ") under " + std::to_string(want.parent));
        }
        return true;
    }

    // always_expanded overrides each group's own flag.
    bool shows_expanded(int group) const { return m_view.always_expanded() || m_view.group(group).expanded; }

    bool check_rows()
    {
        std::vector<DataRow> rows;
        std::vector<int> group_rows(m_groups.size(), -1);
        const int levels = m_view.grouping_level_count();
        // Data rows take the level count as their level, with the owning group, or -1 when
        // ungrouped.
        const auto add_data_rows = [&](int begin, int end, int group) {
            for (int pos = begin; pos < end; ++pos)
                rows.push_back(
                    { static_cast<int>(m_order[static_cast<std::size_t>(pos)]), levels, group, false });
        };
        if (m_groups.empty()) {
            add_data_rows(0, static_cast<int>(m_order.size()), -1);
        } else {
            // Groups are walked in preorder, and each one visited gets a group row. A collapsed
            // group jumps to subtree_end, which hides its subgroups and records. In the example
            // above, a collapsed group 0 continues at group 3.
            for (std::size_t g = 0; g < m_groups.size();) {
                const DataGroup& group = m_groups[g];
                group_rows[g] = static_cast<int>(rows.size());
                rows.push_back({ group.first_record, group.level, static_cast<int>(g), true });
                if (!shows_expanded(static_cast<int>(g))) {
                    g = static_cast<std::size_t>(group.subtree_end);
                    continue;
                }
                // Only deepest-level groups own records directly.
                if (group.level == levels - 1)
                    add_data_rows(group.begin, group.end, static_cast<int>(g));
                ++g;
            }
        }
        if (m_view.row_count() != static_cast<int>(rows.size()))
            return fail("row_count() is " + std::to_string(m_view.row_count())
                + ", the groups and records make " + std::to_string(rows.size()));
        // Records that are filtered out, or inside collapsed groups, keep -1.
        std::vector<int> row_of_record(static_cast<std::size_t>(m_data.record_count()), -1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DataRow& want = rows[i];
            const DataRow got = m_view.row(static_cast<int>(i));
            const std::string row = "row " + std::to_string(i);
            if (got.is_group != want.is_group || got.record != want.record || got.level != want.level
                || got.group != want.group)
                return fail(row + " is " + (got.is_group ? "a group row" : "a data row") + " of record "
                    + std::to_string(got.record) + ", expected "
                    + (want.is_group ? "a group row" : "a data row") + " of record "
                    + std::to_string(want.record));
            if (m_view.row_to_record(static_cast<int>(i)) != want.record)
                return fail(row + ": row_to_record() differs from row()");
            // Data rows must never report expanded.
            if (m_view.is_expanded(static_cast<int>(i)) != (want.is_group && shows_expanded(want.group)))
                return fail(row + ": is_expanded() differs from the group's state");
            if (want.is_group && m_view.group_of_row(static_cast<int>(i), want.level) != want.group)
                return fail(row + ": group_of_row() does not find the row's own group");
            if (!want.is_group)
                row_of_record[static_cast<std::size_t>(want.record)] = static_cast<int>(i);
        }
        // Every stored record is checked, so filtered-out ones must map to -1 too.
        for (int record = 0; record < m_data.record_count(); ++record)
            if (m_view.record_to_row(record) != row_of_record[static_cast<std::size_t>(record)])
                return fail("record_to_row(" + std::to_string(record) + ") is "
                    + std::to_string(m_view.record_to_row(record)) + ", expected "
                    + std::to_string(row_of_record[static_cast<std::size_t>(record)]));
        // Groups hidden inside collapsed parents never got a row, so they expect -1.
        for (std::size_t g = 0; g < m_groups.size(); ++g)
            if (m_view.group(static_cast<int>(g)).row != group_rows[g])
                return fail("group " + std::to_string(g) + " names row "
                    + std::to_string(m_view.group(static_cast<int>(g)).row) + ", expected "
                    + std::to_string(group_rows[g]));
        return true;
    }

    bool check_summary(const std::string& what, int item, SummaryKind kind, const Value& got,
        std::span<const std::uint32_t> records)
    {
        // A summary with no item or no kind is not checked.
        if (item < 0 || kind == SummaryKind::None)
            return true;
        const Expected expected = expected_summary(m_data, item, kind, records);
        if (!matches(got, expected))
            return fail(what + " is " + describe(got) + ", the records give " + describe(expected.value));
        return true;
    }

    bool check_summaries()
    {
        // Footer summaries total every ordered record, that is, those passing the filter.
        for (int s = 0; s < m_view.footer_summary_count(); ++s) {
            const grid::SummaryItem& summary = m_view.footer_summary(s);
            if (!check_summary("footer summary " + std::to_string(s), m_data.item_index_of(summary.item),
                    summary.kind, m_view.footer_summary_value(s), m_order))
                return false;
        }
        for (std::size_t g = 0; g < m_groups.size(); ++g) {
            const DataGroup& group = m_groups[g];
            // A group's records are its [begin, end) slice of the ordered records.
            const std::span<const std::uint32_t> records(
                m_order.data() + group.begin, static_cast<std::size_t>(group.end - group.begin));
            for (int s = 0; s < m_view.group_summary_count(); ++s) {
                const grid::SummaryItem& summary = m_view.group_summary(s);
                if (!check_summary("summary " + std::to_string(s) + " of group " + std::to_string(g),
                        m_data.item_index_of(summary.item), summary.kind,
                        m_view.group_summary_value(static_cast<int>(g), s), records))
                    return false;
            }
        }
        return true;
    }

    bool check_top_row()
    {
        const int top = m_view.top_row();
        const int rows = m_view.row_count();
        // An empty view must have top row 0. Otherwise the top row must be a real row.
        if (top < 0 || (rows == 0 ? top != 0 : top >= rows))
            return fail("top_row() is " + std::to_string(top) + " with " + std::to_string(rows) + " rows");
        return true;
    }

    const DataView& m_view;
    const DataController& m_data;
    // The view's order, copied by check_order and read by every later check.
    std::vector<std::uint32_t> m_order;
    // The expected groups in preorder, as check_groups built them.
    std::vector<DataGroup> m_groups;
    std::string m_failure;
};

} // namespace

testing::AssertionResult keeps_data_view_contract(const DataView& view)
{
    // A new Checker per call, so nothing carries over between calls.
    return Checker(view).run();
}

} // namespace tavlo::test
