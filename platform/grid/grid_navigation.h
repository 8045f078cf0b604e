#pragma once

#include <cstdint>

#include "platform/ui/shift_state.h"

namespace tavlo::grid {

// Where a grid's focus is and what its view allows, in plain values, so what
// a key does can be worked out (and tested) without a grid.
struct KeyPosition {
    int row = -1; // the focused row; -1: none
    int column = -1; // visible position of the focused column; -1: none or hidden
    int row_count = 0;
    int column_count = 0; // visible columns
    int visible_rows = 0; // rows wholly shown
    bool on_group = false; // the focused row is a group row
    bool expanded = false; // that group row is expanded
    bool cell_select = false;
    bool focus_cell_on_tab = false;
    bool focus_cell_on_cycle = false;
    bool go_to_next_cell_on_enter = false;
};

// What a key does: the row and the visible column position to focus, in
// that order (`keep` leaves either as it is), and what else follows.
struct KeyMove {
    static constexpr int keep = -2;

    bool handled = false; // the grid takes the key
    int row = keep;
    ui::ShiftState row_shift = 0; // how focusing the row selects
    int column = keep; // -1 focuses no column
    bool toggle_expanded = false; // of the focused row
    bool show_editor = false;
    // Tab: when the focus does not move, it leaves the grid (backwards with Shift).
    bool leave_when_unmoved = false;
};

// The move of a key pressed at a position.
KeyMove navigate(std::uint16_t key, ui::ShiftState shift, const KeyPosition& at);

// A move of the focused column by `delta` visible positions; with `cycle`
// it wraps to the next or previous row, otherwise it stops at the ends.
KeyMove move_column(const KeyPosition& at, int delta, bool cycle);

} // namespace tavlo::grid
