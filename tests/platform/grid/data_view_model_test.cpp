#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "platform/grid/value_compare.h"

namespace tavlo::grid {
namespace {

enum Item { Name, Amount, Code, Flag };

// Checks a filtered, grouped and sorted view against a plain recomputation
// after every random edit of its data.
class ViewModelCheck {
public:
    explicit ViewModelCheck(DataView& view)
        : m_view(view)
        , m_data(view.controller())
    { }

    void check() const
    {
        std::vector<std::uint32_t> expected;
        for (int r = 0; r < m_data.record_count(); ++r) {
            if (m_data.is_null(r, Name))
                continue;
            std::string name = m_data.text(r, Name);
            std::transform(
                name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
            if (name.find('a') != std::string::npos)
                expected.push_back(static_cast<std::uint32_t>(r));
        }
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            int c = compare(a, b, Code);
            if (c == 0)
                c = -compare(a, b, Amount);
            if (c == 0)
                c = compare(a, b, Name);
            return c < 0;
        });
        auto order = m_view.view_order();
        ASSERT_EQ(std::vector<std::uint32_t>(order.begin(), order.end()), expected);

        // Rows: a group row wherever the code changes, then its records.
        std::map<std::string, std::int64_t> sums;
        std::size_t row = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            int record = static_cast<int>(expected[i]);
            if (i == 0 || compare(expected[i - 1], expected[i], Code) != 0) {
                DataRow group_row = m_view.row(static_cast<int>(row));
                ASSERT_TRUE(group_row.is_group) << "row " << row;
                ASSERT_EQ(group_row.record, record);
                ++row;
            }
            DataRow data_row = m_view.row(static_cast<int>(row));
            ASSERT_FALSE(data_row.is_group);
            ASSERT_EQ(data_row.record, record);
            ASSERT_EQ(m_view.record_to_row(record), static_cast<int>(row));
            if (!m_data.is_null(record, Amount))
                sums[key_of(record)] += m_data.value(record, Amount).currency_scaled();
            ++row;
        }
        ASSERT_EQ(m_view.row_count(), static_cast<int>(row));

        for (int g = 0; g < m_view.group_count(); ++g) {
            const DataGroup& group = m_view.group(g);
            auto it = sums.find(key_of(group.first_record));
            Value sum = m_view.group_summary_value(g, 0);
            if (it == sums.end())
                ASSERT_TRUE(sum.is_null());
            else
                ASSERT_EQ(sum, Value::from_currency(it->second));
        }
    }

private:
    int compare(std::uint32_t a, std::uint32_t b, Item item) const
    {
        return compare_values(
            m_data.value_view(static_cast<int>(a), item), m_data.value_view(static_cast<int>(b), item));
    }

    std::string key_of(int record) const
    {
        return m_data.is_null(record, Code) ? std::string("\x01null") : m_data.text(record, Code);
    }

    const DataView& m_view;
    const DataController& m_data;
};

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
    ViewModelCheck checker(view);

    std::mt19937 random(2024);
    const std::vector<std::string> names = { "apple", "Banana", "cherry", "date", "fig", "사과 a", "" };
    const std::vector<std::string> codes = { "A", "B", "C", "" };
    auto random_value = [&](int item) -> Value {
        if (random() % 8 == 0)
            return {};
        switch (item) {
        case Name:
            return Value::from_text(names[random() % names.size()]);
        case Amount:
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
        ASSERT_NO_FATAL_FAILURE(checker.check()) << "after step " << step;
    }
    EXPECT_GT(data.record_count(), 50);
}

} // namespace
} // namespace tavlo::grid
