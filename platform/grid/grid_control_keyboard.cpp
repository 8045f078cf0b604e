/*
 * Routes keyboard input for the grid control. wants_key reports which keys the grid handles
 * itself. key_down cancels a column size or move drag on Escape, or turns keys into focus moves
 * through navigate and apply_move. key_press expands or collapses group rows, toggles check boxes,
 * or opens the in-place editor with the typed character. Each handler lets the base Control see
 * the key first and sets the key to 0 once it is used, so a key the base already zeroed is
 * ignored.
 */
#include "platform/grid/grid_control.h"

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_navigation.h"
#include "platform/text/utf8.h"
#include "platform/ui/form.h"
#include "platform/ui/key.h"

// The grid control: keys.

namespace tavlo::grid {

// --- keyboard

bool GridControl::wants_key(std::uint16_t key, ui::ShiftState) const
{
    // Escape is claimed only while a column size or header move drag is under way; otherwise it
    // falls to the default and is not wanted.
    if (key == ui::vk::escape && (m_sizing.active() || m_moving.dragging()))
        return true;
    switch (key) {
    case ui::vk::up:
    case ui::vk::down:
    case ui::vk::left:
    case ui::vk::right:
    case ui::vk::prior:
    case ui::vk::next:
    case ui::vk::home:
    case ui::vk::end:
    case ui::vk::enter:
        return true;
    case ui::vk::tab:
        // Tab is taken only when the view's behavior options ask for cell focus on Tab; without a
        // view it is not.
        return m_view && m_view->behavior_options().focus_cell_on_tab;
    default:
        return false;
    }
}

void GridControl::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    ui::Control::key_down(key, shift);
    // An active size drag takes Escape before a move drag; setting key to 0 marks it consumed.
    if (key == ui::vk::escape && m_sizing.active()) {
        m_sizing.cancel();
        key = 0;
        return;
    }
    if (key == ui::vk::escape && m_moving.dragging()) {
        // The release that follows is no click either.
        m_moving.cancel();
        // Clearing the pressed column stops the later mouse_up from matching the release against a
        // header and calling header_click.
        m_pressed_column = -1;
        invalidate();
        key = 0;
        return;
    }
    // A key zeroed by the base handler, or a grid without a view, ends here.
    if (key == 0 || !m_view)
        return;
    const KeyPosition at = key_position();
    const KeyMove move = navigate(key, shift, at);
    if (!move.handled)
        return;
    // The focused item before the move lets the Tab test below tell whether apply_move changed
    // anything.
    const int before_item = m_view->focused_item_index();
    apply_move(move, at);
    // At the end of the cells Tab takes the focus out of the grid.
    if (move.leave_when_unmoved && m_view->focused_item_index() == before_item && focused_row() == at.row
        && form())
        form()->select_next(!(shift & ui::ssShift));
    // Every handled move consumes the key, whether or not the focus left the grid.
    key = 0;
}

void GridControl::key_press(char32_t& key)
{
    ui::Control::key_press(key);
    if (key == 0 || !m_view)
        return;
    DataView& data = m_view->data_view();
    const int row = focused_row();
    // A negative or out-of-range focused row ends here without effect.
    if (row < 0 || row >= data.row_count())
        return;
    if (data.row(row).is_group) {
        // On a group row only '+' on a collapsed group or '-' on an expanded one toggles it; any
        // other character is dropped without opening an editor.
        if ((key == U'+' && !data.is_expanded(row)) || (key == U'-' && data.is_expanded(row)))
            toggle_expanded(row);
        return;
    }
    const int item = m_view->focused_item_index();
    if (!can_edit(item))
        return;
    const BandedColumn& column = m_view->column(item);
    const EditProperties* props = column.properties();
    // Check box columns never open the text editor: only Space toggles the check.
    if (props && props->kind() == EditorKind::CheckBox) {
        if (key == U' ')
            toggle_check(data.row(row).record, item);
        return;
    }
    // Control characters below 32 and DEL (127) do not start an edit, nor do columns not edited as
    // text.
    if (key < 32 || key == 127 || !m_edit.text_editable(column))
        return;
    // The typed character, encoded as UTF-8, becomes the box's text; the key is consumed only if
    // the editor actually opened.
    if (show_editor(text::utf8_encode(key), true))
        key = 0;
}

void GridControl::focus_changed(bool gained)
{
    ui::Control::focus_changed(gained);
    // Repaints so the drawing follows the gain or loss of focus.
    invalidate();
}

} // namespace tavlo::grid
