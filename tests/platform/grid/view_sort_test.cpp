/*
 * Loads a data controller with seeded random records and checks that a data view keeps the shared
 * contract under several grouping, sorting, summary and filter setups. Each SortCase pairs a
 * record count with a setup function. The parameterised test builds a fresh controller and view
 * for a case, applies the setup and checks the contract, then makes three rounds of edits and
 * checks after each. A second test runs one view through all the setups in turn. A third checks
 * that make_record_visible opens the collapsed groups above a record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/named_rows.h"

// The view sorts by one packed word when its keys have few distinct values
// (by counting, or by radix when the word is wide) and key by key otherwise;
// whichever way it takes, the rows, groups and totals must be the contract's.
// The cases below are chosen to drive each way.

namespace tavlo::grid {
namespace {

// Item numbers follow the order in which add_items adds the items, so each enumerator is also the
// item index passed to set_value and to the view calls.
enum Item { Code, Rank, Amount, Wide, Name, Flag, Day, Place };

void add_items(DataController& data)
{
    // These types must stay in step with Item and with the order of the values random_record
    // returns, since load_random stores value i into item i.
    for (ValueType type : { ValueType::String, ValueType::Integer, ValueType::Currency, ValueType::LargeInt,
             ValueType::String, ValueType::Boolean, ValueType::DateTime, ValueType::String })
        data.add_item(type);
}

// One record's values; about one in twelve of each is null.
std::vector<Value> random_record(std::mt19937_64& random, int number)
{
    // The null draw comes after the value is built, so each field takes a fixed number of draws;
    // the order of the fields below fixes the data that a seed gives.
    auto maybe_null = [&](Value v) { return random() % 12 == 0 ? Value() : v; };
    // Several places begin with the same bytes as a shorter one, and the list holds an empty text
    // and a one-letter text. Place keys can therefore differ only late, or be empty, and
    // TextsSharingTheirFirstBytes groups on them.
    static const char* const k_places[] = { "서울특별시 강남구 테헤란로", "서울특별시 강남구 역삼로",
        "서울특별시", "Seoul branch office 01", "Seoul branch office 02", "Seoul", "", "S" };
    // Both 64-bit extremes, 0 and -1 sit beside one small random value, so Wide spans the whole
    // int64 range; FullRangeIntegersKeyByKey sorts and totals on it.
    const std::int64_t wide[] = { std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(), 0, -1, static_cast<std::int64_t>(random() % 1000) };
    char code[8];
    std::snprintf(code, sizeof code, "BR%02d", static_cast<int>(random() % 12));
    // Codes are BR00 to BR11 and ranks fall in -20..79. Raw amounts lie in -10^12..10^12-1, and
    // days come in quarter steps from 45000 to 45099.75 (400 values). Each Name carries its record
    // number, so every record has a distinct Name.
    return {
        maybe_null(Value::from_text(code)),
        maybe_null(Value::from_integer(static_cast<std::int64_t>(random() % 100) - 20)),
        maybe_null(
            Value::from_currency(static_cast<std::int64_t>(random() % 2000000000000ULL) - 1000000000000LL)),
        maybe_null(Value::from_integer(wide[random() % 5])),
        maybe_null(Value::from_text("name " + std::to_string(number))),
        maybe_null(Value::from_bool(random() % 2)),
        maybe_null(Value::from_date(45000.0 + static_cast<double>(random() % 400) / 4)),
        maybe_null(Value::from_text(k_places[random() % 8])),
    };
}

// The seed is set here, so any two cases with the same record count load the same records.
void load_random(DataController& data, int records)
{
    add_items(data);
    std::mt19937_64 random(20261215);
    data.begin_update();
    for (int r = 0; r < records; ++r) {
        const int at = data.append_record();
        const std::vector<Value> values = random_record(random, r);
        for (int item = 0; item < static_cast<int>(values.size()); ++item)
            data.set_value(at, item, values[static_cast<std::size_t>(item)]);
    }
    data.end_update();
}

struct SortCase {
    const char* name;
    int records;
    std::function<void(DataView&)> setup;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

void group_by(DataView& view, std::initializer_list<Item> items)
{
    int level = 0;
    for (Item item : items)
        view.set_group_index(item, level++);
    view.expand_all();
}

void total_every_way(DataView& view, Item item)
{
    for (SummaryKind kind :
        { SummaryKind::Sum, SummaryKind::Count, SummaryKind::Min, SummaryKind::Max, SummaryKind::Average })
        view.add_group_summary(item, kind);
}

// Only TooManyDistinctTextsKeyByKey loads 70000 records, because its sort key Name takes one
// distinct value per record.
const SortCase k_cases[] = {
    { "TwoLevelsOfFewValuesCounted", 5000,
        [](DataView& v) {
            group_by(v, { Code, Rank });
            total_every_way(v, Amount);
            v.add_group_summary(Place, SummaryKind::Min);
            v.add_group_summary(Place, SummaryKind::Max);
        } },
    { "DescendingGroupsPutNullsLast", 3000,
        [](DataView& v) {
            v.set_sort_order(Code, SortOrder::Descending);
            v.set_sort_order(Rank, SortOrder::Descending);
            group_by(v, { Code, Flag });
        } },
    { "WideCurrencyByRadix", 3000,
        [](DataView& v) {
            v.set_sort_order(Amount, SortOrder::Ascending);
            v.set_sort_order(Code, SortOrder::Descending);
        } },
    { "FullRangeIntegersKeyByKey", 3000,
        [](DataView& v) {
            group_by(v, { Flag });
            v.set_sort_order(Wide, SortOrder::Descending);
            v.set_sort_order(Place, SortOrder::Ascending);
            total_every_way(v, Wide);
        } },
    { "TooManyDistinctTextsKeyByKey", 70000,
        [](DataView& v) {
            group_by(v, { Code });
            v.set_sort_order(Name, SortOrder::Ascending);
        } },
    { "TextsSharingTheirFirstBytes", 3000,
        [](DataView& v) {
            group_by(v, { Place });
            v.set_sort_order(Day, SortOrder::Descending);
        } },
    { "ThreeLevelsTotalledFromSubgroups", 5000,
        [](DataView& v) {
            group_by(v, { Flag, Code, Place });
            total_every_way(v, Amount);
            total_every_way(v, Day);
            v.add_group_summary(Code, SummaryKind::Max);
        } },
    { "FilteredRecords", 3000,
        [](DataView& v) {
            // Once the filter is active, only records whose Rank lies between 10 and 50 stay; the
            // other setups leave the filter off.
            v.add_between_condition(Rank, Value::from_integer(10), Value::from_integer(50));
            v.set_filter_active(true);
            group_by(v, { Place, Code });
            v.set_sort_order(Place, SortOrder::Descending);
        } },
};

class ViewSortTest : public testing::TestWithParam<SortCase> { };

TEST_P(ViewSortTest, KeepsTheContractBeforeAndAfterEdits)
{
    DataController data;
    load_random(data, GetParam().records);
    DataView view(data);
    GetParam().setup(view);
    ASSERT_TRUE(tavlo::test::keeps_data_view_contract(view));

    // Edits make the view sort again in the memory of the first sort.
    std::mt19937_64 random(7);
    // Edits touch record indices 0..99 only, which exist even in the smallest case. Each round
    // clears a Code, writes a Place text that random_record never produces and deletes a record.
    for (int step = 0; step < 3; ++step) {
        data.set_value(static_cast<int>(random() % 100), Code, Value());
        data.set_value(static_cast<int>(random() % 100), Place, Value::from_text("Seoul branch office 03"));
        data.delete_record(static_cast<int>(random() % 100));
        ASSERT_TRUE(tavlo::test::keeps_data_view_contract(view)) << "after edit " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ViewSortTest, testing::ValuesIn(k_cases), tavlo::test::RowName());

TEST(ViewSort, OneViewThroughEveryWayInTurn)
{
    DataController data;
    load_random(data, 4000);
    DataView view(data);
    // Between setups the grouping, sorting, summaries and filter are cleared but the view object
    // is kept, so each setup runs on a view that has already sorted.
    for (const SortCase& c : k_cases) {
        view.clear_grouping();
        view.clear_sorting();
        view.clear_group_summaries();
        view.clear_filter();
        c.setup(view);
        ASSERT_TRUE(tavlo::test::keeps_data_view_contract(view)) << c.name;
    }
}

TEST(ViewSort, RecordMadeVisibleInsideTwoCollapsedLevels)
{
    DataController data;
    load_random(data, 500);
    DataView view(data);
    // There are two levels, Code then Rank, and collapse_all runs before each record, so
    // make_record_visible has to open both levels.
    view.set_group_index(Code, 0);
    view.set_group_index(Rank, 1);
    for (int record : { 0, 137, 499 }) {
        view.collapse_all();
        const int row = view.make_record_visible(record);
        ASSERT_GE(row, 0);
        EXPECT_EQ(view.row_to_record(row), record);
        // Walks from the row's group up through parent links until the parent is negative,
        // checking is_expanded on each group's row.
        for (int g = view.row(row).group; g >= 0; g = view.group(g).parent)
            EXPECT_TRUE(view.is_expanded(view.group(g).row)) << "record " << record << ", group " << g;
        EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view));
    }
}

} // namespace
} // namespace tavlo::grid
