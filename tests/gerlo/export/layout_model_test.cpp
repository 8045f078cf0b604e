// The export layout model as plain values: header rows from band rows, the
// order of content rows with groups, and the save filters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gerlo/export/content_walk.h"
#include "gerlo/export/filter_text.h"
#include "gerlo/export/header_layout.h"
#include "tests/support/named_rows.h"

using namespace tavlo::gerlo;

namespace {

using Rows = std::vector<std::vector<std::string>>;

ExportColumn column(const std::string& caption, int band, int row, int col = 0)
{
    ExportColumn c;
    c.caption = caption;
    c.band_index = band;
    c.row = row;
    c.col = col;
    return c;
}

Rows header_rows(const std::vector<ExportColumn>& columns, const std::vector<int>& bottom_bands)
{
    std::vector<TxCellInfo> cells = make_header_cells(columns);
    calculate_header_rows(cells, bottom_bands);
    order_header_cells(cells);
    return split_header_rows(cells);
}

} // namespace

TEST(HeaderLayout, CellsCarryTheColumnsPlaceAndWidth)
{
    ExportColumn c = column("금액", 3, 1, 2);
    c.item_index = 7;
    c.line_count = 2;
    c.width = 33;
    const std::vector<TxCellInfo> cells = make_header_cells(std::vector { c });
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].Row, 1);
    EXPECT_EQ(cells[0].Column, 2);
    EXPECT_EQ(cells[0].Width, 46) << "33 x 1.4 rounded down";
    EXPECT_EQ(cells[0].RowSpan, 2);
    EXPECT_EQ(cells[0].ItemIndex, 7);
    EXPECT_EQ(cells[0].BandIndex, 3);
    EXPECT_EQ(cells[0].Kind, HEADER_CELL_COLUMN);
    EXPECT_EQ(cells[0].Height, -1);
    EXPECT_EQ(cells[0].Reserved, -1);
}

TEST(HeaderLayout, RowsBelowAnEmptyTopRowMoveUp)
{
    // Band row 0 holds no visible column: rows 1 and 2 become 0 and 1.
    EXPECT_EQ(header_rows({ column("A", 0, 1), column("B", 0, 2), column("C", 0, 1, 1) }, { 0 }),
        (Rows { { "A", "C" }, { "B" } }));
}

TEST(HeaderLayout, BandsSideBySideShareTheirRows)
{
    // Visible order: band 0's rows, then band 1's. Band 1's top row is 1.
    const Rows rows = header_rows(
        { column("A0", 0, 0), column("A1", 0, 1), column("B0", 1, 1), column("B1", 1, 2) }, { 0, 1 });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string> { "A0", "B0" }));
    EXPECT_EQ(rows[1].size(), 2u);
    EXPECT_NE(std::find(rows[1].begin(), rows[1].end(), "A1"), rows[1].end());
    EXPECT_NE(std::find(rows[1].begin(), rows[1].end(), "B1"), rows[1].end());
}

TEST(HeaderLayout, OneRowKeepsTheVisibleOrderAndUnknownBandsKeepTheirRows)
{
    EXPECT_EQ(header_rows({ column("A", 0, 0), column("B", 1, 0), column("C", 0, 0, 1) }, { 0, 1 }),
        (Rows { { "A", "B", "C" } }));
    EXPECT_EQ(bottom_band_position(std::vector { 4, 2 }, 2), 1);
    EXPECT_EQ(bottom_band_position(std::vector { 4, 2 }, 3), -1);
    EXPECT_EQ(header_rows({ column("A", 9, 1) }, { 0 }), (Rows { { "A" } }));
}

TEST(HeaderLayout, TheSelectionSortSwapsEqualRows)
{
    // Rows 1, 0, 1, 0: the first swap puts B first and A third, so the
    // second row reads C, A rather than A, C.
    std::vector<TxCellInfo> cells = make_header_cells(
        std::vector { column("A", 0, 1), column("B", 0, 0), column("C", 0, 1), column("D", 0, 0) });
    order_header_cells(cells);
    EXPECT_EQ(split_header_rows(cells), (Rows { { "B", "D" }, { "C", "A" } }));
}

namespace {

// Row shapes: 'd' a data row, a digit a group row of that level.
struct ShapeRows : ContentRows {
    explicit ShapeRows(std::string shapes)
        : shapes(std::move(shapes))
    { }
    int row_count() const override { return static_cast<int>(shapes.size()); }
    ExportRowShape row_shape(int row) const override
    {
        const char c = shapes[row];
        return c == 'd' ? ExportRowShape { false, 0 } : ExportRowShape { true, c - '0' };
    }
    std::string shapes;
};

// "d3" a data row at 3; "s1@0/2" the summary of level 1's group at row 0,
// closed by row 2.
struct Recorder : ContentVisitor {
    void data_row(int row) override { events.push_back("d" + std::to_string(row)); }
    void summary_row(int level, int group_row, int current_row) override
    {
        events.push_back("s" + std::to_string(level) + "@" + std::to_string(group_row) + "/"
            + std::to_string(current_row));
    }
    std::vector<std::string> events;
};

struct WalkCase {
    const char* name;
    const char* shapes;
    std::vector<std::string> events;
    int current;
};

class ContentWalk : public testing::TestWithParam<WalkCase> { };

} // namespace

TEST_P(ContentWalk, RowsAndGroupSummariesInOrder)
{
    const WalkCase& c = GetParam();
    Recorder recorder;
    EXPECT_EQ(walk_content(ShapeRows(c.shapes), recorder), c.current);
    EXPECT_EQ(recorder.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentWalk,
    testing::Values(WalkCase { "NoRows", "", {}, -1 },
        WalkCase { "NoGrouping", "ddd", { "d0", "d1", "d2" }, 2 },
        WalkCase { "OneLevel", "0dd0d", { "d1", "d2", "s0@0/3", "d4", "s0@3/4" }, 4 },
        // At the change of the outer group the inner summary comes first.
        WalkCase { "TwoLevels", "01dd1d01d",
            { "d2", "d3", "s1@1/4", "d5", "s1@4/6", "s0@0/6", "d8", "s1@7/8", "s0@6/8" }, 8 },
        // A collapsed last group still closes the groups around it.
        WalkCase { "CollapsedLastGroup", "01d1", { "d2", "s1@1/3", "s1@3/3", "s0@0/3" }, 3 }),
    tavlo::test::RowName());

namespace {

struct FilterCase {
    const char* name;
    const char* filter;
    const char* text;
    const char* kept;
};

class SaveFilter : public testing::TestWithParam<FilterCase> { };

} // namespace

TEST_P(SaveFilter, KeepsTheChosenClasses)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(apply_save_filter(c.text, c.filter), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFilter,
    testing::Values(FilterCase { "Empty", "", "a-1,2 한", "a-1,2 한" },
        FilterCase { "Negative", "n", "-1,234.50", "-1234.50" },
        FilterCase { "LeadingPoint", "n", ".5", "0.5" }, FilterCase { "LaterMinuses", "n", "1-2-3", "123" },
        FilterCase { "LaterPoints", "n", "1.2.3", "1.23" }, FilterCase { "MinusAfterDigits", "n", "5-", "5" },
        FilterCase { "CapitalN", "N", "1,234원", "1234" },
        FilterCase { "OtherLetters", "x", "abc 123 가", "" },
        FilterCase { "LatinAndHangul", "ah", "Kim 김 12 ㄱ 漢", "Kim김ㄱ" },
        FilterCase { "AllThree", "nah", "A-1 가.", "A1가." }),
    tavlo::test::RowName());
