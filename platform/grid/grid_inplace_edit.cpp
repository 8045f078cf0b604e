/*
 * Forwards the in-cell text box's keys, double-clicks and focus loss to its GridEditing. wants_key
 * claims Enter, Escape, Tab and the page keys so that they reach key_down, where GridEditing may
 * take them before the editor does.
 */
#include "platform/grid/grid_inplace_edit.h"

#include "platform/grid/grid_editing.h"
#include "platform/ui/key.h"

namespace tavlo::grid {

GridInplaceEdit::GridInplaceEdit(GridEditing& editing)
    : m_editing(editing)
{ }

bool GridInplaceEdit::wants_key(std::uint16_t key, ui::ShiftState shift) const
{
    switch (key) {
    case ui::vk::enter:
    case ui::vk::escape:
    case ui::vk::tab:
    case ui::vk::prior:
    case ui::vk::next:
        return true;
    default:
        return ui::Edit::wants_key(key, shift);
    }
}

void GridInplaceEdit::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    if (m_editing.editor_key(key, shift)) {
        // A key that GridEditing took is zeroed for the caller and never reaches the base editor.
        key = 0;
        return;
    }
    ui::Edit::key_down(key, shift);
}

void GridInplaceEdit::dbl_click()
{
    ui::Edit::dbl_click();
    m_editing.editor_dbl_click();
}

void GridInplaceEdit::focus_changed(bool gained)
{
    ui::Edit::focus_changed(gained);
    if (!gained)
        m_editing.editor_lost_focus();
}

} // namespace tavlo::grid
