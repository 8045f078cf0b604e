/*
 * Moves the focused row and column and the record selection, turns the results of key navigation
 * into those moves, and passes editing calls on to the GridEditing member. A row change posts any
 * open editor, sets the view's focus and selection inside one update, caches the new row, scrolls
 * it into view and reports the focus change. key_position collects the focus and the behaviour
 * options into a KeyPosition for the navigation code, and apply_move carries out the KeyMove it
 * returns. Toggling a check box writes the toggled value to the data and raises
 * on_edit_value_changed.
 */
#include "platform/grid/grid_control.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_inplace_edit.h"
#include "platform/grid/grid_navigation.h"

// The grid control: the focused cell, the selection and editing.

namespace tavlo::grid {

// --- focus and selection

int GridControl::focused_row()
{
    if (!m_view)
        return -1;
    // The view's lookup can walk the records, so its answer is cached until a change notice clears
    // it.
    if (!m_focused_row_valid) {
        m_focused_row = m_view->focused_row_index();
        m_focused_row_valid = true;
    }
    return m_focused_row;
}

void GridControl::make_row_visible(int row)
{
    ensure_info();
    // A row above the top becomes the top row. A row below the last visible row gets a top chosen
    // so that it shows as the last row. A row already in view does not scroll.
    if (row < m_info.top_row())
        set_top_row(row);
    else if (row > m_info.last_visible_row())
        set_top_row(m_info.top_row_for_bottom(*m_input->input().rows, row));
}

void GridControl::select_for_focus(int row, ui::ShiftState shift)
{
    DataView& data = m_view->data_view();
    const DataRow r = data.row(row);
    const bool multi = m_view->selection_options().multi_select;
    // With multi-select, Ctrl flips one record's selection and keeps the others. On a group row it
    // only moves the anchor.
    if (multi && (shift & ui::ssCtrl)) {
        if (!r.is_group)
            m_view->select_record(r.record, !m_view->is_record_selected(r.record));
        m_anchor_row = row;
        return;
    }
    // Every other case starts from an empty selection.
    m_view->clear_record_selection();
    // Shift selects the records of every data row between the anchor and the target, inclusive:
    // anchor 7 and row 3 select rows 3 to 7, skipping group rows. The anchor stays put so further
    // Shift moves extend from it, and an anchor past the current row count is ignored.
    if (multi && (shift & ui::ssShift) && m_anchor_row >= 0 && m_anchor_row < data.row_count()) {
        const int from = std::min(m_anchor_row, row);
        const int to = std::max(m_anchor_row, row);
        for (int i = from; i <= to; ++i) {
            const DataRow each = data.row(i);
            if (!each.is_group)
                m_view->select_record(each.record);
        }
        return;
    }
    // Otherwise only this record is selected and the row becomes the anchor; a group row selects
    // nothing.
    if (!r.is_group)
        m_view->select_record(r.record);
    m_anchor_row = row;
}

void GridControl::focus_row(int row, ui::ShiftState shift)
{
    if (!m_view)
        return;
    DataView& data = m_view->data_view();
    const int count = data.row_count();
    // With no rows, nothing can take the focus.
    if (count == 0)
        return;
    // Clamped into the rows: -1 gives 0, and a row past the end gives the last row.
    row = std::clamp(row, 0, count - 1);
    // The editor is posted only when the row actually changes; a refused text keeps the focus
    // where it was.
    if (m_edit.active() && row != focused_row() && !post_editor())
        return;
    m_view->begin_update();
    m_view->set_focused_row_index(row);
    select_for_focus(row, shift);
    m_view->end_update();
    // The row was just set, so the cache can be filled without asking the view.
    m_focused_row = row;
    m_focused_row_valid = true;
    make_row_visible(row);
    report_changes();
    invalidate();
}

void GridControl::focus_visible_column(int position)
{
    if (!m_view)
        return;
    ensure_info();
    const ColumnViewInfo* column = m_info.visible_column(position);
    // The editor is posted when the focus leaves its column or no column gets the focus.
    if (m_edit.active() && (!column || column->column != m_edit.item()) && !post_editor())
        return;
    m_view->set_focused_item_index(column ? column->column : -1);
    if (!column)
        return;
    // Scroll a column of the scrolling bands into view.
    const ui::Rect& area = m_info.scroll_area();
    // Columns of fixed bands never scroll sideways.
    if (column->fixed == BandFixedKind::None) {
        if (column->left < area.left)
            set_left_pos(m_left_pos - (area.left - column->left));
        else if (column->right > area.right)
            set_left_pos(m_left_pos + std::min(column->right - area.right, column->left - area.left));
    }
}

KeyPosition GridControl::key_position()
{
    ensure_info();
    KeyPosition at;
    const DataView& data = m_view->data_view();
    at.row = focused_row();
    const ColumnViewInfo* column = m_info.column_info(m_view->focused_item_index());
    // -1 when the focused item has no column in the layout.
    at.column = column ? column->visible_index : -1;
    at.row_count = data.row_count();
    at.column_count = static_cast<int>(m_info.columns().size());
    at.visible_rows = m_info.visible_row_count();
    at.on_group = at.row >= 0 && at.row < at.row_count && data.row(at.row).is_group;
    at.expanded = at.on_group && data.is_expanded(at.row);
    at.cell_select = m_view->selection_options().cell_select;
    at.focus_cell_on_tab = m_view->behavior_options().focus_cell_on_tab;
    at.focus_cell_on_cycle = m_view->behavior_options().focus_cell_on_cycle;
    at.go_to_next_cell_on_enter = m_view->behavior_options().go_to_next_cell_on_enter;
    return at;
}

void GridControl::apply_move(const KeyMove& move, const KeyPosition& at)
{
    // The row moves first, then the column. Expanding uses at.row, the row from before the move.
    // The editor opens on the new focus.
    if (move.row != KeyMove::keep)
        focus_row(move.row, move.row_shift);
    if (move.column != KeyMove::keep)
        focus_visible_column(move.column);
    if (move.toggle_expanded)
        toggle_expanded(at.row);
    if (move.show_editor)
        show_editor();
}

void GridControl::move_focus_column(int delta, bool cycle)
{
    const KeyPosition at = key_position();
    apply_move(move_column(at, delta, cycle), at);
}

void GridControl::toggle_expanded(int row)
{
    if (!m_view)
        return;
    DataView& data = m_view->data_view();
    // Only group rows expand or collapse.
    if (row < 0 || row >= data.row_count() || !data.row(row).is_group)
        return;
    if (m_edit.active() && !post_editor())
        return;
    data.set_expanded(row, !data.is_expanded(row));
}

// --- editing

bool GridControl::can_edit(int item_index) const
{
    return m_edit.can_edit(item_index);
}

bool GridControl::show_editor(std::string_view initial_text, bool replace)
{
    return m_edit.show(initial_text, replace);
}

bool GridControl::post_editor()
{
    return m_edit.post();
}

void GridControl::cancel_editor()
{
    m_edit.cancel();
}

void GridControl::toggle_check(int record_index, int item_index)
{
    const BandedColumn& column = m_view->column(item_index);
    const EditProperties* props = column.properties();
    if (!props)
        return;
    // No value means the current one cannot be toggled; then nothing changes and no event is
    // raised.
    const std::optional<Value> next = props->toggled(m_view->data().value(record_index, item_index));
    if (!next)
        return;
    m_view->data().set_value(record_index, item_index, *next);
    if (on_edit_value_changed)
        guard([&] { on_edit_value_changed(*this, record_index, item_index); });
}

} // namespace tavlo::grid
