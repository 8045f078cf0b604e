/*
 * Checks GridHitTest::at against layouts built directly by GridViewInfo::calculate from band,
 * column and option lists, with no control or data involved. Each test fixes its sizes so that
 * each probe point lands in a known region. expect_hit compares the kind, band, column and row,
 * and folds the glyph, expand-button and check-box flags into one expected flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/grid/grid_hit_test.h"
#include "tests/platform/grid/list_rows.h"

namespace tavlo::grid {
namespace {

using test::column;
using test::data;
using test::group;
using test::ListRows;

// Fields left at -1 expect no band, column or row; on_part expects none of the glyph, expand
// button or check box.
struct HitCase {
    const char* name;
    ui::Point point;
    GridHitKind kind;
    int band = -1;
    int column = -1;
    int row = -1;
    bool on_part = false;
};

void expect_hit(const GridViewInfo& info, const HitCase& c)
{
    const GridHitTest hit = GridHitTest::at(info, c.point);
    EXPECT_EQ(hit.kind, c.kind) << c.name;
    EXPECT_EQ(hit.band, c.band) << c.name;
    EXPECT_EQ(hit.column, c.column) << c.name;
    EXPECT_EQ(hit.row, c.row) << c.name;
    EXPECT_EQ(hit.on_glyph || hit.on_expand_button || hit.on_check_box, c.on_part) << c.name;
}

// Band A (200) with two columns over a double-height one, beside band B whose
// children B1 (100) and B2 (150) make a second header level. Indicator 12,
// band header levels of 20, header lines of 18, rows of 3 x 17.
TEST(GridHitTest, MultiRowBandedHeader)
{
    // Band 1 has width 0 and takes the width of its children, 100 + 150 = 250, so it spans x
    // 212..462 after A's 12..212.
    std::vector<ViewInfoBand> bands { ViewInfoBand { -1, 0, BandFixedKind::None, 200, true },
        ViewInfoBand { -1, 1, BandFixedKind::None, 0, true },
        ViewInfoBand { 1, 0, BandFixedKind::None, 100, true },
        ViewInfoBand { 1, 1, BandFixedKind::None, 150, true } };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(0, 0, 1, 100), column(0, 1, 0, 200, 2),
        column(2, 0, 0, 100), column(3, 0, 1, 0), column(3, 0, 0, 0) };
    // The glyph is 11 by 12 pixels.
    columns[1].glyph = { 11, 12 };
    ViewInfoOptions options;
    options.client = ui::Rect { 0, 0, 800, 400 };
    options.band_headers = true;
    options.band_header_height = 20;
    options.header_line_height = 18;
    options.row_line_height = 17;
    options.indicator = true;
    options.indicator_width = 12;
    const ListRows rows = ListRows::plain(2);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    for (const HitCase& c : {
             // Layout: the band header levels are at y 0..20 and 20..40; column header lines run
             // from y 40 in 18-pixel steps to 94; the data rows start at y 94, each 51 tall.
             HitCase { "TopBand", { 50, 10 }, GridHitKind::BandHeader, 0 },
             HitCase { "LeafBandReachesDown", { 50, 35 }, GridHitKind::BandHeader, 0 },
             HitCase { "ParentBand", { 300, 10 }, GridHitKind::BandHeader, 1 },
             HitCase { "ChildBand", { 300, 30 }, GridHitKind::BandHeader, 2 },
             HitCase { "SecondChild", { 400, 30 }, GridHitKind::BandHeader, 3 },
             HitCase { "RightOfBands", { 600, 10 }, GridHitKind::Empty },
             HitCase { "FirstRow", { 50, 45 }, GridHitKind::ColumnHeader, 0, 0 },
             HitCase { "SecondRowOfBand", { 150, 70 }, GridHitKind::ColumnHeader, 0, 2 },
             HitCase { "StretchedLastRow", { 250, 90 }, GridHitKind::ColumnHeader, 2, 3 },
             HitCase { "ByPosition", { 350, 45 }, GridHitKind::ColumnHeader, 3, 5 },
             HitCase { "ByPosition2", { 400, 45 }, GridHitKind::ColumnHeader, 3, 4 },
             HitCase { "Glyph", { 120, 49 }, GridHitKind::ColumnHeader, 0, 1, -1, true },
             HitCase { "BesideGlyph", { 160, 49 }, GridHitKind::ColumnHeader, 0, 1 },
             HitCase { "IndicatorHeader", { 5, 5 }, GridHitKind::IndicatorHeader },
             HitCase { "IndicatorCell", { 5, 100 }, GridHitKind::IndicatorCell, -1, -1, 0 },
             HitCase { "CellFirstLine", { 150, 100 }, GridHitKind::DataCell, 0, 1, 0 },
             HitCase { "CellSecondLines", { 150, 120 }, GridHitKind::DataCell, 0, 2, 0 },
             HitCase { "SecondRow", { 420, 150 }, GridHitKind::DataCell, 3, 4, 1 },
             HitCase { "BelowRows", { 100, 300 }, GridHitKind::Empty },
             HitCase { "Outside", { 900, 5 }, GridHitKind::None },
         })
        expect_hit(info, c);

    const GridHitTest glyph = GridHitTest::at(info, { 120, 49 });
    // Column 1's header spans x 112..212 and y 40..58; the glyph sits 3 pixels in at x 115 and is
    // centred vertically, (18 - 12) / 2 = 3, so y runs 43..55.
    EXPECT_EQ(glyph.glyph_bounds, (ui::Rect { 115, 43, 126, 55 }));
    EXPECT_EQ(glyph.bounds, (ui::Rect { 112, 40, 212, 58 }));
}

// One band: a text column and a centred check box column; one grouping
// level; footer. Rows: an expanded group with two records, a collapsed group.
TEST(GridHitTest, GroupRowsExpandButtonsCheckBoxesAndFooter)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand {} };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(0, 0, 1, 60) };
    columns[1].check_box = true;
    columns[1].check_align = AlignHorz::Center;
    ViewInfoOptions options;
    options.client = ui::Rect { 0, 0, 400, 300 };
    options.indicator = true;
    options.indicator_width = 12;
    options.level_indent = 20;
    options.header_line_height = 20;
    options.group_row_height = 22;
    options.row_line_height = 18;
    options.footer = true;
    options.footer_line_height = 20;
    // The rows sit under one grouping level.
    const ListRows rows({ group(0, true, 0), data(0), data(1), group(0, false, 2) }, 1);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    for (const HitCase& c : {
             // Layout: the header is at y 0..20; the expanded group at 20..42; data rows at 42..60
             // and 60..78; the collapsed group at 78..100; the footer at 280..300. Cells start
             // after the indicator (12) and the indent (20): text at 32..132, check box column at
             // 132..192.
             HitCase { "ExpandButton", { 20, 30 }, GridHitKind::GroupRow, -1, -1, 0, true },
             HitCase { "GroupCaption", { 100, 30 }, GridHitKind::GroupRow, -1, -1, 0 },
             HitCase { "CollapsedButton", { 20, 88 }, GridHitKind::GroupRow, -1, -1, 3, true },
             HitCase { "CheckBox", { 160, 50 }, GridHitKind::DataCell, 0, 1, 1, true },
             HitCase { "BesideCheckBox", { 135, 50 }, GridHitKind::DataCell, 0, 1, 1 },
             HitCase { "TextCell", { 50, 65 }, GridHitKind::DataCell, 0, 0, 2 },
             HitCase { "DataRowIndent", { 20, 50 }, GridHitKind::Empty, -1, -1, 1 },
             HitCase { "Indicator", { 5, 50 }, GridHitKind::IndicatorCell, -1, -1, 1 },
             HitCase { "RightOfCells", { 300, 50 }, GridHitKind::Empty, -1, -1, 1 },
             HitCase { "BelowRows", { 300, 150 }, GridHitKind::Empty },
             HitCase { "FooterCell", { 50, 285 }, GridHitKind::Footer, -1, 0 },
             HitCase { "FooterPanel", { 250, 285 }, GridHitKind::Footer },
             HitCase { "FooterIndicator", { 5, 285 }, GridHitKind::FooterIndicator },
         })
        expect_hit(info, c);

    const GridHitTest box = GridHitTest::at(info, { 160, 50 });
    // Row 1 holds record 0; row 2 holds record 1.
    EXPECT_EQ(box.record, 0);
    // 13 pixels wide, centred in 132..192; vertically 42 + (18 - 13) / 2, rounded down, gives 44.
    EXPECT_EQ(box.check_box, (ui::Rect { 155, 44, 168, 57 }));
    EXPECT_EQ(GridHitTest::at(info, { 50, 65 }).record, 1);
    const GridHitTest button = GridHitTest::at(info, { 20, 30 });
    EXPECT_EQ(button.level, 0);
    // 13 by 13 pixels at x 12 + 3 and y 20 + (22 - 13) / 2, rounded down, giving 24.
    EXPECT_EQ(button.expand_button, (ui::Rect { 15, 24, 28, 37 }));
}

TEST(GridHitTest, ScrollBarsAndScrolledBands)
{
    std::vector<ViewInfoBand> bands { ViewInfoBand { -1, 0, BandFixedKind::Left, 100, true },
        ViewInfoBand { -1, 1, BandFixedKind::None, 600, true } };
    std::vector<ViewInfoColumn> columns { column(0, 0, 0, 100), column(1, 0, 0, 600) };
    ViewInfoOptions options;
    options.client = ui::Rect { 0, 0, 400, 200 };
    // left_pos 150 scrolls only the second band; the fixed left band stays at x 0..100.
    options.left_pos = 150;
    const ListRows rows = ListRows::plain(100);
    const GridViewInfo info = GridViewInfo::calculate(ViewInfoInput { bands, columns, options, &rows });

    // The scrolled band's header passes under the fixed one: the fixed band wins.
    EXPECT_EQ(GridHitTest::at(info, { 50, 5 }).column, 0);
    // x 150 is beyond the fixed band, so it hits the scrolled column.
    EXPECT_EQ(GridHitTest::at(info, { 150, 5 }).column, 1);
    // The vertical bar runs along the right edge, and its bottom is the line-down arrow.
    const GridHitTest down = GridHitTest::at(info, { 390, 170 });
    EXPECT_EQ(down.kind, GridHitKind::ScrollBar);
    EXPECT_TRUE(down.vertical);
    EXPECT_EQ(down.scroll_bar_part, ScrollBarPart::LineDown);
    // The horizontal bar's right arrow also reports LineDown.
    const GridHitTest right = GridHitTest::at(info, { 375, 190 });
    EXPECT_EQ(right.kind, GridHitKind::ScrollBar);
    EXPECT_FALSE(right.vertical);
    EXPECT_EQ(right.scroll_bar_part, ScrollBarPart::LineDown);
    // The corner where the two bars meet is the size grip, not part of either bar.
    EXPECT_EQ(GridHitTest::at(info, { 390, 190 }).kind, GridHitKind::SizeGrip);
}

} // namespace
} // namespace tavlo::grid
