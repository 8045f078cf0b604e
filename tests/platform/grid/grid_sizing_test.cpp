/*
 * Exercises header resizing in a live grid control: dragging column and band edges, the sizing
 * cursor, which header points hit-test as edges, cancelling by Escape or by a modal window taking
 * the mouse, auto-width redistribution, parent-band edges and double-click fitting. The fixture's
 * helpers read rectangles back from grid->view_info() on every call, so each gesture starts from
 * the current layout rather than from fixed pixels. Checks compare both the width stored on the
 * view and the width actually laid out. They also confirm that a gesture on an edge never sorts,
 * while a click on the header body does.
 */
#include <gtest/gtest.h>

#include <vector>

#include <functional>
#include <memory>
#include <string>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "tests/platform/grid/two_band_grid_test.h"

namespace tavlo::grid {
namespace {

using ui::InputSimulator;

// Band 0 holds A and B, band 1 holds C; every column 100 pixels wide, 20
// short records.
class GridSizingTest : public TwoBandGridTest {
protected:
    // The enumerators double as column indices in the order the captions are passed to build, so A
    // is 0, B is 1 and C is 2.
    enum Item { A, B, C };

    // EdgeKindOnlyWhereSizingIsAllowed calls this again at the start of each case to build the
    // grid anew before applying that case's options.
    void SetUp() override { build({ "A", "B", "C" }, 100, 20); }

    // The layout's pointer is dereferenced directly, so item must name a column that currently has
    // layout info.
    const ColumnViewInfo& column_info(int item) { return *grid->view_info().column_info(item); }
    int shown_width(int item)
    {
        const ColumnViewInfo& c = column_info(item);
        // Laid-out width, taken from the layout rather than the model; tests check it separately
        // from view->column(item).width().
        return c.right - c.left;
    }
    int shown_band_width(int band)
    {
        // The band's laid-out span, for example 200 for band 0 with its two 100-pixel columns.
        const BandViewInfo& b = *grid->view_info().band_info(band);
        return b.right - b.left;
    }
    // Just inside a header's right edge, and the middle of its body.
    ui::Point edge_point(int item)
    {
        const ui::Rect h = column_info(item).header;
        return ui::Point { h.right - 1, (h.top + h.bottom) / 2 };
    }
    ui::Point body_point(int item)
    {
        const ui::Rect h = column_info(item).header;
        return ui::Point { (h.left + h.right) / 2, (h.top + h.bottom) / 2 };
    }
    ui::Point band_edge_point(int band)
    {
        // Mirrors edge_point for a band header: one pixel inside its right edge and vertically
        // centred, so the hit lands on the band's edge zone.
        const ui::Rect h = grid->view_info().band_info(band)->header;
        return ui::Point { h.right - 1, (h.top + h.bottom) / 2 };
    }
    // Sends a full press, move, move, release sequence; the midway move means the grid sees an
    // intermediate position first, e.g. dx 30 moves to +15, then +30, and releases at +30.
    void drag(ui::Point from, int dx)
    {
        InputSimulator::mouse_down(*grid, from);
        InputSimulator::mouse_move(*grid, ui::Point { from.x + dx / 2, from.y });
        InputSimulator::mouse_move(*grid, ui::Point { from.x + dx, from.y });
        InputSimulator::mouse_up(*grid, ui::Point { from.x + dx, from.y });
    }
    void set_auto_width()
    {
        // Display options are copied, changed and written back whole; changing the copy alone
        // would leave the view untouched.
        ViewDisplayOptions display = view->display_options();
        display.column_auto_width = true;
        view->set_display_options(display);
    }
};

TEST_F(GridSizingTest, DraggingAnEdgeSizesTheColumnDownToItsMinimum)
{
    struct Case {
        const char* name;
        int min_width;
        int dx;
        int expected;
    };
    // Each case starts from width 100, so expected is 100 + dx unless clamped: -200 would give
    // -100, so the width stops at HeaderSizing::min_width, or at the column's own minimum of 50
    // when that is higher.
    const Case cases[] = {
        { "wider", 0, 40, 140 },
        { "narrower", 0, -30, 70 },
        { "never below 10 pixels", 0, -200, HeaderSizing::min_width },
        { "never below the column's minimum", 50, -200, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width and minimum are reset on every pass because the previous case left column A
        // resized; the edge is read after the reset for the same reason.
        view->column(A).set_width(100);
        view->column(A).set_min_width(c.min_width);
        const ui::Point edge = edge_point(A);
        InputSimulator::mouse_down(*grid, edge);
        // A press on the edge enters sizing mode at once, before any move.
        EXPECT_TRUE(grid->sizing());
        InputSimulator::mouse_move(*grid, ui::Point { edge.x + c.dx, edge.y });
        // Live, before the button goes up.
        EXPECT_EQ(view->column(A).width(), c.expected);
        EXPECT_EQ(shown_width(A), c.expected);
        InputSimulator::mouse_up(*grid, ui::Point { edge.x + c.dx, edge.y });
        EXPECT_FALSE(grid->sizing());
        EXPECT_EQ(view->column(A).width(), c.expected);
        // Without auto width the neighbour keeps its width; only the dragged column changes.
        EXPECT_EQ(view->column(B).width(), 100);
        // Releasing after a size drag does not count as a header click, so no sort starts.
        EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);
    }
}

TEST_F(GridSizingTest, TheEdgeTakesTheSizingCursorAndNoClickThere)
{
    InputSimulator::mouse_move(*grid, edge_point(A));
    EXPECT_EQ(grid->cursor(), ui::Cursor::size_we);
    InputSimulator::mouse_move(*grid, body_point(A));
    EXPECT_EQ(grid->cursor(), ui::Cursor::standard);

    // A click on A's edge sorts neither A nor its neighbour B, and neither does a drag that starts
    // there.
    InputSimulator::click_at(*grid, edge_point(A));
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);
    EXPECT_EQ(view->column(B).sort_order(), SortOrder::None);
    drag(edge_point(A), 25);
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);

    // The same header away from its edge does sort, so the clicks above were ignored only because
    // of where they landed.
    InputSimulator::click_at(*grid, body_point(A));
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::Ascending);
}

// Where sizing is not allowed the edge is header body: no edge kind, no
// cursor, and a click there sorts.
TEST_F(GridSizingTest, EdgeKindOnlyWhereSizingIsAllowed)
{
    struct Case {
        const char* name;
        // Changes the freshly built view before the edge is probed; an empty lambda keeps the
        // defaults.
        std::function<void(BandedTableView&)> setup;
        int item;
        GridHitKind expected;
    };
    // Under auto width A keeps its edge because B can absorb the change, but B, last in band 0,
    // has nothing to pass its width to; a band with a set width of 300 likewise leaves its last
    // column without a sizable edge.
    const Case cases[] = {
        { "sizable column", [](BandedTableView&) {}, A, GridHitKind::ColumnHeaderEdge },
        { "last column of a free band", [](BandedTableView&) {}, B, GridHitKind::ColumnHeaderEdge },
        { "column option off",
            [](BandedTableView& v) {
                ColumnOptions options = v.column(A).options();
                options.horz_sizing = false;
                v.column(A).set_options(options);
            },
            A, GridHitKind::ColumnHeader },
        { "view option off",
            [](BandedTableView& v) {
                ViewBehaviorOptions options = v.behavior_options();
                options.column_sizing = false;
                v.set_behavior_options(options);
            },
            A, GridHitKind::ColumnHeader },
        { "auto width, a column with a neighbour",
            [](BandedTableView& v) {
                ViewDisplayOptions d = v.display_options();
                d.column_auto_width = true;
                v.set_display_options(d);
            },
            A, GridHitKind::ColumnHeaderEdge },
        { "auto width, last column of its band",
            [](BandedTableView& v) {
                ViewDisplayOptions d = v.display_options();
                d.column_auto_width = true;
                v.set_display_options(d);
            },
            B, GridHitKind::ColumnHeader },
        { "band of set width, last column", [](BandedTableView& v) { v.band(0).set_width(300); }, B,
            GridHitKind::ColumnHeader },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the grid so that options changed by the previous case do not carry over.
        SetUp();
        c.setup(*view);
        const ui::Point edge = edge_point(c.item);
        EXPECT_EQ(grid->hit_test(edge).kind, c.expected);
        InputSimulator::mouse_move(*grid, edge);
        // The sizing cursor must appear exactly when the hit is an edge.
        EXPECT_EQ(grid->cursor() == ui::Cursor::size_we, c.expected == GridHitKind::ColumnHeaderEdge);
        // Where the edge counts as header body, the same point must sort like any other header
        // click.
        if (c.expected == GridHitKind::ColumnHeader) {
            InputSimulator::click_at(*grid, edge);
            EXPECT_EQ(view->column(c.item).sort_order(), SortOrder::Ascending);
        }
    }
}

TEST_F(GridSizingTest, EscapeAndALostCaptureRestoreTheWidths)
{
    const ui::Point edge = edge_point(A);
    InputSimulator::mouse_down(*grid, edge);
    // Moving 50 right from width 100 gives 150 live, before Escape.
    InputSimulator::mouse_move(*grid, ui::Point { edge.x + 50, edge.y });
    ASSERT_EQ(view->column(A).width(), 150);
    // Escape cancels and puts back the width from before the press.
    InputSimulator::press_key(*grid, ui::vk::escape);
    EXPECT_EQ(view->column(A).width(), 100);
    // The rest of the press changes nothing.
    InputSimulator::mouse_move(*grid, ui::Point { edge.x + 80, edge.y });
    InputSimulator::mouse_up(*grid, ui::Point { edge.x + 80, edge.y });
    EXPECT_EQ(view->column(A).width(), 100);
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);

    // A window opening mid-drag takes the mouse away.
    InputSimulator::mouse_down(*grid, edge);
    InputSimulator::mouse_move(*grid, ui::Point { edge.x - 40, edge.y });
    // 100 - 40 gives 60 live.
    ASSERT_EQ(view->column(A).width(), 60);
    ui::Form dialog;
    // The modal driver closes the dialog as soon as it runs, so show_modal returns and the grid's
    // state can be checked afterwards.
    ui::Application::instance().set_modal_driver([](ui::Form& window) { window.close(); });
    dialog.show_modal();
    // Losing the mouse ends sizing the same way Escape does: the width goes back to 100 and the
    // cursor back to normal.
    EXPECT_FALSE(grid->sizing());
    EXPECT_EQ(view->column(A).width(), 100);
    EXPECT_EQ(grid->cursor(), ui::Cursor::standard);
}

TEST_F(GridSizingTest, UnderAutoWidthTheNeighbourAbsorbsTheChange)
{
    // Auto width is switched on before the widths are read, because it changes the laid-out sizes.
    set_auto_width();
    const int a = shown_width(A);
    const int b = shown_width(B);
    const int c = shown_width(C);
    drag(edge_point(A), 30);
    // A gains 30 and B gives up exactly 30; C, in the other band, is untouched.
    EXPECT_EQ(shown_width(A), a + 30);
    EXPECT_EQ(shown_width(B), b - 30);
    EXPECT_EQ(shown_width(C), c);

    // Never below the neighbour's minimum either.
    drag(edge_point(A), 1000);
    // B is clamped at HeaderSizing::min_width, so A grows only by what B can spare.
    EXPECT_EQ(shown_width(B), HeaderSizing::min_width);

    // Escape puts back what the drag pinned as well.
    const int a_model = view->column(A).width();
    const ui::Point edge = edge_point(A);
    InputSimulator::mouse_down(*grid, edge);
    InputSimulator::mouse_move(*grid, ui::Point { edge.x - 50, edge.y });
    InputSimulator::press_key(*grid, ui::vk::escape);
    InputSimulator::mouse_up(*grid, edge);
    EXPECT_EQ(view->column(A).width(), a_model);
    // C also stays put through the cancelled drag.
    EXPECT_EQ(shown_width(C), c);

    // A press and release on the edge without a move stores nothing.
    std::vector<int> stored;
    // Snapshot of all three stored widths in A, B, C order, matching the indices checked below.
    for (int item : { A, B, C })
        stored.push_back(view->column(item).width());
    InputSimulator::click_at(*grid, edge_point(A));
    EXPECT_EQ(view->column(A).width(), stored[0]);
    EXPECT_EQ(view->column(B).width(), stored[1]);
    EXPECT_EQ(view->column(C).width(), stored[2]);
}

TEST_F(GridSizingTest, BandEdgeSizesTheBandAndItsColumnsShareIt)
{
    // Band 0 holds A and B at 100 each, so its span starts at 200.
    ASSERT_EQ(shown_band_width(0), 200);
    EXPECT_EQ(grid->hit_test(band_edge_point(0)).kind, GridHitKind::BandHeaderEdge);
    // Dragging +60 gives 260; the band's equal columns share it, so A gets 130 and B the other
    // 130, while C in band 1 keeps 100.
    drag(band_edge_point(0), 60);
    EXPECT_EQ(view->band(0).width(), 260);
    EXPECT_EQ(shown_width(A) + shown_width(B), 260);
    EXPECT_EQ(shown_width(A), 130);
    EXPECT_EQ(shown_width(C), 100);

    // Escape restores the band's own width (0: as wide as its columns).
    view->band(0).set_width(0);
    const ui::Point edge = band_edge_point(0);
    InputSimulator::mouse_down(*grid, edge);
    // Moving 195 left would leave 5 pixels, less than the 20 that the two columns need.
    InputSimulator::mouse_move(*grid, ui::Point { edge.x - 195, edge.y });
    // Not below its columns' minimums (10 each).
    EXPECT_EQ(shown_band_width(0), 20);
    InputSimulator::press_key(*grid, ui::vk::escape);
    InputSimulator::mouse_up(*grid, edge);
    // Escape writes back the stored 0, so the band again takes its columns' 200.
    EXPECT_EQ(view->band(0).width(), 0);
    EXPECT_EQ(shown_band_width(0), 200);

    // With band sizing off, its edge becomes plain band header.
    view->band(0).set_sizing(false);
    EXPECT_EQ(grid->hit_test(band_edge_point(0)).kind, GridHitKind::BandHeader);
}

// A parent band's right edge is its last child's: dragging it sizes that child.
TEST_F(GridSizingTest, AParentBandEdgeSizesItsLastChild)
{
    // The new band becomes the parent of both existing bands, and band 1 is its last child.
    Band& parent = view->add_band();
    view->band(0).set_parent_index(parent.index());
    view->band(1).set_parent_index(parent.index());
    // The hit reports the parent band even though the drag goes to its child.
    const GridHitTest hit = grid->hit_test(band_edge_point(parent.index()));
    ASSERT_EQ(hit.kind, GridHitKind::BandHeaderEdge);
    EXPECT_EQ(hit.band, parent.index());
    drag(band_edge_point(parent.index()), 20);
    // Band 1 grows from 100 to 120; band 0 keeps its stored 0 and still spans its columns' 200, so
    // the parent spans 200 + 120 = 320.
    EXPECT_EQ(view->band(1).width(), 120);
    EXPECT_EQ(view->band(0).width(), 0);
    EXPECT_EQ(shown_band_width(parent.index()), 320);

    // The child's own switch counts too.
    view->band(1).set_sizing(false);
    // Switching sizing off on the last child alone removes the parent's edge.
    EXPECT_EQ(grid->hit_test(band_edge_point(parent.index())).kind, GridHitKind::BandHeader);
}

TEST_F(GridSizingTest, UnderAutoWidthTheNextBandAbsorbsABandEdge)
{
    set_auto_width();
    // Sum of both bands' spans, which must stay fixed under auto width.
    const int total = shown_band_width(0) + shown_band_width(1);
    // Band 0 shrinks by 40 and band 1 takes the 40, so the total is unchanged, and C, alone in
    // band 1, fills it.
    drag(band_edge_point(0), -40);
    EXPECT_EQ(shown_band_width(0) + shown_band_width(1), total);
    EXPECT_EQ(shown_width(C), shown_band_width(1));
    // The last band fills the view: its edge cannot be dragged.
    EXPECT_EQ(grid->hit_test(band_edge_point(1)).kind, GridHitKind::BandHeader);
}

TEST_F(GridSizingTest, DoubleClickOnAnEdgeFitsTheColumnToItsTexts)
{
    // Double-clicking the edge fits A to its texts; the short records need less than 100 pixels,
    // but the width never goes below the minimum.
    InputSimulator::double_click_at(*grid, edge_point(A));
    const int fitted = view->column(A).width();
    EXPECT_LT(fitted, 100);
    EXPECT_GE(fitted, HeaderSizing::min_width);
    // Neither click of a double click sorts.
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);
    // Fitting again changes nothing.
    InputSimulator::double_click_at(*grid, edge_point(A));
    EXPECT_EQ(view->column(A).width(), fitted);

    // A longer text in view widens it.
    view->data().set_value(0, A, Value::from_text(std::string(60, 'W')));
    // Sixty 'W' characters in row 0 of column A must push the fitted width past 200.
    InputSimulator::double_click_at(*grid, edge_point(A));
    EXPECT_GT(view->column(A).width(), 200);
}

} // namespace
} // namespace tavlo::grid
