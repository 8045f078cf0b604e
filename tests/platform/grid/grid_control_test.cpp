/*
 * Drives a shown grid form through simulated mouse, keyboard and wheel input, then checks what
 * changed: the view's data, focus, sort order, scroll positions, the in-place editor and the
 * owner's event hooks. SetUp builds four columns and thirty records, then shows and renders the
 * form so that view_info() holds a layout. cell_point and header_point read screen points from
 * that layout, so they only give valid points after a render. record_at maps rows to records,
 * because sorting and grouping reorder rows. TearDown checks that the data view still keeps its
 * contract after every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_inplace_edit.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/grid_form.h"

namespace tavlo::grid {
namespace {

using ui::InputSimulator;

// A shown form with a grid of 30 records: Name (text), Amount (currency),
// Done (check box), Day (date).
class GridControlTest : public tavlo::test::GridFormTest {
protected:
    // Items double as column indices in the data and as focused item indices, because SetUp adds
    // the columns in this order.
    enum Item { Name, Amount, Done, Day };

    void SetUp() override
    {
        GridFormTest::SetUp();
        // The form's size bounds how many rows are visible, so the page-key and scroll tests read
        // visible_row_count() back instead of hard-coding it.
        make(500, 300);
        view = &grid->create_view();
        view->add_band();
        add_column("Name", ValueType::String, EditorKind::Text);
        add_column("Amount", ValueType::Currency, EditorKind::Currency);
        add_column("Done", ValueType::Boolean, EditorKind::CheckBox);
        add_column("Day", ValueType::DateTime, EditorKind::Date);
        // begin_update and end_update must stay paired around the fill.
        view->begin_update();
        for (int r = 0; r < 30; ++r) {
            const int rec = view->data().append_record();
            view->data().set_value(rec, Name, Value::from_text("Item " + std::to_string(r)));
            // Amounts are whole units stored with four decimal places, as the 1234.5 → 12345000
            // case below shows; r = 27 gives 999 % 100 = 99 units, the largest value, 990000.
            view->data().set_value(rec, Amount, Value::from_currency((r * 37 % 100) * 10000));
            // Records 0, 3, ..., 27 are done, which gives ten true and twenty false; the grouping
            // test relies on these counts.
            view->data().set_value(rec, Done, Value::from_bool(r % 3 == 0));
            // Consecutive day serials, one per record.
            view->data().set_value(rec, Day, Value::from_date(45000 + r));
        }
        view->end_update();
        // Rendering lays the grid out; until then view_info() has no rows or columns for the
        // helpers to read.
        form->show();
        form->render();
    }

    void add_column(const std::string& caption, ValueType type, EditorKind kind)
    {
        BandedColumn& column = view->add_column(type);
        column.set_caption(caption);
        column.set_width(110);
        column.create_properties(kind);
    }

    // Returns a point 5 pixels inside the cell's left edge, centred vertically; a row or item that
    // is not laid out fails the test and yields a default point.
    ui::Point cell_point(int row, int item)
    {
        const GridViewInfo& info = grid->view_info();
        const RowViewInfo* r = info.row_info(row);
        const ColumnViewInfo* c = info.column_info(item);
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function.
        EXPECT_TRUE(r && c) << "row " << row << " item " << item << " not in view";
        if (!r || !c)
            return {};
        const ui::Rect cell = info.cell_rect(*r, *c);
        return ui::Point { cell.left + 5, (cell.top + cell.bottom) / 2 };
    }
    ui::Point header_point(int item)
    {
        // This does no null check, so the item's column must be laid out.
        const ui::Rect h = grid->view_info().column_info(item)->header;
        return ui::Point { (h.left + h.right) / 2, (h.top + h.bottom) / 2 };
    }
    void TearDown() override
    {
        // This runs after every test, including ones that sorted, grouped or deleted records.
        EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view->data_view()));
        GridFormTest::TearDown();
    }

    // Tests that sort, group or delete go through this mapping, because row and record indices
    // then differ.
    int record_at(int row) { return view->data_view().row_to_record(row); }

    BandedTableView* view = nullptr;
};

TEST_F(GridControlTest, ReportsItsClassName)
{
    // Also to whoever holds it only as a persistent object (the object bridge).
    const base::Persistent& object = *grid;
    // The name is read through the base reference, so it has to come from the object itself and
    // not from the static type.
    EXPECT_EQ(object.class_name(), "TcxGrid");
    EXPECT_EQ(view->class_name(), "TcxGridBandedTableView");
}

// A window that opens while a header is held (a host's handler showing a
// dialog) takes the button's release: the press ends there, and a later
// release over the header sorts nothing.
TEST_F(GridControlTest, AModalWindowEndsAPressInProgress)
{
    // The press begins on the header and is still held while the modal loop runs.
    InputSimulator::mouse_down(*grid, header_point(Amount));
    ui::Form dialog;
    // The driver closes the dialog at once, so show_modal returns without any user input.
    ui::Application::instance().set_modal_driver([](ui::Form& window) { window.close(); });
    dialog.show_modal();
    InputSimulator::mouse_up(*grid, header_point(Amount));
    // The release lands on the same header but sorts nothing, because the modal window ended the
    // press.
    EXPECT_EQ(view->column(Amount).sort_order(), SortOrder::None);

    // A full click afterwards sorts as usual, so the ended press leaves nothing behind that blocks
    // the next one.
    InputSimulator::click_at(*grid, header_point(Amount));
    EXPECT_EQ(view->column(Amount).sort_order(), SortOrder::Ascending);
}

// A hyperlink cell opens its address on the click its editor names, and
// opens no editor on that click; a blank cell opens nothing.
TEST_F(GridControlTest, HyperlinkCellsOpenTheirAddress)
{
    // Replacing Name's properties turns it into a hyperlink column; the cast matches the editor
    // kind that was requested.
    auto& link
        = static_cast<HyperLinkEditProperties&>(view->column(Name).create_properties(EditorKind::HyperLink));
    view->data().set_value(record_at(1), Name, Value::from_text("www.example.com"));
    // A cell holding only spaces counts as blank.
    view->data().set_value(record_at(2), Name, Value::from_text("  "));
    ui::Application& app = ui::Application::instance();
    // Counts are taken relative to this value, because the list lives on the application singleton
    // and may already hold earlier entries.
    const std::size_t before = app.opened_urls().size();

    link.set_single_click(true);
    InputSimulator::click_at(*grid, cell_point(1, Name));
    ASSERT_EQ(app.opened_urls().size(), before + 1);
    EXPECT_EQ(app.opened_urls().back(), "http://www.example.com");
    InputSimulator::click_at(*grid, cell_point(1, Name));
    EXPECT_EQ(app.opened_urls().size(), before + 2) << "a second click on the focused cell opens it again";
    // A click that opens the link leaves no editor open.
    EXPECT_FALSE(grid->editing());
    InputSimulator::click_at(*grid, cell_point(2, Name));
    EXPECT_EQ(app.opened_urls().size(), before + 2);

    // With single-click off, one click opens nothing and only a double click opens the address.
    link.set_single_click(false);
    InputSimulator::click_at(*grid, cell_point(1, Name));
    EXPECT_EQ(app.opened_urls().size(), before + 2);
    InputSimulator::double_click_at(*grid, cell_point(1, Name));
    EXPECT_EQ(app.opened_urls().size(), before + 3);
}

TEST_F(GridControlTest, HeaderClicksCycleTheSortOrder)
{
    std::vector<int> clicked;
    // handled is left untouched, so the grid still sorts after each report.
    grid->on_header_click = [&](GridControl&, int item, ui::ShiftState, bool&) { clicked.push_back(item); };

    InputSimulator::click_at(*grid, header_point(Amount));
    EXPECT_EQ(view->column(Amount).sort_order(), SortOrder::Ascending);
    // Each row's amount is at most the next row's amount; the rows are read through record_at
    // because the sort reorders them.
    for (int row = 1; row < 30; ++row)
        ASSERT_LE(view->data().value(record_at(row - 1), Amount).currency_scaled(),
            view->data().value(record_at(row), Amount).currency_scaled());

    InputSimulator::click_at(*grid, header_point(Amount));
    EXPECT_EQ(view->column(Amount).sort_order(), SortOrder::Descending);
    // Record 27's 99 units come first once the order is descending.
    EXPECT_EQ(view->data().value(record_at(0), Amount).currency_scaled(), 990000);

    // Another header sorts by that column alone.
    InputSimulator::click_at(*grid, header_point(Name));
    EXPECT_EQ(view->column(Name).sort_order(), SortOrder::Ascending);
    // Sorting by a new column clears the order of the previous one.
    EXPECT_EQ(view->column(Amount).sort_order(), SortOrder::None);
    // The hook reports every header click, including clicks that sorted.
    EXPECT_EQ(clicked, (std::vector<int> { Amount, Amount, Name }));

    // An owner may take the click over; a column without sorting ignores it.
    grid->on_header_click = [](GridControl&, int, ui::ShiftState, bool& handled) { handled = true; };
    InputSimulator::click_at(*grid, header_point(Day));
    // Setting handled to true stops the grid's own sort.
    EXPECT_EQ(view->column(Day).sort_order(), SortOrder::None);
    grid->on_header_click = nullptr;
    ColumnOptions options = view->column(Day).options();
    options.sorting = false;
    view->column(Day).set_options(options);
    // With sorting off in the column's options, a click changes nothing even without a hook.
    InputSimulator::click_at(*grid, header_point(Day));
    EXPECT_EQ(view->column(Day).sort_order(), SortOrder::None);
}

TEST_F(GridControlTest, OwnersMouseDownRunsBeforeTheSort)
{
    // The owner turns sorting off on mouse-down: the click then leaves the
    // column unsorted (the cycle an owner builds on).
    grid->on_mouse_down = [&](ui::Control&, ui::MouseButton, ui::ShiftState, int x, int y) {
        const GridHitTest hit = grid->hit_test({ x, y });
        if (hit.kind != GridHitKind::ColumnHeader)
            return;
        BandedColumn& column = view->column(hit.column);
        ColumnOptions options = column.options();
        // Sorting stays on unless the order is descending; from descending the owner clears the
        // order and turns sorting off, so the click's sort step finds nothing to do.
        options.sorting = column.sort_order() != SortOrder::Descending;
        if (!options.sorting)
            column.set_sort_order(SortOrder::None);
        column.set_options(options);
    };
    std::vector<SortOrder> orders;
    // Trace: clicks 1 and 2 sort ascending, then descending. Click 3's mouse-down sees Descending,
    // clears the order and disables sorting. Click 4's mouse-down sees None, re-enables sorting,
    // and the click sorts ascending.
    for (int i = 0; i < 4; ++i) {
        InputSimulator::click_at(*grid, header_point(Name));
        orders.push_back(view->column(Name).sort_order());
    }
    EXPECT_EQ(orders,
        (std::vector<SortOrder> {
            SortOrder::Ascending, SortOrder::Descending, SortOrder::None, SortOrder::Ascending }));
}

TEST_F(GridControlTest, ClickOnACheckBoxTogglesIt)
{
    std::vector<std::pair<int, int>> changed;
    grid->on_edit_value_changed
        = [&](GridControl&, int record, int item) { changed.emplace_back(record, item); };
    const GridViewInfo& info = grid->view_info();
    // Row 1 is record 1 here, because nothing is sorted.
    const ui::Rect cell = info.cell_rect(*info.row_info(1), *info.column_info(Done));
    // The box is computed from the cell and the column's alignment, the same inputs the layout
    // uses.
    const ui::Rect box
        = GridViewInfo::check_box_rect(cell, view->column(Done).properties()->alignment_horz());

    // Record 1 starts unchecked, since 1 % 3 != 0.
    ASSERT_FALSE(view->data().value(1, Done).as_bool());
    // The click lands 6 pixels inside the box's top-left corner.
    InputSimulator::click_at(*grid, { box.left + 6, box.top + 6 });
    EXPECT_TRUE(view->data().value(1, Done).as_bool());
    InputSimulator::click_at(*grid, { box.left + 6, box.top + 6 });
    EXPECT_FALSE(view->data().value(1, Done).as_bool());
    // Each toggle fires the value-changed hook with the record and the item.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>> { { 1, Done }, { 1, Done } }));

    // Beside the box the click only focuses; the space bar toggles.
    InputSimulator::click_at(*grid, { cell.right - 3, box.top + 6 });
    EXPECT_FALSE(view->data().value(1, Done).as_bool());
    InputSimulator::type(*grid, " ");
    EXPECT_TRUE(view->data().value(1, Done).as_bool());

    // A read-only column keeps its value.
    view->column(Done).set_read_only(true);
    InputSimulator::click_at(*grid, { box.left + 6, box.top + 6 });
    EXPECT_TRUE(view->data().value(1, Done).as_bool());
}

TEST_F(GridControlTest, TypingIntoACellAndEnterPostsTheValue)
{
    std::vector<std::pair<int, int>> changed;
    grid->on_edit_value_changed
        = [&](GridControl&, int record, int item) { changed.emplace_back(record, item); };
    InputSimulator::click_at(*grid, cell_point(2, Amount));
    // Escape below must close this editor before typing can start a fresh one.
    ASSERT_TRUE(grid->editing()) << "a click opens the editor at once";
    InputSimulator::press_key(*grid, ui::vk::escape);
    EXPECT_FALSE(grid->editing());

    // Typing starts an editor with the typed text.
    InputSimulator::type(*grid, "1234.5");
    ASSERT_TRUE(grid->editing());
    EXPECT_EQ(grid->editor()->text(), "1234.5");
    InputSimulator::press_key(*grid, ui::vk::enter);
    EXPECT_FALSE(grid->editing());
    // 1234.5 with four decimal places gives 12345000.
    EXPECT_EQ(view->data().value(2, Amount).currency_scaled(), 12345000);
    // Only the posted edit fires the hook; the editor that was opened and then escaped fired
    // nothing.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>> { { 2, Amount } }));
    EXPECT_TRUE(grid->focused()) << "the grid takes the keyboard back";

    // Escape leaves the value as it was.
    InputSimulator::type(*grid, "77");
    InputSimulator::press_key(*grid, ui::vk::escape);
    EXPECT_EQ(view->data().value(2, Amount).currency_scaled(), 12345000);

    // A text column takes the text; a date column parses it.
    InputSimulator::click_at(*grid, cell_point(3, Name));
    // The typed text replaces the cell's old text instead of adding to it.
    InputSimulator::type(*grid, "Renamed");
    InputSimulator::press_key(*grid, ui::vk::enter);
    EXPECT_EQ(view->data().value(3, Name).as_text(), "Renamed");
    InputSimulator::click_at(*grid, cell_point(3, Day));
    ASSERT_TRUE(grid->editing());
    // The text is set directly instead of typed, and the date column stores the parsed day serial.
    grid->editor()->set_text("2024-01-15");
    InputSimulator::press_key(*grid, ui::vk::enter);
    EXPECT_EQ(view->data().value(3, Day).date_serial(), 45306.0);
}

TEST_F(GridControlTest, RefusedTextKeepsTheEditorAndTheValue)
{
    std::vector<std::string> errors;
    // Parse failures reach the application's exception hook instead of escaping the key handler,
    // and the test counts them.
    ui::Application::instance().set_on_exception(
        [&](const std::exception& e) { errors.push_back(e.what()); });
    InputSimulator::click_at(*grid, cell_point(4, Amount));
    grid->editor()->set_text("abc");
    InputSimulator::press_key(*grid, ui::vk::enter);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(grid->editing());
    EXPECT_EQ(grid->editor()->text(), "abc");
    // Record 4 keeps 4 * 37 % 100 = 48 units, which is 480000.
    EXPECT_EQ(view->data().value(4, Amount).currency_scaled(), (4 * 37 % 100) * 10000);

    // Moving to another row posts first, and is refused with the text.
    InputSimulator::press_key(*grid, ui::vk::down);
    // The down key tries to post first; the post fails again, so the focus stays on row 4.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(grid->focused_row(), 4);
    grid->editor()->set_text("5");
    InputSimulator::press_key(*grid, ui::vk::down);
    EXPECT_FALSE(grid->editing());
    // Once the text parses, the same key posts 5 units (50000) and then moves to row 5.
    EXPECT_EQ(view->data().value(4, Amount).currency_scaled(), 50000);
    EXPECT_EQ(grid->focused_row(), 5);
}

TEST_F(GridControlTest, AnEditWhoseCellMovedIsDropped)
{
    InputSimulator::click_at(*grid, cell_point(5, Name));
    ASSERT_TRUE(grid->editing());
    grid->editor()->set_text("typed");
    // The host deletes a record before it: record 5 is now another one.
    view->data().delete_record(0);
    // Deleting record 0 shifts every later record index, so the grid drops the edit instead of
    // writing into whatever record now sits at index 5.
    EXPECT_FALSE(grid->editing());
    // No record anywhere received the discarded text.
    for (int r = 0; r < view->data().record_count(); ++r)
        EXPECT_NE(view->data().value(r, Name).as_text(), "typed");

    // A value change elsewhere keeps the edit.
    InputSimulator::click_at(*grid, cell_point(5, Name));
    ASSERT_TRUE(grid->editing());
    // Record 9 is not the edited record, so the edit stays open.
    view->data().set_value(9, Name, Value::from_text("other"));
    EXPECT_TRUE(grid->editing());
    grid->editor()->set_text("kept");
    InputSimulator::press_key(*grid, ui::vk::enter);
    // Read through record_at, because the deletion shifted the records under the rows.
    EXPECT_EQ(view->data().value(record_at(5), Name).as_text(), "kept");
}

TEST_F(GridControlTest, KeyboardMovesTheFocus)
{
    InputSimulator::click_at(*grid, cell_point(0, Name));
    // Escape closes the editor the click opened, so the arrow keys move the focus instead of
    // editing.
    InputSimulator::press_key(*grid, ui::vk::escape);
    ASSERT_EQ(grid->focused_row(), 0);

    struct Step {
        std::uint16_t key;
        ui::ShiftState shift;
        int row;
        int item;
    };
    // Page Down and Page Up move one row less than a full visible page.
    const int page = grid->visible_row_count() - 1;
    for (const Step& s : {
             // The steps also cover the edges, where nothing changes: right on Day, left on Name,
             // down on row 29 and up on row 0. Ctrl+End goes to the last row and last column, and
             // Ctrl+Home goes to the first of each.
             Step { ui::vk::down, 0, 1, Name },
             Step { ui::vk::down, 0, 2, Name },
             Step { ui::vk::up, 0, 1, Name },
             Step { ui::vk::right, 0, 1, Amount },
             Step { ui::vk::end, 0, 1, Day },
             Step { ui::vk::right, 0, 1, Day },
             Step { ui::vk::home, 0, 1, Name },
             Step { ui::vk::left, 0, 1, Name },
             Step { ui::vk::next, 0, 1 + page, Name },
             Step { ui::vk::end, ui::ssCtrl, 29, Day },
             Step { ui::vk::down, 0, 29, Day },
             Step { ui::vk::prior, 0, 29 - page, Day },
             Step { ui::vk::home, ui::ssCtrl, 0, Name },
             Step { ui::vk::up, 0, 0, Name },
         }) {
        InputSimulator::press_key(*grid, s.key, s.shift);
        EXPECT_EQ(grid->focused_row(), s.row) << "key " << s.key;
        EXPECT_EQ(view->focused_item_index(), s.item) << "key " << s.key;
        // Selection follows the focus, so after each move exactly one record is selected.
        EXPECT_TRUE(view->is_record_selected(record_at(s.row)));
        EXPECT_EQ(view->selected_record_count(), 1);
        const GridViewInfo& info = grid->view_info();
        // Every move scrolls the focused row into view, including the jumps to row 29 and back.
        EXPECT_TRUE(s.row >= info.top_row() && s.row <= info.last_visible_row()) << "row scrolled into view";
    }
}

TEST_F(GridControlTest, TabCyclesThroughTheCells)
{
    ViewBehaviorOptions options = view->behavior_options();
    options.focus_cell_on_tab = true;
    options.focus_cell_on_cycle = true;
    view->set_behavior_options(options);
    grid->focus_row(0);
    // Visible column 2 is Done, so Tab goes to Day. The next Tab wraps to the next row's first
    // column, and Shift+Tab wraps back.
    grid->focus_visible_column(2);
    InputSimulator::press_key(*grid, ui::vk::tab);
    EXPECT_EQ(view->focused_item_index(), Day);
    InputSimulator::press_key(*grid, ui::vk::tab);
    EXPECT_EQ(grid->focused_row(), 1);
    EXPECT_EQ(view->focused_item_index(), Name);
    InputSimulator::press_key(*grid, ui::vk::tab, ui::ssShift);
    EXPECT_EQ(grid->focused_row(), 0);
    EXPECT_EQ(view->focused_item_index(), Day);
}

TEST_F(GridControlTest, FocusedRecordAndTopRecordEvents)
{
    std::vector<std::pair<int, int>> focus;
    std::vector<int> tops;
    grid->on_focused_record_changed
        = [&](GridControl&, int before, int now) { focus.emplace_back(before, now); };
    grid->on_top_record_changed = [&](GridControl&, int top) { tops.push_back(top); };

    InputSimulator::click_at(*grid, cell_point(1, Name));
    InputSimulator::press_key(*grid, ui::vk::escape);
    InputSimulator::press_key(*grid, ui::vk::down);
    view->set_focused_record_index(5);
    // The first focus reports -1 as the previous record, because nothing was focused before;
    // setting the index on the view fires the same event as the keyboard does.
    EXPECT_EQ(focus, (std::vector<std::pair<int, int>> { { -1, 1 }, { 1, 2 }, { 2, 5 } }));

    // One notch down (-120) scrolls three rows; two notches up (240) would go to -3 and stops at
    // row 0.
    InputSimulator::wheel(*grid, -120);
    EXPECT_EQ(grid->top_row(), 3);
    InputSimulator::wheel(*grid, 240);
    EXPECT_EQ(grid->top_row(), 0);
    // Scrolling past the end stops at the last full page.
    grid->scroll_rows(1000);
    const int last_top = grid->view_info().max_top_row();
    EXPECT_EQ(grid->top_row(), last_top);
    // Each change of the top row is reported once, including the clamped ones.
    EXPECT_EQ(tops, (std::vector<int> { 3, 0, last_top }));

    // The scroll bar's arrows and page areas scroll too.
    const ScrollBarViewInfo& bar = grid->view_info().vertical_scroll_bar();
    ASSERT_TRUE(bar.visible);
    const ui::Point up { (bar.line_up.left + bar.line_up.right) / 2,
        (bar.line_up.top + bar.line_up.bottom) / 2 };
    InputSimulator::click_at(*grid, up);
    // The up arrow scrolls one row.
    EXPECT_EQ(grid->top_row(), last_top - 1);
    // The bar's layout is read again, because the scroll moved the thumb and the page areas.
    const ScrollBarViewInfo& bar2 = grid->view_info().vertical_scroll_bar();
    InputSimulator::click_at(*grid, { bar2.page_up.left + 3, bar2.page_up.top + 2 });
    // A page-up click scrolls by the visible row count and stops at row 0.
    EXPECT_EQ(grid->top_row(), std::max(0, last_top - 1 - grid->visible_row_count()));
}

TEST_F(GridControlTest, ThumbDragAndHorizontalScrolling)
{
    // The bar is copied by value, because the drag re-lays out the grid.
    const ScrollBarViewInfo bar = grid->view_info().vertical_scroll_bar();
    ASSERT_TRUE(bar.enabled);
    const int x = (bar.thumb.left + bar.thumb.right) / 2;
    InputSimulator::mouse_down(*grid, { x, bar.thumb.top + 2 });
    // The drag goes 50 pixels past the down arrow, beyond the track's end, so it stops at the last
    // top row.
    InputSimulator::mouse_move(*grid, { x, bar.line_down.top + 50 });
    InputSimulator::mouse_up(*grid, { x, bar.line_down.top + 50 });
    EXPECT_EQ(grid->top_row(), grid->view_info().max_top_row()) << "dragged to the end";

    // A top row set on the model shows at the next layout.
    view->set_top_row_index(4);
    EXPECT_EQ(grid->top_row(), 4);

    // Wider columns than the grid: End brings the last column into view.
    for (int i = 0; i < view->column_count(); ++i)
        view->column(i).set_width(200);
    grid->focus_row(4);
    grid->focus_visible_column(0);
    EXPECT_EQ(grid->left_pos(), 0);
    InputSimulator::press_key(*grid, ui::vk::end);
    const GridViewInfo& info = grid->view_info();
    EXPECT_GT(grid->left_pos(), 0);
    // After End, Day's right edge is within the scroll area.
    EXPECT_LE(info.column_info(Day)->right, info.scroll_area().right);
    InputSimulator::press_key(*grid, ui::vk::home);
    EXPECT_EQ(grid->left_pos(), 0);
    InputSimulator::wheel(*grid, -120, ui::ssShift);
    // Shift turns the wheel horizontal; one notch down moves 60 pixels.
    EXPECT_EQ(grid->left_pos(), 60);
}

TEST_F(GridControlTest, CellClickAndDoubleClickEvents)
{
    std::vector<std::string> events;
    grid->on_cell_click = [&](GridControl& g, const GridCellEvent& e, bool& handled) {
        events.push_back("click " + std::to_string(e.record_index) + "," + std::to_string(e.item_index)
            + " focused " + std::to_string(g.view()->focused_record_index()));
        // Setting handled stops the grid's default click action.
        handled = true;
    };
    grid->on_cell_dbl_click = [&](GridControl&, const GridCellEvent& e, bool&) {
        events.push_back("dbl " + std::to_string(e.record_index) + "," + std::to_string(e.item_index));
    };
    InputSimulator::click_at(*grid, cell_point(6, Amount));
    // Row 6, Amount would otherwise open its editor at once.
    EXPECT_FALSE(grid->editing()) << "a handled click opens no editor";
    InputSimulator::double_click_at(*grid, cell_point(7, Name));
    // A right click reaches neither hook.
    InputSimulator::click_at(*grid, cell_point(8, Name), ui::MouseButton::right);
    // The focused record already equals the clicked record when the click event fires, so focus
    // moves first. A double click reports its first click, then the double click.
    EXPECT_EQ(events, (std::vector<std::string> { "click 6,1 focused 6", "click 7,0 focused 7", "dbl 7,0" }));

    // A double click on a cell whose editor the first click opened.
    grid->on_cell_click = nullptr;
    events.clear();
    InputSimulator::double_click_at(*grid, cell_point(9, Name));
    // Without a click handler, the first click opens the editor, and the second click still
    // reaches the double-click hook without a click report.
    EXPECT_EQ(events, (std::vector<std::string> { "dbl 9,0" }));
}

TEST_F(GridControlTest, KeyPressHandlerSwallowsOrReplacesKeys)
{
    grid->focus_row(0);
    grid->focus_visible_column(0);
    // Setting key to 0 swallows it; assigning another character replaces it before the grid
    // handles it.
    grid->on_key_press = [](ui::Control&, char32_t& key) {
        if (key == U'x')
            key = 0;
        else if (key == U'a')
            key = U'b';
    };
    InputSimulator::type(*grid, "x");
    EXPECT_FALSE(grid->editing());
    InputSimulator::type(*grid, "a");
    ASSERT_TRUE(grid->editing());
    EXPECT_EQ(grid->editor()->text(), "b");
}

TEST_F(GridControlTest, ContextPopupRequest)
{
    std::vector<ui::Point> asked;
    grid->on_context_popup = [&](ui::Control&, ui::Point p, bool& handled) {
        asked.push_back(p);
        handled = true;
    };
    InputSimulator::click_at(*grid, cell_point(2, Name), ui::MouseButton::right);
    ASSERT_EQ(asked.size(), 1u);
    // The point comes back in the grid's own coordinates, equal to the clicked point.
    EXPECT_EQ(asked[0], cell_point(2, Name));
    EXPECT_EQ(grid->focused_row(), 2) << "a right click focuses the row";
}

TEST_F(GridControlTest, GroupsExpandAndCollapseByClickAndKeys)
{
    // Grouping by Done gives a false group with 20 records and a true group with 10.
    view->column(Done).set_group_index(0);
    form->render();
    DataView& data = view->data_view();
    // The false group is row 0 and the true group is row 1.
    ASSERT_EQ(data.row_count(), 2) << "two collapsed groups";
    const GridHitTest hit = [&] {
        const RowViewInfo* r = grid->view_info().row_info(0);
        return grid->hit_test(
            { (r->expand_button.left + r->expand_button.right) / 2, r->expand_button.top + 4 });
    }();
    ASSERT_TRUE(hit.on_expand_button);
    InputSimulator::click_at(*grid, { hit.expand_button.left + 4, hit.expand_button.top + 4 });
    EXPECT_TRUE(data.is_expanded(0));
    // Expanding row 0 adds its 20 records as rows.
    EXPECT_EQ(data.row_count(), 2 + 20);
    InputSimulator::click_at(*grid, { hit.expand_button.left + 4, hit.expand_button.top + 4 });
    EXPECT_FALSE(data.is_expanded(0));

    grid->focus_row(1);
    InputSimulator::type(*grid, "+");
    EXPECT_TRUE(data.is_expanded(1));
    InputSimulator::type(*grid, "-");
    EXPECT_FALSE(data.is_expanded(1));
    // On a group row, right and Enter expand it, and left collapses it.
    InputSimulator::press_key(*grid, ui::vk::right);
    EXPECT_TRUE(data.is_expanded(1));
    InputSimulator::press_key(*grid, ui::vk::left);
    EXPECT_FALSE(data.is_expanded(1));
    InputSimulator::press_key(*grid, ui::vk::enter);
    EXPECT_TRUE(data.is_expanded(1));
}

TEST_F(GridControlTest, StyleRequestsAndCustomDrawReachTheOwner)
{
    ViewDisplayOptions display = view->display_options();
    display.footer = true;
    display.indicator = true;
    view->set_display_options(display);
    // ",0" formats the Amount sum with thousands separators; the footer hook below expects 1,495.
    view->column(Amount).set_footer_summary(SummaryKind::Sum, ",0");
    std::vector<int> content_items;
    std::vector<int> header_items;
    int indicator_cells = 0;
    std::vector<int> footer_items;
    // Only record 0 is recorded, so the list shows one request per item for a single row.
    grid->on_get_content_style = [&](GridControl&, int record, int item, PaintStyle& style) {
        if (record == 0)
            content_items.push_back(item);
        if (record == 1 && item == Name)
            style.color = ui::clRed;
    };
    grid->on_get_header_style = [&](GridControl&, int item, PaintStyle&) { header_items.push_back(item); };
    grid->on_custom_draw_indicator_cell
        = [&](GridControl&, ui::Canvas& canvas, GridPainter&, const RowViewInfo* row, const ui::Rect& bounds,
              PaintStyle&, bool& done) {
              // row is null for the indicator header; only row cells are counted and filled lime,
              // and done replaces the default painting.
              if (row) {
                  ++indicator_cells;
                  canvas.fill_rect(bounds, ui::clLime);
                  done = true;
              }
          };
    grid->on_custom_draw_footer_cell = [&](GridControl&, ui::Canvas&, GridPainter&, int item, const ui::Rect&,
                                           CellPaintContent& content, bool&) {
        footer_items.push_back(item);
        EXPECT_EQ(content.text, "1,495");
    };
    // Invalidating the whole client area makes every hook run on this render.
    form->invalidate_client(form->client_rect());
    form->render();

    EXPECT_EQ(content_items, (std::vector<int> { Name, Amount, Done, Day }));
    EXPECT_EQ(header_items, (std::vector<int> { Name, Amount, Done, Day }));
    // One indicator cell per laid-out row.
    EXPECT_EQ(indicator_cells, static_cast<int>(grid->view_info().rows().size()));
    // Only the column with a footer summary is drawn as a footer cell.
    EXPECT_EQ(footer_items, (std::vector<int> { Amount }));

    const ui::Picture shot = form->capture();
    const GridViewInfo& info = grid->view_info();
    const ui::Rect cell = info.cell_rect(*info.row_info(1), *info.column_info(Name));
    // The pixel near the cell's bottom-right corner is sampled to avoid the text.
    EXPECT_EQ(shot.pixel(cell.right - 4, cell.bottom - 3), ui::clRed);
    const ui::Rect ind = info.row_info(1)->indicator;
    EXPECT_EQ(shot.pixel(ind.left + 2, ind.top + 2), ui::clLime);
}

} // namespace
} // namespace tavlo::grid
