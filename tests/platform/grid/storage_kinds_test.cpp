/*
 * Runs sorting, footer Sum/Min/Max and a between filter over one column of each storage kind and
 * compares the results with one table row per kind. Each kind has four records with record 2 left
 * null. Row orders are lists of record indexes read back through row_to_record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

// Sorting, filtering and totals each read the cells in their stored form,
// one array type per storage kind: one row a kind, so a kind sent down the
// wrong path (a Word read as signed, a Boolean summed) shows by name.
struct KindRow {
    const char* name;
    ValueType type;
    // Four records; the empty text is null.
    std::vector<std::string> cells;
    // Record indexes in ascending order; the null record 2 sorts first in every row.
    std::vector<int> ascending;
    std::string sum; // empty: no sum
    // Records whose value Min and Max must return, compared as values rather than as text.
    int min_record;
    int max_record;
    // Between bounds as text, converted by Value::from_text before the filter is added.
    std::string low, high;
    std::vector<int> between;
};

class StorageKinds : public testing::TestWithParam<KindRow> { };

std::vector<int> rows_of(const DataView& view)
{
    std::vector<int> records;
    for (int i = 0; i < view.row_count(); ++i)
        records.push_back(view.row_to_record(i));
    return records;
}

TEST_P(StorageKinds, SortTotalAndFilterReadTheStoredCells)
{
    const KindRow& row = GetParam();
    DataController data;
    data.add_item(row.type);
    for (const std::string& cell : row.cells) {
        // An empty cell skips set_value, so that record stays null.
        const int r = data.append_record();
        if (!cell.empty())
            data.set_value(r, 0, Value::from_text(cell));
    }
    DataView view(data);

    view.set_sort_order(0, SortOrder::Ascending);
    EXPECT_EQ(rows_of(view), row.ascending);

    // Each add returns an index used below to read that summary's value.
    const int sum = view.add_footer_summary(0, SummaryKind::Sum);
    const int min = view.add_footer_summary(0, SummaryKind::Min);
    const int max = view.add_footer_summary(0, SummaryKind::Max);
    EXPECT_EQ(view.footer_summary_value(sum).to_text(), row.sum);
    EXPECT_EQ(view.footer_summary_value(min), data.value(row.min_record, 0));
    EXPECT_EQ(view.footer_summary_value(max), data.value(row.max_record, 0));

    // Sorting is cleared so the filtered rows come back in record order. Bounds are inclusive:
    // Smallint 0..3 keeps 3 and 1 (records 0 and 3) and drops -2 and the null.
    view.clear_sorting();
    view.add_between_condition(0, Value::from_text(row.low), Value::from_text(row.high));
    view.set_filter_active(true);
    EXPECT_EQ(rows_of(view), row.between);
}

// Word uses 40000, above the signed 16-bit range. Read as unsigned, it sorts last and sums to
// 40004 (3+40000+1). Boolean ties keep record order, so true records 0 and 3 follow false record
// 1. Kinds without a sum expect empty text.
const KindRow kind_rows[] = {
    { "Smallint", ValueType::Smallint, { "3", "-2", "", "1" }, { 2, 1, 3, 0 }, "2", 1, 0, "0", "3",
        { 0, 3 } },
    { "Word", ValueType::Word, { "3", "40000", "", "1" }, { 2, 3, 0, 1 }, "40004", 3, 1, "2", "50000",
        { 0, 1 } },
    { "Integer", ValueType::Integer, { "3", "-2", "", "1" }, { 2, 1, 3, 0 }, "2", 1, 0, "0", "3", { 0, 3 } },
    { "LargeInt", ValueType::LargeInt, { "3", "-2", "", "1" }, { 2, 1, 3, 0 }, "2", 1, 0, "0", "3",
        { 0, 3 } },
    { "Currency", ValueType::Currency, { "3", "-2.5", "", "1" }, { 2, 1, 3, 0 }, "1.5", 1, 0, "0", "3",
        { 0, 3 } },
    { "Float", ValueType::Float, { "3", "-2.5", "", "1" }, { 2, 1, 3, 0 }, "1.5", 1, 0, "0", "3", { 0, 3 } },
    { "DateTime", ValueType::DateTime, { "2024-01-03", "2024-01-01", "", "2024-01-02" }, { 2, 1, 3, 0 }, "",
        1, 0, "2024-01-02", "2024-01-03", { 0, 3 } },
    { "Boolean", ValueType::Boolean, { "true", "false", "", "true" }, { 2, 1, 0, 3 }, "", 1, 0, "true",
        "true", { 0, 3 } },
    { "String", ValueType::String, { "c", "a", "", "b" }, { 2, 1, 3, 0 }, "", 1, 0, "b", "c", { 0, 3 } },
    { "Variant", ValueType::Variant, { "c", "a", "", "b" }, { 2, 1, 3, 0 }, "", 1, 0, "b", "c", { 0, 3 } },
};

INSTANTIATE_TEST_SUITE_P(Kinds, StorageKinds, testing::ValuesIn(kind_rows), test::RowName());

} // namespace
} // namespace tavlo::grid
