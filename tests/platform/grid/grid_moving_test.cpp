/*
 * Tests dragging column headers in a grid with two bands. A drag presses on a header, moves past
 * the drag threshold and releases. The checks cover the order of the visible columns, the drop
 * marker shown during the drag, that row and column indices stay consecutive, that cell values
 * follow their columns, and that option switches, band restrictions, Escape or a lost mouse
 * capture leave every column in place. The helpers take points from the header rectangles in the
 * grid's view info. Tests that loop over cases call SetUp and TearDown themselves, so each case
 * starts from the same layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_painter.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "platform/ui/picture.h"
#include "tests/platform/grid/two_band_grid_test.h"

namespace tavlo::grid {
namespace {

using ui::InputSimulator;

// Band 0 holds A, B and C, band 1 holds D; every column 80 pixels wide.
// Record r holds "a<r>" in A, "b<r>" in B and so on.
class GridMovingTest : public TwoBandGridTest {
protected:
    // Item values double as column indices for view->column() and column_info(), in the order
    // build() creates the columns: A is 0 and D is 3.
    enum Item { A, B, C, D };

    // The looping tests also call this directly after TearDown, so each case rebuilds the original
    // "ABC|D" layout.
    void SetUp() override { build({ "A", "B", "C", "D" }, 80, 5); }

    // Captions of the shown columns in display order, bands split by '|'.
    std::string order()
    {
        std::string text;
        // band starts null, so no separator comes before the first column; a '|' is added only
        // where two neighbouring columns lie in different bands, for example "ABC|D" at start.
        const Band* band = nullptr;
        for (const BandedColumn* column : view->visible_columns()) {
            if (band && column->band() != band)
                text += '|';
            band = column->band();
            text += column->caption();
        }
        return text;
    }
    // Reads the rectangle from the grid's current layout, so tests that change the layout render
    // before using it.
    ui::Rect header(int item) { return grid->view_info().column_info(item)->header; }
    ui::Point left_part(int item)
    {
        const ui::Rect h = header(item);
        // A point a quarter of the width in from the left edge, at mid height; for a header
        // spanning 0 to 80 this is x = 20, in the left half, which drops before that header.
        return ui::Point { h.left + h.width() / 4, (h.top + h.bottom) / 2 };
    }
    ui::Point right_part(int item)
    {
        const ui::Rect h = header(item);
        // The mirror of left_part: for a header spanning 0 to 80 this is x = 60, in the right
        // half, which drops after that header.
        return ui::Point { h.right - h.width() / 4, (h.top + h.bottom) / 2 };
    }
    // Presses on a header's body and moves to `to`; the button stays down.
    void press_and_move(int item, ui::Point to)
    {
        const ui::Rect h = header(item);
        const ui::Point from { (h.left + h.right) / 2, (h.top + h.bottom) / 2 };
        InputSimulator::mouse_down(*grid, from);
        // The halfway move gives the grid a move event that passes the threshold before the
        // pointer reaches its target.
        InputSimulator::mouse_move(*grid, ui::Point { (from.x + to.x) / 2, (from.y + to.y) / 2 });
        InputSimulator::mouse_move(*grid, to);
    }
    void drag(int item, ui::Point to)
    {
        press_and_move(item, to);
        // Releasing at the last move point drops where the marker was last shown.
        InputSimulator::mouse_up(*grid, to);
    }
    // Every band row numbers its columns 0 ... n-1.
    void expect_consistent_positions()
    {
        for (int b = 0; b < view->band_count(); ++b) {
            // row starts at -1 so the first column always opens a new run. The counter restarts
            // whenever the row index changes: row 0 holding A, B gives 0, 1, and row 1 holding C
            // gives 0.
            int row = -1;
            int next = 0;
            for (const BandedColumn* column : view->band_columns(view->band(b))) {
                if (column->row_index() != row) {
                    row = column->row_index();
                    next = 0;
                }
                EXPECT_EQ(column->col_index(), next++) << column->caption();
            }
        }
    }
    void expect_values_attached()
    {
        // Moving a column changes only the layout, so each column must still show its own "a<r>",
        // "b<r>" values for every record.
        for (int item : { A, B, C, D }) {
            for (int r = 0; r < view->data().record_count(); ++r)
                EXPECT_EQ(view->column(item).display_text(r), cell(item, r));
        }
    }
};

TEST_F(GridMovingTest, DroppedBeforeOrAfterTheHeaderUnderThePointer)
{
    struct Case {
        const char* name;
        int item;
        int onto;
        bool after;
        const char* expected;
    };
    // Before the release the order is still "ABC|D", so the marker is checked only for cases whose
    // expected order differs; "before the one after it" leaves A where it was.
    const Case cases[] = {
        { "after the next one", A, B, true, "BAC|D" },
        { "after the last of its row", A, C, true, "BCA|D" },
        { "before the first", C, A, false, "CAB|D" },
        { "before the one after it: stays", A, B, false, "ABC|D" },
        { "into another band, after", B, D, true, "AC|DB" },
        { "into another band, before", A, D, false, "BC|AD" },
        { "out of another band", D, B, false, "ADBC" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid per case, released by the TearDown at the end of the loop body.
        SetUp();
        const ui::Point to = c.after ? right_part(c.onto) : left_part(c.onto);
        press_and_move(c.item, to);
        EXPECT_TRUE(grid->moving());
        const std::string before = order();
        if (before != c.expected) {
            // The marker sits on the near edge of the header under the pointer.
            const ui::Rect marker = grid->drop_marker();
            ASSERT_FALSE(marker.empty());
            // The marker must straddle the edge it points at: the right edge when dropping after,
            // the left edge when dropping before.
            const int edge = c.after ? header(c.onto).right : header(c.onto).left;
            EXPECT_LE(marker.left, edge);
            EXPECT_GE(marker.right, edge);
            // Rendering before the capture makes the shot show the grid mid-drag, marker included.
            form->render();
            const ui::Picture shot = form->capture();
            EXPECT_EQ(shot.pixel(marker.left + 1, (marker.top + marker.bottom) / 2),
                GridPainter::drop_marker_color);
        }
        // Nothing moves before the release.
        EXPECT_EQ(order(), before);
        InputSimulator::mouse_up(*grid, to);
        EXPECT_FALSE(grid->moving());
        EXPECT_EQ(order(), c.expected);
        expect_consistent_positions();
        expect_values_attached();
        // A drag is no click.
        EXPECT_EQ(view->column(c.item).sort_order(), SortOrder::None);
        TearDown();
    }
}

TEST_F(GridMovingTest, IntoABandWithoutColumns)
{
    // The new band has no columns. Giving it a width gives it an area to drop into, and the render
    // lays it out so band_info finds it.
    Band& empty = view->add_band();
    empty.set_width(80);
    form->render();
    const BandViewInfo* shown = grid->view_info().band_info(empty.index());
    ASSERT_NE(shown, nullptr);
    const ui::Rect h = header(A);
    // The target is the middle of the empty band, at the height of the header row.
    drag(A, ui::Point { (shown->left + shown->right) / 2, (h.top + h.bottom) / 2 });
    EXPECT_EQ(order(), "BC|D|A");
    EXPECT_EQ(view->column(A).band_index(), empty.index());
    expect_values_attached();
}

TEST_F(GridMovingTest, IntoAnotherRowOfItsBand)
{
    // Moving C to row 1 leaves A and B in row 0 at positions 0 and 1, with C alone in row 1.
    view->column(C).set_row_index(1);
    form->render();
    // Dropping after C moves A into row 1 at position 1, and B closes the gap in row 0.
    drag(A, right_part(C));
    EXPECT_EQ(view->column(A).row_index(), 1);
    EXPECT_EQ(view->column(A).col_index(), 1);
    EXPECT_EQ(view->column(B).col_index(), 0);
    expect_consistent_positions();
    expect_values_attached();
}

// A press and release within the threshold, or on a column that may not
// move, is a header click and sorts.
TEST_F(GridMovingTest, ClickWithoutADragSorts)
{
    const ui::Point p = left_part(A);
    InputSimulator::mouse_down(*grid, p);
    // A move of exactly the threshold does not yet start a drag, so the release below counts as a
    // click and sorts ascending.
    InputSimulator::mouse_move(*grid, ui::Point { p.x + HeaderMoving::threshold, p.y });
    EXPECT_FALSE(grid->moving());
    InputSimulator::mouse_up(*grid, ui::Point { p.x + HeaderMoving::threshold, p.y });
    EXPECT_EQ(view->column(A).sort_order(), SortOrder::Ascending);
    EXPECT_EQ(order(), "ABC|D");
}

TEST_F(GridMovingTest, SwitchesKeepAColumnInPlace)
{
    struct Case {
        const char* name;
        std::function<void(BandedTableView&)> setup;
        int onto;
    };
    // Each case forbids the move of A in a different way; the last two aim at D in band 1, so A
    // would have to leave its band.
    const Case cases[] = {
        { "column option off",
            [](BandedTableView& v) {
                ColumnOptions options = v.column(A).options();
                options.moving = false;
                v.column(A).set_options(options);
            },
            C },
        { "view switch off",
            [](BandedTableView& v) {
                ViewBehaviorOptions options = v.behavior_options();
                options.column_moving = false;
                v.set_behavior_options(options);
            },
            C },
        { "its band holds its own columns",
            [](BandedTableView& v) { v.band(0).set_hold_own_columns_only(true); }, D },
        { "the target band holds its own columns",
            [](BandedTableView& v) { v.band(1).set_hold_own_columns_only(true); }, D },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(*view);
        form->render();
        press_and_move(A, right_part(c.onto));
        // A refused move shows no marker while hovering.
        EXPECT_TRUE(grid->drop_marker().empty());
        InputSimulator::mouse_up(*grid, right_part(c.onto));
        EXPECT_EQ(order(), "ABC|D");
        EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);
        // After the refused drag a plain click still sorts, so the earlier press left no state
        // behind.
        InputSimulator::click_at(*grid, left_part(A));
        EXPECT_EQ(view->column(A).sort_order(), SortOrder::Ascending);
        TearDown();
    }
    // Within a band that holds its own columns they still move.
    SetUp();
    // Restricting band 0 to its own columns blocks only moves across bands.
    view->band(0).set_hold_own_columns_only(true);
    form->render();
    drag(A, right_part(C));
    EXPECT_EQ(order(), "BCA|D");
}

TEST_F(GridMovingTest, EscapeOrALostCaptureCancels)
{
    // Two ways to end a drag before the release: the Escape key, and a modal window that takes the
    // mouse.
    const std::function<void()> cancels[] = {
        [this] { InputSimulator::press_key(*grid, ui::vk::escape); },
        [] {
            // A window opening mid-drag takes the mouse away.
            ui::Form dialog;
            // The driver closes the dialog as soon as it is shown, so show_modal returns and the
            // test goes on.
            ui::Application::instance().set_modal_driver([](ui::Form& window) { window.close(); });
            dialog.show_modal();
        },
    };
    for (const auto& cancel : cancels) {
        SetUp();
        press_and_move(A, right_part(C));
        ASSERT_TRUE(grid->moving());
        cancel();
        EXPECT_FALSE(grid->moving());
        EXPECT_TRUE(grid->drop_marker().empty());
        // The rest of the press changes nothing.
        InputSimulator::mouse_move(*grid, right_part(B));
        InputSimulator::mouse_up(*grid, right_part(B));
        EXPECT_EQ(order(), "ABC|D");
        EXPECT_EQ(view->column(A).sort_order(), SortOrder::None);
        EXPECT_EQ(view->column(B).sort_order(), SortOrder::None);
        TearDown();
    }
}

} // namespace
} // namespace tavlo::grid
