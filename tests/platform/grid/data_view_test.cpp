/*
 * Checks DataView's rows, groups, summaries and index maps against the seven-record sample built
 * by load_sample. ViewRowsTest is a table: each case applies its setup to a fresh view, compares
 * rows_of's rendering ("G<level> <value>" for group rows, "R<record>" for data rows) with the
 * expected list, then runs the shared contract check. The fixture tests share one view and run
 * that check again in TearDown. Expected orders and totals are traced by hand from the sample,
 * with currency as scaled integers (1500 is 15000000).
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "platform/grid/data_view_listener.h"
#include "platform/grid/grid_error.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

// Item indexes in load_sample's order.
enum Item { Name, Amount, Day, Flag, Code, Qty };

// Seven records with nulls, duplicates, mixed case and Hangul.
void load_sample(DataController& data)
{
    data.add_item(ValueType::String);
    data.add_item(ValueType::Currency);
    data.add_item(ValueType::DateTime);
    data.add_item(ValueType::Boolean);
    data.add_item(ValueType::String);
    data.add_item(ValueType::Integer);
    const std::vector<std::vector<std::string_view>> records = {
        { "Apple", "1,500", "2024-01-01", "True", "B", "3" },
        { "banana", "", "2024-01-31", "False", "A", "-2" },
        { "서울 지점", "2000", "2024-02-01", "True", "B", "3" },
        { "apple pie", "1000", "2023-12-31", "", "A", "10" },
        { "Cherry", "-250.5", "2024-01-15", "False", "", "" },
        { "", "1500", "", "True", "B", "0" },
        { "부산 apple", "999.99", "2024-01-31 12:00", "1", "C", "7" },
    };
    // Fields are text converted per item; record 6's "1" reads as true and its day carries a time
    // of 12:00.
    for (const auto& fields : records)
        data.append_texts(fields);
    // Record 5's name is set null explicitly, so LIKE and sort cases can show how a null name is
    // handled.
    data.set_value(5, Name, Value());
}

// Group rows as "G<level> <group value>", data rows as "R<record>".
std::vector<std::string> rows_of(const DataView& view)
{
    std::vector<std::string> rows;
    for (int i = 0; i < view.row_count(); ++i) {
        DataRow r = view.row(i);
        if (r.is_group)
            rows.push_back("G" + std::to_string(r.level) + " "
                + view.controller().text(r.record, view.grouped_item(r.level)));
        else
            rows.push_back("R" + std::to_string(r.record));
    }
    return rows;
}

// Returns the GridError message from action, or "no error" if it returns normally.
std::string error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GridError& e) {
        return e.what();
    }
    return "no error";
}

// Table row: a name for output, a setup applied to the view, and the expected rows_of output.
struct ViewCase {
    const char* name;
    std::function<void(DataView&)> setup;
    std::vector<std::string> rows;
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

class ViewRowsTest : public testing::TestWithParam<ViewCase> { };

TEST_P(ViewRowsTest, ShowsTheExpectedRows)
{
    DataController data;
    load_sample(data);
    DataView view(data);
    GetParam().setup(view);
    EXPECT_EQ(rows_of(view), GetParam().rows);
    EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view));
}

// Returns a setup that adds one LIKE condition and switches the filter on.
auto like(Item item, std::string pattern)
{
    return [=](DataView& v) {
        v.add_like_condition(item, pattern);
        v.set_filter_active(true);
    };
}

// An empty high gives a null upper bound, leaving the range open above.
auto between(Item item, std::string low, std::string high)
{
    return [=](DataView& v) {
        v.add_between_condition(item, Value::from_text(low), high.empty() ? Value() : Value::from_text(high));
        v.set_filter_active(true);
    };
}

// Worked cases: "%APPLE%" ignores case and keeps R0, R3, R6; "%" drops only R5's null name; of the
// amounts only -250.5 has text ending in ".5"; January keeps R1 at midnight on Jan 31 but not R6
// at 12:00; Qty from 3 with no upper bound keeps 3, 3, 10 and 7; bounds 10 to 0 keep nothing.
INSTANTIATE_TEST_SUITE_P(Filter, ViewRowsTest,
    testing::Values(ViewCase { "LikeContainsIgnoresCase", like(Name, "%APPLE%"), { "R0", "R3", "R6" } },
        ViewCase { "LikePrefix", like(Name, "a%"), { "R0", "R3" } },
        ViewCase { "LikeSuffix", like(Name, "%A"), { "R1" } },
        ViewCase { "LikeHangul", like(Name, "%서울%"), { "R2" } },
        ViewCase { "LikeAnythingSkipsNull", like(Name, "%"), { "R0", "R1", "R2", "R3", "R4", "R6" } },
        ViewCase { "LikeWithoutWildcardIsWholeText", like(Name, "cherry"), { "R4" } },
        ViewCase { "LikePartsInOrder", like(Name, "%p%E%"), { "R0", "R3", "R6" } },
        ViewCase { "LikeOnBooleanText", like(Flag, "%tru%"), { "R0", "R2", "R5", "R6" } },
        ViewCase { "LikeOnCurrencyText", like(Amount, "%.5"), { "R4" } },
        ViewCase {
            "BetweenCurrencyBothEndsIncluded", between(Amount, "1,000", "1,500"), { "R0", "R3", "R5" } },
        ViewCase { "BetweenDatesOfJanuary", between(Day, "2024-01-01", "2024-01-31"), { "R0", "R1", "R4" } },
        ViewCase { "BetweenTextOrdinal", between(Code, "A", "B"), { "R0", "R1", "R2", "R3", "R5" } },
        ViewCase { "BetweenEmptyUpperIsOpen", between(Qty, "3", ""), { "R0", "R2", "R3", "R6" } },
        ViewCase { "BetweenReversedBoundsKeepsNothing", between(Qty, "10", "0"), {} },
        ViewCase { "ConditionsJoinByAnd",
            [](DataView& v) {
                like(Name, "%apple%")(v);
                // Both conditions must hold, so R6 with an apple name but 999.99 drops out.
                between(Amount, "1000", "2000")(v);
            },
            { "R0", "R3" } },
        ViewCase { "InactiveFilterKeepsAll", [](DataView& v) { v.add_like_condition(Name, "%zzz%"); },
            { "R0", "R1", "R2", "R3", "R4", "R5", "R6" } },
        ViewCase { "ClearedFilterKeepsAll",
            [](DataView& v) {
                like(Name, "%zzz%")(v);
                // clear_filter removes the condition that would have kept nothing.
                v.clear_filter();
            },
            { "R0", "R1", "R2", "R3", "R4", "R5", "R6" } }),
    tavlo::test::RowName());

// Returns a setup that applies the keys in list order; in TwoKeysFirstDecides the first key
// decides before the second.
auto sorted(std::vector<std::pair<Item, SortOrder>> keys)
{
    return [=](DataView& v) {
        for (auto [item, order] : keys)
            v.set_sort_order(item, order);
    };
}

constexpr SortOrder Asc = SortOrder::Ascending;
constexpr SortOrder Desc = SortOrder::Descending;

// Amount ascending: null R1, -250.5, 999.99, 1000, then both 1500s in storage order R0 before R5,
// then 2000; descending moves null last. Names sort by bytes: null, capitals, lower case, then
// Hangul. With Code then Amount, null-code R4 comes first, then A with R3 ahead of R1's null
// amount.
INSTANTIATE_TEST_SUITE_P(Sort, ViewRowsTest,
    testing::Values(ViewCase { "CurrencyAscendingNullFirstTiesInStorageOrder", sorted({ { Amount, Asc } }),
                        { "R1", "R4", "R6", "R3", "R0", "R5", "R2" } },
        ViewCase { "CurrencyDescendingNullLastTiesInStorageOrder", sorted({ { Amount, Desc } }),
            { "R2", "R0", "R5", "R3", "R6", "R4", "R1" } },
        ViewCase { "TextByteOrderCapitalsFirstHangulLast", sorted({ { Name, Asc } }),
            { "R5", "R0", "R4", "R3", "R1", "R6", "R2" } },
        ViewCase { "DatesBySerialTimeCounts", sorted({ { Day, Asc } }),
            { "R5", "R3", "R0", "R4", "R1", "R6", "R2" } },
        ViewCase { "BooleanFalseBeforeTrue", sorted({ { Flag, Asc } }),
            { "R3", "R1", "R4", "R0", "R2", "R5", "R6" } },
        ViewCase { "IntegerDescendingWithNegatives", sorted({ { Qty, Desc } }),
            { "R3", "R6", "R0", "R2", "R5", "R1", "R4" } },
        ViewCase { "TwoKeysFirstDecides", sorted({ { Code, Asc }, { Amount, Desc } }),
            { "R4", "R3", "R1", "R2", "R0", "R5", "R6" } },
        ViewCase { "RemovedKeyNoLongerSorts",
            [](DataView& v) {
                sorted({ { Code, Asc }, { Amount, Desc } })(v);
                // SortOrder::None drops Code as a key, leaving the Amount descending order.
                v.set_sort_order(Code, SortOrder::None);
            },
            { "R2", "R0", "R5", "R3", "R6", "R4", "R1" } }),
    tavlo::test::RowName());

// Returns a setup that puts the items at levels 0, 1, ... in list order; expand false leaves the
// groups collapsed.
auto grouped(std::vector<Item> items, bool expand = true)
{
    return [=](DataView& v) {
        for (std::size_t level = 0; level < items.size(); ++level)
            v.set_group_index(items[level], static_cast<int>(level));
        if (expand)
            v.expand_all();
    };
}

INSTANTIATE_TEST_SUITE_P(Group, ViewRowsTest,
    testing::Values(ViewCase { "OneLevelExpanded", grouped({ Code }),
                        { "G0 ", "R4", "G0 A", "R1", "R3", "G0 B", "R0", "R2", "R5", "G0 C", "R6" } },
        ViewCase { "CollapsedByDefault", grouped({ Code }, false), { "G0 ", "G0 A", "G0 B", "G0 C" } },
        ViewCase { "SortedWithinGroups",
            [](DataView& v) {
                grouped({ Code })(v);
                v.set_sort_order(Amount, Desc);
            },
            { "G0 ", "R4", "G0 A", "R3", "R1", "G0 B", "R2", "R0", "R5", "G0 C", "R6" } },
        ViewCase { "GroupOrderFollowsTheItemsSortOrder",
            [](DataView& v) {
                // A sort set before grouping still orders the groups, from C down to the null
                // group.
                v.set_sort_order(Code, Desc);
                grouped({ Code }, false)(v);
            },
            { "G0 C", "G0 B", "G0 A", "G0 " } },
        ViewCase { "TwoLevelsNullGroupFirst", grouped({ Code, Flag }),
            { "G0 ", "G1 False", "R4", "G0 A", "G1 ", "R3", "G1 False", "R1", "G0 B", "G1 True", "R0", "R2",
                "R5", "G0 C", "G1 True", "R6" } },
        ViewCase { "NewOutermostLevelPushesOthersIn",
            [](DataView& v) {
                v.set_group_index(Code, 0);
                v.set_group_index(Flag, 0);
                v.collapse_all();
            },
            { "G0 ", "G0 False", "G0 True" } },
        ViewCase { "FilteredBeforeGrouping",
            [](DataView& v) {
                between(Amount, "1000", "2000")(v);
                grouped({ Code })(v);
            },
            { "G0 A", "R3", "G0 B", "R0", "R2", "R5" } },
        ViewCase { "UngroupedAgain",
            [](DataView& v) {
                grouped({ Code })(v);
                // Level -1 removes the item from grouping.
                v.set_group_index(Code, -1);
            },
            { "R0", "R1", "R2", "R3", "R4", "R5", "R6" } }),
    tavlo::test::RowName());

class DataViewTest : public testing::Test {
protected:
    void SetUp() override { load_sample(data); }
    // Every fixture test ends with the contract check on its view.
    void TearDown() override { EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view)); }

    DataController data;
    DataView view { data };
};

TEST_F(DataViewTest, BetweenRefusesABoundThatDoesNotConvert)
{
    EXPECT_EQ(error_of([&] { view.add_between_condition(Amount, Value::from_text("lots"), Value()); }),
        "Cannot convert 'lots' to Currency");
    EXPECT_EQ(error_of([&] { view.add_between_condition(Day, Value(), Value::from_text("2024-02-30")); }),
        "Cannot convert '2024-02-30' to DateTime");
    // Neither failed bound left a condition behind.
    EXPECT_TRUE(view.filter().conditions().empty());
}

TEST_F(DataViewTest, FooterSummariesMatchHandTotals)
{
    // The format string is stored with the summary and read back unchanged below.
    int sum = view.add_footer_summary(Amount, SummaryKind::Sum, ",0.##");
    int count = view.add_footer_summary(Amount, SummaryKind::Count);
    int average = view.add_footer_summary(Amount, SummaryKind::Average);
    int min = view.add_footer_summary(Amount, SummaryKind::Min);
    int max = view.add_footer_summary(Amount, SummaryKind::Max);
    int qty_sum = view.add_footer_summary(Qty, SummaryKind::Sum);
    int qty_average = view.add_footer_summary(Qty, SummaryKind::Average);
    int name_min = view.add_footer_summary(Name, SummaryKind::Min);
    int name_max = view.add_footer_summary(Name, SummaryKind::Max);
    int day_average = view.add_footer_summary(Day, SummaryKind::Average);
    int day_sum = view.add_footer_summary(Day, SummaryKind::Sum);
    int flag_sum = view.add_footer_summary(Flag, SummaryKind::Sum);

    // 1500 + 2000 + 1000 - 250.5 + 1500 + 999.99 over six values, seven records.
    EXPECT_EQ(view.footer_summary_value(sum), Value::from_currency(67494900));
    EXPECT_EQ(view.footer_summary(sum).format, ",0.##");
    // Count is 7 though one amount is null, so it counts records rather than non-null values.
    EXPECT_EQ(view.footer_summary_value(count), Value::from_integer(7));
    // Average divides by the six values: 6749.49 / 6 = 1124.915, stored as 11249150.
    EXPECT_EQ(view.footer_summary_value(average), Value::from_currency(11249150));
    EXPECT_EQ(view.footer_summary_value(min), Value::from_currency(-2505000));
    EXPECT_EQ(view.footer_summary_value(max), Value::from_currency(20000000));
    // Qty: 3 - 2 + 3 + 10 + 0 + 7 = 21 over six values, so the average is the float 3.5.
    EXPECT_EQ(view.footer_summary_value(qty_sum), Value::from_integer(21));
    EXPECT_EQ(view.footer_summary_value(qty_average), Value::from_float(3.5));
    // Text min and max follow byte order: "Apple" first, the Hangul name last.
    EXPECT_EQ(view.footer_summary_value(name_min), Value::from_text("Apple"));
    EXPECT_EQ(view.footer_summary_value(name_max), Value::from_text("서울 지점"));
    ASSERT_EQ(view.footer_summary_value(day_average).kind(), ValueKind::Date);
    EXPECT_DOUBLE_EQ(view.footer_summary_value(day_average).date_serial(), 271856.5 / 6);
    // Sums over dates and booleans are null, while the date average stays a date.
    EXPECT_TRUE(view.footer_summary_value(day_sum).is_null());
    EXPECT_TRUE(view.footer_summary_value(flag_sum).is_null());

    // The footer totals the filtered records only.
    view.add_like_condition(Name, "%apple%");
    view.set_filter_active(true);
    // Only R0, R3 and R6 pass: 1500 + 1000 + 999.99 = 3499.99, stored as 34999900.
    EXPECT_EQ(view.footer_summary_value(sum), Value::from_currency(34999900));
    EXPECT_EQ(view.footer_summary_value(count), Value::from_integer(3));
}

TEST_F(DataViewTest, GroupSummariesMatchHandTotals)
{
    data.set_value(3, Amount, Value()); // group A now holds only nulls
    view.set_group_index(Code, 0);
    view.set_group_index(Flag, 1);
    int sum = view.add_group_summary(Amount, SummaryKind::Sum);
    int count = view.add_group_summary(Amount, SummaryKind::Count);
    view.expand_all();
    struct Expected {
        int level;
        std::string group;
        Value sum;
        std::int64_t count;
    };
    // Groups run level 0 then its level-1 children; A's all-null amounts give a null sum but count
    // 2, and B totals 1500 + 2000 + 1500 = 5000.
    std::vector<Expected> expected = {
        { 0, "", Value::from_currency(-2505000), 1 },
        { 1, "False", Value::from_currency(-2505000), 1 },
        { 0, "A", Value(), 2 },
        { 1, "", Value(), 1 },
        { 1, "False", Value(), 1 },
        { 0, "B", Value::from_currency(50000000), 3 },
        { 1, "True", Value::from_currency(50000000), 3 },
        { 0, "C", Value::from_currency(9999900), 1 },
        { 1, "True", Value::from_currency(9999900), 1 },
    };
    ASSERT_EQ(view.group_count(), static_cast<int>(expected.size()));
    for (int g = 0; g < view.group_count(); ++g) {
        const DataGroup& group = view.group(g);
        const Expected& e = expected[static_cast<std::size_t>(g)];
        EXPECT_EQ(group.level, e.level) << g;
        EXPECT_EQ(data.text(group.first_record, view.grouped_item(group.level)), e.group) << g;
        EXPECT_EQ(view.group_summary_value(g, sum), e.sum) << g;
        EXPECT_EQ(view.group_summary_value(g, count), Value::from_integer(e.count)) << g;
    }
    // A data row of B/True belongs to group 5 at level 0 and group 6 at level 1.
    int row = view.record_to_row(2);
    EXPECT_EQ(view.group_of_row(row, 0), 5);
    EXPECT_EQ(view.group_of_row(row, 1), 6);
    // A level-0 group row belongs to no level-1 group.
    EXPECT_EQ(view.group_of_row(view.group(5).row, 1), -1);
}

TEST_F(DataViewTest, RecordAndRowIndexesMapBothWays)
{
    view.set_group_index(Code, 0);
    // Amount from 0, open above, drops R1 (null) and R4 (-250.5), leaving A: R3, B: R0, R2, R5, C:
    // R6.
    view.add_between_condition(Amount, Value::from_text("0"), Value());
    view.set_filter_active(true);
    // Collapsed: only group rows; a group row names its first record.
    ASSERT_EQ(rows_of(view), (std::vector<std::string> { "G0 A", "G0 B", "G0 C" }));
    // Row 1 is group B, whose first record is 0.
    EXPECT_EQ(view.row_to_record(1), 0);
    EXPECT_TRUE(view.row(1).is_group);
    EXPECT_EQ(view.record_to_row(2), -1) << "inside a collapsed group";
    EXPECT_EQ(view.record_to_row(4), -1) << "filtered out";
    EXPECT_EQ(view.make_record_visible(4), -1);

    // Opening B gives rows A, B, R0, R2, R5, C, so record 2 sits on row 3 while A stays closed.
    EXPECT_EQ(view.make_record_visible(2), 3);
    EXPECT_TRUE(view.is_expanded(1));
    EXPECT_FALSE(view.is_expanded(0));
    for (int row = 0; row < view.row_count(); ++row) {
        DataRow r = view.row(row);
        if (!r.is_group) {
            EXPECT_EQ(view.record_to_row(r.record), row);
            // Data rows sit one level below the single group level.
            EXPECT_EQ(r.level, 1);
        }
    }
    EXPECT_EQ(error_of([&] { view.row_to_record(view.row_count()); }), "RowIndex out of range");
    EXPECT_EQ(error_of([&] { view.record_to_row(7); }), "RecordIndex out of range");
    EXPECT_EQ(error_of([&] { view.record_to_row(-1); }), "RecordIndex out of range");
    EXPECT_EQ(error_of([&] { view.set_sort_order(6, Asc); }), "ItemIndex out of range");
    EXPECT_EQ(error_of([&] { view.group(view.group_count()); }), "GroupIndex out of range");
    EXPECT_EQ(error_of([&] { view.footer_summary_value(0); }), "SummaryIndex out of range");
}

TEST_F(DataViewTest, ExpandedStateFollowsTheGroupsValuesThroughChanges)
{
    view.set_group_index(Code, 0);
    ASSERT_EQ(rows_of(view), (std::vector<std::string> { "G0 ", "G0 A", "G0 B", "G0 C" }));
    // Row 2 is group B.
    view.set_expanded(2, true);
    data.set_value(6, Name, Value::from_text("changed"));
    // Inserting at 0 moves every old record up by one; the new record 0 joins B, which stays open
    // because the open state follows the value B, not the row.
    data.insert_record(0);
    data.set_value(0, Code, Value::from_text("B"));
    // The new record lands in B, which stays open; A stays closed.
    EXPECT_EQ(
        rows_of(view), (std::vector<std::string> { "G0 ", "G0 A", "G0 B", "R0", "R1", "R3", "R6", "G0 C" }));

    view.expand_all();
    // After expand_all, record 2 (banana, group A) is on row 3, so row 2 is A's group row.
    view.set_expanded(view.record_to_row(2) - 1, false); // group A's row
    EXPECT_EQ(rows_of(view),
        (std::vector<std::string> { "G0 ", "R5", "G0 A", "G0 B", "R0", "R1", "R3", "R6", "G0 C", "R7" }));

    view.set_always_expanded(true);
    // Four group rows plus eight records, and group 2 reports open though it was closed by hand.
    EXPECT_EQ(view.row_count(), 12);
    EXPECT_TRUE(view.is_expanded(2));
    view.set_always_expanded(false);
    view.collapse_all();
    // With always-expanded off, collapse_all leaves the four group rows.
    EXPECT_EQ(view.row_count(), 4);
}

TEST_F(DataViewTest, SettingsFollowTheirItemsWhenItemsComeAndGo)
{
    view.set_sort_order(Amount, Desc);
    view.set_group_index(Code, 0);
    int sum = view.add_footer_summary(Qty, SummaryKind::Sum);
    // Deleting Name moves every item down one index; sort, group and summary move with their
    // items.
    data.delete_item(Name);
    EXPECT_EQ(view.sort_order(Amount - 1), Desc);
    EXPECT_EQ(view.group_index(Code - 1), 0);
    EXPECT_EQ(view.footer_summary_value(sum), Value::from_integer(21));
    // Deleting Code removes its grouping level, so rows fall back to Amount descending.
    data.delete_item(Code - 1);
    EXPECT_EQ(view.grouping_level_count(), 0);
    EXPECT_EQ(rows_of(view), (std::vector<std::string> { "R2", "R0", "R5", "R3", "R6", "R4", "R1" }));
    // Qty is now at index 3; deleting it makes its summary null.
    data.delete_item(Qty - 2);
    EXPECT_TRUE(view.footer_summary_value(sum).is_null());
}

TEST_F(DataViewTest, ListenersHearOncePerChangeOrBracket)
{
    struct Counter : DataViewListener {
        void view_changed(DataView&) override { ++notices; }
        int notices = 0;
    } counter;
    view.add_listener(counter);
    // One view setting gives one notice, and the controller change below gives another.
    view.set_sort_order(Amount, Asc);
    EXPECT_EQ(counter.notices, 1);
    data.set_value(0, Name, Value::from_text("x"));
    EXPECT_EQ(counter.notices, 2);

    // Inside the view's bracket, its own changes and controller changes are held and give one
    // notice at end_update.
    view.begin_update();
    view.set_group_index(Code, 0);
    view.add_like_condition(Name, "%a%");
    view.set_filter_active(true);
    data.append_record();
    data.delete_record(0);
    EXPECT_EQ(counter.notices, 2);
    view.end_update();
    EXPECT_EQ(counter.notices, 3);
    view.remove_listener(counter);
}

TEST(DataViewVariant, MixedKindsSortNumbersThenTextsAndFilterByKind)
{
    DataController data;
    data.add_item(ValueType::Variant);
    // Record indexes: 0 "abc", 1 five, 2 null, 3 2.5, 4 currency 30000 (3.0), 5 a date, 6 true, 7
    // the text "10".
    const std::vector<Value> values = { Value::from_text("abc"), Value::from_integer(5), Value(),
        Value::from_float(2.5), Value::from_currency(30000), Value::from_date(45306.0),
        Value::from_bool(true), Value::from_text("10") };
    for (const Value& v : values)
        data.set_value(data.append_record(), 0, v);
    DataView view(data);
    view.set_sort_order(0, SortOrder::Ascending);
    // Null, then numbers by amount (true is 1, the date is its serial), then texts.
    EXPECT_EQ(rows_of(view), (std::vector<std::string> { "R2", "R6", "R3", "R4", "R1", "R5", "R7", "R0" }));

    // Text bounds compare as numbers with number cells and as dates with date cells.
    view.add_between_condition(0, Value::from_text("3"), Value::from_text("2024-01-31"));
    view.set_filter_active(true);
    // Kept: currency 3.0 (R4), 5 (R1) and the 2024-01-15 date (R5); 1 and 2.5 fall below 3, and
    // both texts stay out.
    EXPECT_EQ(rows_of(view), (std::vector<std::string> { "R4", "R1", "R5" }));
    EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view));
}

TEST_F(DataViewTest, TopRowStaysWithinTheRows)
{
    // Row 5 of seven rows.
    view.set_top_row(5);
    view.set_rows_in_view(3);
    EXPECT_EQ(view.top_row(), 5);
    view.add_like_condition(Name, "%apple%");
    view.set_filter_active(true);
    // Filtering leaves three rows, and the top row is clamped to the last row, 2, not to the start
    // of a full page of three.
    EXPECT_EQ(view.top_row(), 2);
    data.clear();
    // With no rows the top row is 0, while rows_in_view keeps its setting.
    EXPECT_EQ(view.top_row(), 0);
    EXPECT_EQ(view.rows_in_view(), 3);
}

} // namespace
} // namespace tavlo::grid
