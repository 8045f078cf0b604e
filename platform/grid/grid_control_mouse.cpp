/*
 * Handles mouse input for the grid control. mouse_down hit-tests the point and posts any open edit
 * the press is not on. It saves the press in m_down_hit and m_pressed_column, then starts a scroll
 * bar, sizing or header move drag, or moves the focus. mouse_move drives whichever drag is under
 * way, and mouse_up or capture_lost ends it. A header or cell click counts only when the release
 * lands on the same header or cell as the press, and a finished drag never counts as a click. The
 * wheel scrolls rows, or sideways with Shift, and dbl_click acts on the hit saved by the first
 * press.
 */
#include "platform/grid/grid_control.h"

#include "platform/grid/banded_table_view.h"

// The grid control: mouse buttons, moves and the wheel.

namespace tavlo::grid {

// --- mouse

void GridControl::mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    // The owner looks first (header check boxes, its own sort cycle).
    ui::Control::mouse_down(button, shift, p);
    // For the second press of a double click, clearing the saved hit keeps mouse_up from matching
    // it as a cell click.
    if (shift & ui::ssDouble) {
        // dbl_click() has answered this press; its release is no click.
        m_down_hit = GridHitTest {};
        return;
    }
    if (!m_view)
        return;
    GridHitTest hit = hit_test(p);
    const bool on_edited_cell = m_edit.active() && hit.kind == GridHitKind::DataCell
        && hit.record == m_edit.record() && hit.column == m_edit.item();
    // A press anywhere but the edited cell or a scroll bar posts the edit first; when posting
    // fails (the text was refused) the press is dropped and the editor stays.
    if (m_edit.active() && !on_edited_cell && hit.kind != GridHitKind::ScrollBar && !post_editor())
        return;
    // Hit-tested again because posting and closing the editor may have changed what the first test
    // saw.
    hit = hit_test(p);
    m_down_hit = hit;
    // Whether the press fell on the already focused cell is noted before the focus moves below.
    m_down_on_focused_cell = hit.kind == GridHitKind::DataCell && hit.row == focused_row()
        && hit.column == m_view->focused_item_index();
    switch (hit.kind) {
    case GridHitKind::ScrollBar:
        if (button == ui::MouseButton::left)
            scroll_bar_press(hit, p);
        break;
    case GridHitKind::ColumnHeaderEdge:
    case GridHitKind::BandHeaderEdge:
        if (button == ui::MouseButton::left)
            m_sizing.begin(*m_view, m_info, hit, p.x);
        break;
    case GridHitKind::ColumnHeader:
        if (button == ui::MouseButton::left) {
            m_pressed_column = hit.column;
            // The press only arms a move; mouse_move decides whether it becomes a drag, and
            // mouse_up treats it as a header click if it did not.
            m_moving.press(*m_view, m_info, hit, p);
            invalidate();
        }
        break;
    case GridHitKind::GroupRow:
        // A left press on the expand button focuses and toggles the group; other presses only
        // focus it.
        if (button == ui::MouseButton::left && hit.on_expand_button) {
            focus_row(hit.row);
            toggle_expanded(hit.row);
        } else {
            // Presses other than the left button pass an empty shift state to focus_row.
            focus_row(hit.row, button == ui::MouseButton::left ? shift : 0);
        }
        break;
    case GridHitKind::DataCell:
        if (button == ui::MouseButton::right && m_view->is_record_selected(hit.record)) {
            // A right click keeps a multiple selection for a context menu.
            m_view->set_focused_row_index(hit.row);
        } else {
            focus_row(hit.row, button == ui::MouseButton::left ? shift : 0);
        }
        // Only columns with the focusing option move the focused column; the count check keeps
        // column() in range.
        if (m_view->column_count() > hit.column && m_view->column(hit.column).options().focusing) {
            ensure_info();
            // When the column has no view info the focused column stays as it was.
            if (const ColumnViewInfo* column = m_info.column_info(hit.column))
                focus_visible_column(column->visible_index);
        }
        break;
    case GridHitKind::IndicatorCell:
        // Indicator cells pass the shift state for any button.
        focus_row(hit.row, shift);
        break;
    default:
        break;
    }
}

void GridControl::mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_up(button, shift, p);
    // A size drag ends only on the left button's release; any other release leaves it running but
    // is still swallowed here.
    if (m_sizing.active()) {
        // A drag is no click: nothing sorts.
        if (button == ui::MouseButton::left)
            m_sizing.end();
        if (m_view)
            update_cursor(hit_test(p));
        return;
    }
    // release returning true means the press became a drag; otherwise the release goes on to the
    // click handling below.
    if (m_moving.armed() && button == ui::MouseButton::left && m_view && m_moving.release(*m_view)) {
        // A drag is no click: nothing sorts.
        m_pressed_column = -1;
        invalidate();
        return;
    }
    // Pressed scroll bar parts and headers are drawn pressed, so their release needs a repaint.
    const bool was_pressed = m_pressed_part != ScrollBarPart::None || m_pressed_column >= 0;
    m_thumb_drag = false;
    m_pressed_part = ScrollBarPart::None;
    // The pressed column is kept aside before it is cleared, for the header click test below.
    const int pressed_column = m_pressed_column;
    m_pressed_column = -1;
    if (was_pressed)
        invalidate();
    if (!m_view || button != ui::MouseButton::left)
        return;
    const GridHitTest hit = hit_test(p);
    // A header click needs press and release on the same header: pressing column 2 and releasing
    // on column 3 does nothing.
    if (hit.kind == GridHitKind::ColumnHeader && hit.column == pressed_column) {
        header_click(hit.column, shift);
    } else if (hit.kind == GridHitKind::DataCell && m_down_hit.kind == GridHitKind::DataCell
        && hit.record == m_down_hit.record && hit.column == m_down_hit.column) {
        // A cell click needs the press and release on the same record and column.
        cell_click(hit, button, shift);
    }
}

void GridControl::capture_lost()
{
    // When the capture is taken away every drag and press is dropped without a click, resetting
    // the same state mouse_up would.
    m_sizing.cancel();
    m_moving.cancel();
    set_cursor(ui::Cursor::standard);
    const bool was_pressed = m_pressed_part != ScrollBarPart::None || m_pressed_column >= 0;
    m_thumb_drag = false;
    m_pressed_part = ScrollBarPart::None;
    m_pressed_column = -1;
    // Clearing the saved hit keeps a later mouse_up or dbl_click from acting on this press.
    m_down_hit = GridHitTest {};
    if (was_pressed)
        invalidate();
}

void GridControl::mouse_move(ui::ShiftState shift, ui::Point p)
{
    ui::Control::mouse_move(shift, p);
    if (!m_view)
        return;
    ensure_info();
    // The grab offset keeps the spot where the thumb was seized under the pointer: a track
    // starting at 17, the pointer at 100 and a grab of 8 give an offset of 75, which the bar turns
    // into a position.
    if (m_thumb_drag) {
        const ScrollBarViewInfo& bar
            = m_thumb_vertical ? m_info.vertical_scroll_bar() : m_info.horizontal_scroll_bar();
        // The track starts after the line-up button: at its bottom for a vertical bar, at its
        // right for a horizontal one.
        const int track_start = m_thumb_vertical ? bar.line_up.bottom : bar.line_up.right;
        const int offset = (m_thumb_vertical ? p.y : p.x) - track_start - m_thumb_grab;
        const int position = bar.position_at_thumb_offset(offset);
        if (m_thumb_vertical)
            set_top_row(position);
        else
            set_left_pos(position);
        return;
    }
    if (m_sizing.active()) {
        m_sizing.move(p.x);
        return;
    }
    // An armed header press may turn into a drag here; while it is dragging, hover tracking is
    // skipped.
    if (m_moving.armed()) {
        if (m_moving.move(m_info, p))
            invalidate();
        if (m_moving.dragging())
            return;
    }
    // Hover: the cursor follows header edges, and the hot scroll bar part is repainted only when
    // it or its bar changes.
    const GridHitTest hit = GridHitTest::at(m_info, p);
    update_cursor(hit);
    const ScrollBarPart hot = hit.kind == GridHitKind::ScrollBar ? hit.scroll_bar_part : ScrollBarPart::None;
    if (hot != m_hot_part || hit.vertical != m_hot_vertical) {
        m_hot_part = hot;
        m_hot_vertical = hit.vertical;
        invalidate();
    }
}

void GridControl::update_cursor(const GridHitTest& hit)
{
    const bool edge = m_sizing.active() || hit.kind == GridHitKind::ColumnHeaderEdge
        || hit.kind == GridHitKind::BandHeaderEdge;
    const ui::Cursor wanted = edge ? ui::Cursor::size_we : ui::Cursor::standard;
    // An unchanged cursor is left alone, so moves do not reset it each time.
    if (cursor() == wanted)
        return;
    set_cursor(wanted);
}

void GridControl::mouse_leave()
{
    // During a size drag the sizing cursor stays after the pointer leaves the grid.
    if (!m_sizing.active())
        set_cursor(ui::Cursor::standard);
    if (m_hot_part != ScrollBarPart::None) {
        m_hot_part = ScrollBarPart::None;
        invalidate();
    }
}

bool GridControl::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    // The base handler may use the wheel first; true means it was used.
    if (ui::Control::mouse_wheel(shift, delta, p))
        return true;
    if (!m_view)
        return false;
    // Whole notches, at least one: a delta of two notches gives 2, and any delta smaller than a
    // notch counts as one notch by its sign.
    const int notches = delta / wheel_delta != 0 ? delta / wheel_delta : (delta > 0 ? 1 : -1);
    // Shift scrolls sideways by wheel_lines times horizontal_line per notch; positive notches
    // lower both the left position and the top row.
    if (shift & ui::ssShift)
        set_left_pos(m_left_pos - notches * wheel_lines * horizontal_line);
    else
        scroll_rows(-notches * wheel_lines);
    return true;
}

void GridControl::dbl_click()
{
    ui::Control::dbl_click();
    if (!m_view)
        return;
    // The first click's press is where the double click happened.
    const GridHitTest& hit = m_down_hit;
    // A double click on a header edge best-fits that column and on a data cell goes to
    // cell_dbl_click. On a group row it toggles, except on the expand button, which the first
    // press already toggled.
    if (hit.kind == GridHitKind::ColumnHeaderEdge)
        best_fit(hit.column);
    else if (hit.kind == GridHitKind::DataCell)
        cell_dbl_click(hit.record, hit.column);
    else if (hit.kind == GridHitKind::GroupRow && !hit.on_expand_button)
        toggle_expanded(hit.row);
}

} // namespace tavlo::grid
