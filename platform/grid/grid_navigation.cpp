#include "platform/grid/grid_navigation.h"

#include <algorithm>

#include "platform/ui/key.h"

namespace tavlo::grid {

namespace {

constexpr std::uint16_t vk_f2 = 0x71;

KeyMove handled()
{
    KeyMove move;
    move.handled = true;
    return move;
}

KeyMove move_rows(const KeyPosition& at, int delta, ui::ShiftState shift)
{
    KeyMove move = handled();
    if (at.row_count == 0)
        return move;
    const int target = at.row < 0 ? 0 : at.row + delta;
    move.row = std::clamp(target, 0, at.row_count - 1);
    move.row_shift = shift;
    return move;
}

KeyMove toggle()
{
    KeyMove move = handled();
    move.toggle_expanded = true;
    return move;
}

} // namespace

KeyMove move_column(const KeyPosition& at, int delta, bool cycle)
{
    KeyMove move = handled();
    const int count = at.column_count;
    if (count == 0)
        return move;
    int position = at.column >= 0 ? at.column + delta : (delta > 0 ? 0 : count - 1);
    if (position < 0 || position >= count) {
        if (!cycle)
            return move;
        const int row = at.row + (position < 0 ? -1 : 1);
        if (row < 0 || row >= at.row_count)
            return move;
        move.row = row;
        position = position < 0 ? count - 1 : 0;
    }
    move.column = position;
    return move;
}

KeyMove navigate(std::uint16_t key, ui::ShiftState shift, const KeyPosition& at)
{
    const bool ctrl = (shift & ui::ssCtrl) != 0;
    const ui::ShiftState select_shift = shift & ui::ssShift;
    // A page key moves by the rows in view less one, so a row stays in sight.
    const int page = std::max(1, at.visible_rows - 1);
    switch (key) {
    case ui::vk::up:
        return move_rows(at, -1, select_shift);
    case ui::vk::down:
        return move_rows(at, 1, select_shift);
    case ui::vk::prior:
        return move_rows(at, -page, select_shift);
    case ui::vk::next:
        return move_rows(at, page, select_shift);
    case ui::vk::home:
    case ui::vk::end: {
        // Row selection: Home and End go to the first or last row and cell,
        // with Ctrl to the row alone; cell selection: to the first or last
        // cell of the row, with Ctrl to the first or last row as well.
        KeyMove move = handled();
        const bool home = key == ui::vk::home;
        if (ctrl || !at.cell_select) {
            move.row = home ? 0 : at.row_count - 1;
            move.row_shift = select_shift;
        }
        if (!ctrl || at.cell_select)
            move.column = home ? 0 : at.column_count - 1;
        return move;
    }
    case ui::vk::left:
        return at.on_group && at.expanded ? toggle() : move_column(at, -1, false);
    case ui::vk::right:
        return at.on_group && !at.expanded ? toggle() : move_column(at, 1, false);
    case ui::vk::tab: {
        if (!at.focus_cell_on_tab)
            return {};
        KeyMove move = move_column(at, (shift & ui::ssShift) ? -1 : 1, at.focus_cell_on_cycle);
        move.leave_when_unmoved = true;
        return move;
    }
    case ui::vk::enter:
        if (at.on_group)
            return toggle();
        if (at.go_to_next_cell_on_enter)
            return move_column(at, 1, true);
        [[fallthrough]];
    case vk_f2: {
        KeyMove move = handled();
        move.show_editor = true;
        return move;
    }
    default:
        // Numeric keypad plus and minus expand and collapse groups with the
        // character they type.
        return {};
    }
}

} // namespace tavlo::grid
