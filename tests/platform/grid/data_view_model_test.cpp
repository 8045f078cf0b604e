/*
 * Drives a DataView with a LIKE filter, grouping, two sort keys, a group summary and
 * always-expanded groups through 1500 random controller edits. After each step the view must pass
 * the shared contract check and keep exactly the records that names_with_an_a finds on its own.
 * Edits go only through the controller, so the test covers how the view follows changes made
 * beneath it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "platform/text/ascii_case.h"
#include "tests/support/data_view_contract.h"

namespace tavlo::grid {
namespace {

// Item indexes in the order the test adds its items.
enum Item { Name, Amount, Code, Flag };

// The records whose name holds an "a" in either case, in storage order: what
// the filter "%A%" keeps, told without the filter's own code.
std::vector<std::uint32_t> names_with_an_a(const DataController& data)
{
    std::vector<std::uint32_t> records;
    for (int r = 0; r < data.record_count(); ++r)
        if (!data.is_null(r, Name) && text::lower_ascii(data.text(r, Name)).find('a') != std::string::npos)
            records.push_back(static_cast<std::uint32_t>(r));
    return records;
}

TEST(DataViewModel, StaysConsistentThroughRandomInsertsDeletesAndEdits)
{
    DataController data;
    data.add_item(ValueType::String);
    data.add_item(ValueType::Currency);
    data.add_item(ValueType::String);
    data.add_item(ValueType::Boolean);
    DataView view(data);
    view.add_like_condition(Name, "%A%");
    view.set_filter_active(true);
    view.set_group_index(Code, 0);
    view.set_sort_order(Amount, SortOrder::Descending);
    view.set_sort_order(Name, SortOrder::Ascending);
    view.add_group_summary(Amount, SummaryKind::Sum);
    view.set_always_expanded(true);

    std::mt19937 random(2024);
    // Includes a Hangul name containing an 'a', and empty text, which is not null and holds no
    // 'a'.
    const std::vector<std::string> names = { "apple", "Banana", "cherry", "date", "fig", "사과 a", "" };
    const std::vector<std::string> codes = { "A", "B", "C", "" };
    auto random_value = [&](int item) -> Value {
        // One value in eight is null.
        if (random() % 8 == 0)
            return {};
        switch (item) {
        case Name:
            return Value::from_text(names[random() % names.size()]);
        case Amount:
            // Raw currency values from -1000 to 999.
            return Value::from_currency(static_cast<std::int64_t>(random() % 2000) - 1000);
        case Code:
            return Value::from_text(codes[random() % codes.size()]);
        default:
            return Value::from_bool(random() % 2);
        }
    };
    for (int step = 0; step < 1500; ++step) {
        int count = data.record_count();
        int op = static_cast<int>(random() % 10);
        if (op < 4 || count == 0) {
            int at = static_cast<int>(random() % static_cast<unsigned>(count + 1));
            // The bracket makes the insert and its four sets one change, so the view sees the
            // record complete.
            data.begin_update();
            data.insert_record(at);
            for (int item = 0; item < 4; ++item)
                data.set_value(at, item, random_value(item));
            data.end_update();
        } else if (op < 6) {
            data.delete_record(static_cast<int>(random() % static_cast<unsigned>(count)));
        } else {
            int item = static_cast<int>(random() % 4);
            data.set_value(
                static_cast<int>(random() % static_cast<unsigned>(count)), item, random_value(item));
        }
        ASSERT_TRUE(tavlo::test::keeps_data_view_contract(view)) << "after step " << step;
        // The view order is sorted before comparing, since the view sorts and groups while the
        // expected list is in storage order.
        std::vector<std::uint32_t> kept(view.view_order().begin(), view.view_order().end());
        std::sort(kept.begin(), kept.end());
        ASSERT_EQ(kept, names_with_an_a(data)) << "after step " << step;
    }
    EXPECT_GT(data.record_count(), 50);
}

} // namespace
} // namespace tavlo::grid
