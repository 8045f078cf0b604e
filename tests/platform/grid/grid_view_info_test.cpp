/*
 * Checks the layout calculation without a window: distribute_width splits a total among weighted
 * items above their minimums, and GridViewInfo::calculate turns band and column lists, options and
 * a row source into every rectangle the grid draws. Each test fills a ViewInfoInput from plain
 * vectors and a ListRows source, calls calculate once per configuration and compares exact pixels,
 * so the expected numbers act as a worked specification. Cases cover multi-level band headers,
 * hidden items, auto width, vertical and horizontal scrolling, group rows and footers, header
 * glyph placement, an empty view, and absurd sizes and band trees.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/grid/distribute_width.h"
#include "platform/grid/grid_view_info.h"
#include "tests/platform/grid/list_rows.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

using test::column;
using test::data;
using test::group;
using test::ListRows;
using ui::Rect;

// One distribution: the total in pixels, a weight and a minimum per item, and the widths expected
// back in the same order.
struct DistributeCase {
    const char* name;
    int total;
    std::vector<int> weights;
    std::vector<int> minimums;
    std::vector<int> expected;
};

class DistributeWidth : public testing::TestWithParam<DistributeCase> { };

// Each item gets its weight's share of the total. An item whose share falls below its minimum
// keeps the minimum, and the others share what remains. For example, 260 over weights 100/200/100
// would give the middle item 130, below its 150, so it takes 150 and the other two split 110 as 55
// each.
TEST_P(DistributeWidth, SharesProportionallyAboveMinimums)
{
    const DistributeCase& c = GetParam();
    EXPECT_EQ(distribute_width(c.total, c.weights, c.minimums), c.expected);
}

// Rounding leftovers go to the last item (33, 33, 34 of 100), and all-zero weights split evenly.
// Minimums that together exceed the total are kept as they are, returning 70 for a total of 50.
INSTANTIATE_TEST_SUITE_P(Cases, DistributeWidth,
    testing::Values(DistributeCase { "Proportional", 300, { 100, 200, 100 }, { 0, 0, 0 }, { 75, 150, 75 } },
        DistributeCase { "MinimumTakesItsShare", 260, { 100, 200, 100 }, { 0, 150, 0 }, { 55, 150, 55 } },
        DistributeCase { "RoundingLosesNoPixel", 100, { 1, 1, 1 }, { 0, 0, 0 }, { 33, 33, 34 } },
        DistributeCase { "AllZeroWeightsShareEqually", 90, { 0, 0, 0 }, { 0, 0, 0 }, { 30, 30, 30 } },
        DistributeCase { "MinimumsAboveTotalOverflow", 50, { 10, 10 }, { 40, 30 }, { 40, 30 } },
        DistributeCase { "Empty", 100, {}, {}, {} }),
    tavlo::test::RowName());

// Band A (200) beside band B, whose children B1 (100) and B2 (150) make a
// second level. A holds two columns over a double-height third; B1 one
// column; B2 two columns of default width.
struct BandedFixture {
    std::vector<ViewInfoBand> bands;
    std::vector<ViewInfoColumn> columns;
    ViewInfoOptions options;

    BandedFixture()
    {
        // Each band lists its parent index first (-1 for none), then its position, fixed kind,
        // width and visibility: band 1 is B, with no width of its own, and bands 2 and 3 are its
        // children.
        bands = { ViewInfoBand { -1, 0, BandFixedKind::None, 200, true },
            ViewInfoBand { -1, 1, BandFixedKind::None, 0, true },
            ViewInfoBand { 1, 0, BandFixedKind::None, 100, true },
            ViewInfoBand { 1, 1, BandFixedKind::None, 150, true } };
        // Column 2 lies in A's second row, spanning two lines. Columns 4 and 5 in B2 have no width
        // and positions 1 and 0, so column 5 is drawn first and each takes half of B2's 150.
        columns = { column(0, 0, 0, 100), column(0, 0, 1, 100), column(0, 1, 0, 200, 2), column(2, 0, 0, 100),
            column(3, 0, 1, 0), column(3, 0, 0, 0) };
        // A client of 800 by 400, 20-pixel band header levels, 18-pixel header lines, 17-pixel row
        // lines and a 12-pixel indicator strip at the left.
        options.client = Rect { 0, 0, 800, 400 };
        options.band_headers = true;
        options.band_header_height = 20;
        options.header_line_height = 18;
        options.row_line_height = 17;
        options.indicator = true;
        options.indicator_width = 12;
    }

    GridViewInfo calculate(const ViewRowSource& rows) const
    {
        return GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
    }
};

TEST(GridViewInfo, MultiRowBandedHeaders)
{
    BandedFixture f;
    const ListRows rows = ListRows::plain(3);
    const GridViewInfo info = f.calculate(rows);

    // Two band levels (B and its children), and three header lines: A's first row has one line and
    // its second row two.
    EXPECT_EQ(info.band_levels(), 2);
    EXPECT_EQ(info.line_count(), 3);
    // The band header area is 2 × 20 high and starts after the 12-pixel indicator; the column
    // header area below is 3 × 18 = 54 high, from 40 to 94, and the indicator header spans both.
    EXPECT_EQ(info.band_header_area(), (Rect { 12, 0, 800, 40 }));
    EXPECT_EQ(info.header_area(), (Rect { 12, 40, 800, 94 }));
    EXPECT_EQ(info.indicator_header(), (Rect { 0, 0, 12, 94 }));

    struct BandCase {
        int band;
        Rect header;
    };
    // A leaf band higher than the deepest level reaches down to the columns.
    for (const BandCase& c : { BandCase { 0, { 12, 0, 212, 40 } }, BandCase { 1, { 212, 0, 462, 20 } },
             BandCase { 2, { 212, 20, 312, 40 } }, BandCase { 3, { 312, 20, 462, 40 } } }) {
        // A is 200 wide from x 12; B spans its children's 100 + 150 = 250, from 212 to 462, and
        // its children sit on the second band level.
        ASSERT_NE(info.band_info(c.band), nullptr) << c.band;
        EXPECT_EQ(info.band_info(c.band)->header, c.header) << "band " << c.band;
    }

    struct ColumnCase {
        int column;
        int visible_index;
        Rect header;
    };
    // Rows of a band stack; the last row of a shorter band stretches; B2's
    // columns follow their positions, not their list order.
    for (const ColumnCase& c :
        { ColumnCase { 0, 0, { 12, 40, 112, 58 } }, ColumnCase { 1, 1, { 112, 40, 212, 58 } },
            ColumnCase { 2, 2, { 12, 58, 212, 94 } }, ColumnCase { 3, 3, { 212, 40, 312, 94 } },
            ColumnCase { 5, 4, { 312, 40, 387, 94 } }, ColumnCase { 4, 5, { 387, 40, 462, 94 } } }) {
        // Columns 0 and 1 split A's first row at 100 each, and column 2 takes the two lower lines,
        // 58 to 94. Column 3 is alone in B1, so its single row stretches over all 54 pixels. B2's
        // 150 is halved into 75 for column 5, then column 4.
        const ColumnViewInfo* col = info.column_info(c.column);
        ASSERT_NE(col, nullptr) << c.column;
        EXPECT_EQ(col->header, c.header) << "column " << c.column;
        EXPECT_EQ(col->visible_index, c.visible_index) << "column " << c.column;
    }

    // Data rows span the three lines; cells sit at their line.
    ASSERT_EQ(info.rows().size(), 3u);
    // Each row is three 17-pixel lines, 51 high, so row 0 runs from 94 to 145 and row 1 from 145
    // to 196; rows end at 462, the bands' right edge, not the client's 800.
    const RowViewInfo& row1 = info.rows()[1];
    EXPECT_EQ(row1.bounds, (Rect { 12, 145, 462, 196 }));
    EXPECT_EQ(row1.indicator, (Rect { 0, 145, 12, 196 }));
    // Column 2's cell starts at its line, 145 + 17 = 162, while column 3, alone in its band, spans
    // all three lines.
    EXPECT_EQ(info.cell_rect(row1, *info.column_info(2)), (Rect { 12, 162, 212, 196 }));
    EXPECT_EQ(info.cell_rect(row1, *info.column_info(3)), (Rect { 212, 145, 312, 196 }));
}

TEST(GridViewInfo, HiddenBandsAndColumnsLeaveNoGap)
{
    BandedFixture f;
    // Hiding B1 takes band 2, and the column it holds, out of the layout.
    f.bands[2].visible = false; // B1
    f.columns[1].visible = false;
    const ListRows rows = ListRows::plain(1);
    const GridViewInfo info = f.calculate(rows);

    EXPECT_EQ(info.band_info(2), nullptr);
    EXPECT_EQ(info.column_info(3), nullptr) << "a column of a hidden band is not shown";
    EXPECT_EQ(info.column_info(1), nullptr);
    // The remaining column of A's first row fills the band.
    EXPECT_EQ(info.column_info(0)->header, (Rect { 12, 40, 212, 58 }));
    // B shrinks to B2's 150, so it ends at 362 with no gap where B1 was.
    EXPECT_EQ(info.band_info(1)->header, (Rect { 212, 0, 362, 20 }));
    EXPECT_EQ(info.band_info(3)->header, (Rect { 212, 20, 362, 40 }));
}

TEST(GridViewInfo, AutoWidthSharesTheClientWidthRespectingMinimums)
{
    // One default band with three columns weighted 100, 200 and 100, the middle one at least 150
    // wide.
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(0, 0, 1, 200), column(0, 0, 2, 100) };
    columns[1].min_width = 150;
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 280, 200 };
    options.indicator = true;
    options.indicator_width = 20;
    options.auto_width = true;
    const ListRows rows = ListRows::plain(2);

    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
    // After the 20-pixel indicator 260 pixels remain, split as in the MinimumTakesItsShare case:
    // 55, 150, 55, ending exactly at the client's right edge.
    EXPECT_EQ(info.column_info(0)->header, (Rect { 20, 0, 75, 20 }));
    EXPECT_EQ(info.column_info(1)->header, (Rect { 75, 0, 225, 20 }));
    EXPECT_EQ(info.column_info(2)->header, (Rect { 225, 0, 280, 20 }));
    EXPECT_FALSE(info.horizontal_scroll_bar().visible);

    // Enough rows for a vertical scroll bar: the columns share what is left.
    const ListRows many = ListRows::plain(100);
    // A hundred rows overflow the height, so the vertical bar takes scroll_bar_size off the right
    // and the last column ends there.
    const GridViewInfo scrolled = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &many });
    EXPECT_TRUE(scrolled.vertical_scroll_bar().visible);
    EXPECT_EQ(scrolled.column_info(2)->right, 280 - options.scroll_bar_size);

    // Minimums wider than the client: a horizontal scroll bar instead.
    options.client.right = 150;
    // After the indicator only 130 pixels remain, less than the middle column's 150, so it keeps
    // 150 and the view scrolls horizontally instead.
    const GridViewInfo narrow = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
    EXPECT_EQ(narrow.column_info(1)->header.width(), 150);
    EXPECT_TRUE(narrow.horizontal_scroll_bar().visible);
}

struct TopRowCase {
    const char* name;
    int top_row;
    int expected_top;
};

class RowsInView : public testing::TestWithParam<TopRowCase> { };

// 1000 rows of 18 pixels under a 20-pixel header in 400 pixels: 21 whole rows
// and a partial one.
TEST_P(RowsInView, FromTheTopRow)
{
    const TopRowCase& c = GetParam();
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 300, 400 };
    options.top_row = c.top_row;
    const ListRows rows = ListRows::plain(1000);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    EXPECT_EQ(info.top_row(), c.expected_top);
    // The maximum top row is 1000 - 21 = 979, the start of the page whose last row is fully shown.
    EXPECT_EQ(info.max_top_row(), 979);
    EXPECT_EQ(info.visible_row_count(), 21);
    // A partial 22nd row is laid out below the 21 whole ones, except on the last page, where no
    // row follows 999.
    const std::size_t shown = c.expected_top == 979 ? 21u : 22u;
    ASSERT_EQ(info.rows().size(), shown);
    for (std::size_t i = 0; i < shown; ++i) {
        EXPECT_EQ(info.rows()[i].row, c.expected_top + static_cast<int>(i));
        // Row i starts under the 20-pixel header at 20 + 18 × i.
        EXPECT_EQ(info.rows()[i].bounds.top, 20 + 18 * static_cast<int>(i));
    }
    EXPECT_TRUE(info.vertical_scroll_bar().visible);
    EXPECT_EQ(info.vertical_scroll_bar().position, c.expected_top);
}

// Top rows past 979 are pulled back so the last page is full, and negative ones clamp to 0.
INSTANTIATE_TEST_SUITE_P(Cases, RowsInView,
    testing::Values(TopRowCase { "First", 0, 0 }, TopRowCase { "Middle", 500, 500 },
        TopRowCase { "LastPageIsFull", 995, 979 }, TopRowCase { "Negative", -5, 0 }),
    tavlo::test::RowName());

TEST(GridViewInfo, ReadsOnlyTheRowsAroundTheView)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 1920, 1080 };
    options.group_footers = GroupFooterMode::Always;
    // Top, middle and end of a million rows; the source is built inside the loop, so its reads
    // counter starts from zero each time.
    for (int top : { 0, 500'000, 999'999 }) {
        options.top_row = top;
        const ListRows rows = ListRows::plain(1'000'000);
        const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
        // Fewer than a thousand reads while more than fifty rows are shown means only rows near
        // the visible window are read, even with group footers switched on.
        EXPECT_LT(rows.reads, 1000) << "top row " << top;
        EXPECT_GT(info.rows().size(), 50u);
    }
}

TEST(GridViewInfo, GroupRowsExpandButtonsAndGroupFooters)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(0, 0, 1, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 400, 400 };
    // With no column headers, the first row starts at y 0.
    options.column_headers = false;
    options.level_indent = 20;
    options.group_row_height = 22;
    options.row_line_height = 18;
    options.footer_line_height = 20;
    options.footer_inset = 2;
    // Two levels: a group with one subgroup of two rows, a collapsed group,
    // a group with one subgroup of one row.
    const ListRows rows({ group(0, true), group(1, true), data(0, 2), data(1, 2), group(0, false),
                            group(0, true), group(1, true), data(4, 2) },
        2);

    struct ModeCase {
        GroupFooterMode mode;
        // (row followed, level) of each group footer in order.
        std::vector<std::pair<int, int>> footers;
    };
    // Footers follow the last data row of each group, inner level first; the collapsed group at
    // row 4 gets one only under Always.
    for (const ModeCase& c : { ModeCase { GroupFooterMode::Never, {} },
             ModeCase { GroupFooterMode::WhenExpanded, { { 3, 1 }, { 3, 0 }, { 7, 1 }, { 7, 0 } } },
             ModeCase { GroupFooterMode::Always, { { 3, 1 }, { 3, 0 }, { 4, 0 }, { 7, 1 }, { 7, 0 } } } }) {
        options.group_footers = c.mode;
        const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
        std::vector<std::pair<int, int>> footers;
        // Only group footer entries are collected, recording the row they follow and their level.
        for (const RowViewInfo& r : info.rows()) {
            if (r.kind == RowViewKind::GroupFooter)
                footers.emplace_back(r.row, r.level);
        }
        EXPECT_EQ(footers, c.footers) << static_cast<int>(c.mode);
    }

    options.group_footers = GroupFooterMode::WhenExpanded;
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
    const RowViewInfo* g0 = info.row_info(0);
    ASSERT_NE(g0, nullptr);
    EXPECT_EQ(g0->kind, RowViewKind::Group);
    // A group row is 22 high across the client; its content starts after one 20-pixel indent, and
    // the expand button sits inside that indent.
    EXPECT_EQ(g0->bounds, (Rect { 0, 0, 400, 22 }));
    EXPECT_EQ(g0->content, (Rect { 20, 0, 400, 22 }));
    EXPECT_EQ(g0->expand_button, (Rect { 5, 6, 14, 15 }));
    const RowViewInfo* nested = info.row_info(1);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->expand_button.left, 25) << "a nested group's button sits in its own indent";
    // Data rows are indented by every level; their cells start after them.
    const RowViewInfo* d = info.row_info(2);
    EXPECT_EQ(d->content.left, 40);
    // Rows 0 and 1 are 22-pixel group rows, so data row 2 starts at 44 and is 18 high; its cell
    // begins at x 40 and is column 0's 100 wide.
    EXPECT_EQ(info.cell_rect(*d, *info.column_info(0)), (Rect { 40, 44, 140, 62 }));
    // The group footers after row 3 sit under it, the inner one first,
    // each indented past its level.
    const RowViewInfo& inner = info.rows()[4];
    ASSERT_EQ(inner.kind, RowViewKind::GroupFooter);
    // Row 3 ends at 80, and the footer is 20 plus a 2 × 2 inset, from 80 to 104. It reaches 240,
    // the two levels' 40 plus two 100-pixel columns, and its cell is inset 2 at the top and
    // bottom.
    EXPECT_EQ(inner.bounds, (Rect { 0, 80, 240, 104 }));
    EXPECT_EQ(inner.content.left, 40);
    EXPECT_EQ(info.cell_rect(inner, *info.column_info(0)), (Rect { 40, 82, 140, 102 }));
    const RowViewInfo& outer = info.rows()[5];
    EXPECT_EQ(outer.content.left, 20);
    // The outer footer fills 104 to 128, so the collapsed group row 4 starts at 128.
    EXPECT_EQ(info.row_info(4)->bounds.top, 128);
}

TEST(GridViewInfo, FixedBandsStayWhileOthersScroll)
{
    // Fixed left and right bands of 100 around two scrolling bands of 300, in a 500-wide client.
    std::vector<ViewInfoBand> bands { ViewInfoBand { -1, 0, BandFixedKind::Left, 100, true },
        ViewInfoBand { -1, 1, BandFixedKind::None, 300, true },
        ViewInfoBand { -1, 2, BandFixedKind::None, 300, true },
        ViewInfoBand { -1, 3, BandFixedKind::Right, 100, true } };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(1, 0, 0, 300), column(2, 0, 0, 300),
        column(3, 0, 0, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 500, 300 };
    options.footer = true;
    const ListRows rows = ListRows::plain(3);

    struct ScrollCase {
        int left_pos;
        int expected_pos;
    };
    // A left position past the end clamps to the maximum, 304.
    for (const ScrollCase& c : { ScrollCase { 0, 0 }, ScrollCase { 50, 50 }, ScrollCase { 1000, 304 } }) {
        options.left_pos = c.left_pos;
        const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
        EXPECT_EQ(info.left_pos(), c.expected_pos);
        // Between the fixed bands are 500 - 200 = 300 pixels, less a 2-pixel separator on each
        // side, a 296 page from 102 to 398; 600 pixels of scrolling bands minus 296 gives 304.
        EXPECT_EQ(info.max_left_pos(), 304);
        EXPECT_EQ(info.scroll_area().left, 102);
        EXPECT_EQ(info.scroll_area().right, 398);
        EXPECT_EQ(info.column_info(0)->left, 0);
        // Scrolling columns shift left by the position while the fixed ones stay at 0 and 400; the
        // clip stops shifted columns at the left separator.
        EXPECT_EQ(info.column_info(1)->left, 102 - c.expected_pos);
        EXPECT_EQ(info.column_info(2)->left, 402 - c.expected_pos);
        EXPECT_EQ(info.column_info(3)->left, 400);
        EXPECT_EQ(info.column_info(1)->clip.left, 102);
        EXPECT_EQ(info.fixed_left_separator(), (Rect { 100, 0, 102, info.footer().bottom }));
        EXPECT_EQ(info.fixed_right_separator().left, 398);
        const ScrollBarViewInfo& h = info.horizontal_scroll_bar();
        ASSERT_TRUE(h.visible);
        // The bar runs along the bottom, 17 high, and the fixed-left separator reaches down to the
        // footer's bottom.
        EXPECT_EQ(h.bounds, (Rect { 0, 283, 500, 300 }));
        EXPECT_EQ(h.position, c.expected_pos);
        EXPECT_EQ(h.page, 296);
        // The footer sits right above the horizontal scroll bar.
        EXPECT_EQ(info.footer().bottom, 283);
    }
}

TEST(GridViewInfo, ScrollBarParts)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 300, 200 };
    options.column_headers = false;
    // With no headers and 20-pixel rows in 200, a page holds 10 rows, so 100 rows give a maximum
    // top of 90.
    options.row_line_height = 20;
    options.top_row = 45;
    const ListRows rows = ListRows::plain(100);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    const ScrollBarViewInfo& v = info.vertical_scroll_bar();
    ASSERT_TRUE(v.visible);
    EXPECT_TRUE(v.enabled);
    EXPECT_EQ(v.max_position, 90);
    EXPECT_EQ(v.page, 10);
    // Arrow buttons are 17 square at both ends, leaving a track from 17 to 183, 166 long.
    EXPECT_EQ(v.line_up, (Rect { 283, 0, 300, 17 }));
    EXPECT_EQ(v.line_down, (Rect { 283, 183, 300, 200 }));
    // Track 166, thumb a tenth of it, halfway along what is free.
    EXPECT_EQ(v.thumb, (Rect { 283, 17 + 75, 300, 17 + 75 + 16 }));
    // The thumb is 16 (166 / 10 rounded down); a top of 45 out of 90 puts it halfway along the
    // free 150, 75 past the top arrow, and the page zones are the track above and below it.
    EXPECT_EQ(v.page_up, (Rect { 283, 17, 300, 92 }));
    EXPECT_EQ(v.page_down, (Rect { 283, 108, 300, 183 }));
    EXPECT_EQ(v.part_at({ 290, 5 }), ScrollBarPart::LineUp);
    EXPECT_EQ(v.part_at({ 290, 50 }), ScrollBarPart::PageUp);
    EXPECT_EQ(v.part_at({ 290, 100 }), ScrollBarPart::Thumb);
    EXPECT_EQ(v.part_at({ 290, 150 }), ScrollBarPart::PageDown);
    EXPECT_EQ(v.part_at({ 290, 190 }), ScrollBarPart::LineDown);
    EXPECT_EQ(v.part_at({ 100, 100 }), ScrollBarPart::None);
    // Thumb offsets map back through the same ratio, 75 of 150 to 45 of 90, and clamp at 90 beyond
    // the track.
    EXPECT_EQ(v.position_at_thumb_offset(0), 0);
    EXPECT_EQ(v.position_at_thumb_offset(75), 45);
    EXPECT_EQ(v.position_at_thumb_offset(500), 90);

    // Page Up from the current top: the page that ends just above it.
    EXPECT_EQ(info.top_row_for_bottom(rows, 44), 35);
    // Near the top, the page would start before row 0, so it clamps there.
    EXPECT_EQ(info.top_row_for_bottom(rows, 3), 0);
}

TEST(GridViewInfo, HeaderGlyphSortArrowAndText)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(0, 0, 1, 100), column(0, 0, 2, 100) };
    // All three columns carry an 11 by 12 glyph with different alignments; column 0 also sorts,
    // and column 2 gives a 30-pixel caption width.
    columns[0].glyph = { 11, 12 };
    columns[0].glyph_align_horz = AlignHorz::Left;
    columns[0].sort = SortOrder::Ascending;
    columns[1].glyph = { 11, 12 };
    columns[1].glyph_align_horz = AlignHorz::Right;
    columns[2].glyph = { 11, 12 };
    columns[2].glyph_align_horz = AlignHorz::Center;
    columns[2].caption_width = 30;
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 400, 200 };
    options.header_line_height = 22;
    const ListRows rows = ListRows::plain(0);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    const ColumnViewInfo& left = *info.column_info(0);
    // In a 22-high header, the 8-pixel sort arrow sits 3 pixels from the right edge, and the glyph
    // 3 from the left, (22 - 12) / 2 = 5 down. The text fills the space between, 2 pixels after
    // the glyph and 3 before the arrow, 1 pixel in from the top and bottom.
    EXPECT_EQ(left.header, (Rect { 0, 0, 100, 22 }));
    EXPECT_EQ(left.sort_glyph, (Rect { 89, 7, 97, 15 }));
    EXPECT_EQ(left.header_glyph, (Rect { 3, 5, 14, 17 }));
    EXPECT_EQ(left.header_text, (Rect { 16, 1, 86, 21 }));
    const ColumnViewInfo& right = *info.column_info(1);
    // With no sort order there is no arrow; a right-aligned glyph ends 3 pixels in, at 197, and
    // the text stops 2 pixels before it.
    EXPECT_EQ(right.sort_glyph, Rect {});
    EXPECT_EQ(right.header_glyph, (Rect { 186, 5, 197, 17 }));
    EXPECT_EQ(right.header_text, (Rect { 103, 1, 184, 21 }));
    // Centred: glyph and caption as one block in the middle.
    const ColumnViewInfo& center = *info.column_info(2);
    // The block is 11 + 2 + 30 = 43 wide, and (100 - 43) / 2 rounds down to 28, so it starts at
    // 228.
    EXPECT_EQ(center.header_glyph, (Rect { 228, 5, 239, 17 }));
    EXPECT_EQ(center.header_text, (Rect { 241, 1, 271, 21 }));
}

TEST(GridViewInfo, FooterAndEmptyView)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100) };
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 300, 200 };
    options.footer = true;
    options.indicator = true;
    options.indicator_width = 12;
    options.footer_line_height = 20;
    options.footer_inset = 2;
    options.footer_separator_height = 2;
    const ListRows rows = ListRows::plain(0);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    EXPECT_TRUE(info.rows().empty());
    EXPECT_EQ(info.visible_row_count(), 0);
    // With no rows there is no last visible row, and -1 is reported.
    EXPECT_EQ(info.last_visible_row(), -1);
    EXPECT_FALSE(info.vertical_scroll_bar().visible);
    // 20 + 2 * 2 + the frame's two lines.
    EXPECT_EQ(info.footer(), (Rect { 12, 174, 300, 200 }));
    // The 2-pixel separator runs the full width just above the footer, and the footer's cell sits
    // 3 in from the footer's top and bottom: 177 to 197.
    EXPECT_EQ(info.footer_separator(), (Rect { 0, 172, 300, 174 }));
    EXPECT_EQ(info.footer_indicator(), (Rect { 0, 174, 12, 200 }));
    EXPECT_EQ(info.footer_cell_rect(*info.column_info(0)), (Rect { 12, 177, 112, 197 }));
    // The data area fills the space between the 20-pixel header and the separator.
    EXPECT_EQ(info.data_area(), (Rect { 0, 20, 300, 172 }));

    // A client too small for the headers never gives negative areas.
    options.client = Rect { 0, 0, 30, 10 };
    const GridViewInfo tiny = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });
    EXPECT_GE(tiny.data_area().height(), 0);
}

// Whatever sizes a host sets, the layout stays inside int and every
// rectangle is well formed (the sanitizer build checks the arithmetic).
TEST(GridViewInfo, HostileSizesAndBandTrees)
{
    constexpr int huge = std::numeric_limits<int>::max();
    std::vector<ViewInfoBand> bands;
    // A chain of 200 nested bands, a cycle of two, a parent out of range.
    for (int b = 0; b < 200; ++b)
        bands.push_back(ViewInfoBand { b - 1, 0, BandFixedKind::Left, huge, true });
    // Bands 200 and 201 name each other as parent, and band 202 names 9999, beyond the list.
    bands.push_back(ViewInfoBand { 201, 0, BandFixedKind::None, 50, true });
    bands.push_back(ViewInfoBand { 200, 0, BandFixedKind::None, 50, true });
    bands.push_back(ViewInfoBand { 9999, 0, BandFixedKind::Right, huge, true });
    std::vector<ViewInfoColumn> columns;
    for (int c = 0; c < 300; ++c) {
        // Columns alternate between band 199, the chain's deepest, and band 202, with row c and
        // every size at the largest int.
        ViewInfoColumn col = column(c % 2 ? 202 : 199, c, 0, huge, huge);
        col.min_width = huge;
        col.glyph = { huge, huge };
        col.caption_width = huge;
        col.glyph_align_horz = AlignHorz::Center;
        col.sort = SortOrder::Descending;
        columns.push_back(col);
    }
    ViewInfoOptions options;
    options.client = Rect { 0, 0, 800, 600 };
    options.band_headers = true;
    options.indicator = true;
    options.footer = true;
    options.auto_width = true;
    options.group_footers = GroupFooterMode::Always;
    options.indicator_width = huge;
    options.header_line_height = huge;
    options.band_header_height = huge;
    options.row_line_height = huge;
    // A negative group row height sits among the huge values.
    options.group_row_height = -5;
    options.footer_line_height = huge;
    options.level_indent = huge;
    options.top_row = huge;
    options.left_pos = huge;
    const ListRows rows({ group(0, true), data(0), group(0, false) }, 1);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    // A rectangle passes if it is empty or its edges are ordered, which a wrapped coordinate would
    // break.
    auto sane = [](const Rect& r) { return r.empty() || (r.right >= r.left && r.bottom >= r.top); };
    for (const BandViewInfo& b : info.bands())
        EXPECT_TRUE(sane(b.header) && b.right >= b.left) << "band " << b.band;
    for (const ColumnViewInfo& c : info.columns()) {
        EXPECT_TRUE(sane(c.header) && sane(c.header_glyph) && sane(c.header_text)) << "column " << c.column;
        EXPECT_GE(c.right, c.left);
    }
    for (const RowViewInfo& r : info.rows())
        EXPECT_TRUE(sane(r.bounds) && sane(r.content));
    // The 200-deep chain yields at most 64 levels.
    EXPECT_LE(info.band_levels(), 64);
    EXPECT_EQ(info.band_info(200), nullptr) << "a parent cycle shows neither band";
    EXPECT_NE(info.band_info(202), nullptr) << "a parent out of range counts as none";
    EXPECT_GE(info.top_row(), 0);
    // Despite the huge request, the top row clamps into the three rows given, 0 to 2.
    EXPECT_LE(info.top_row(), 2);
}

} // namespace
} // namespace tavlo::grid
