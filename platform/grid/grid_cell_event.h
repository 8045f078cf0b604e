#pragma once

#include "platform/ui/shift_state.h"

namespace tavlo::grid {

// A click or double click on a data cell.
struct GridCellEvent {
    // The clicked cell's record and column (item index); the grid has
    // focused that record already.
    int record_index = -1;
    int item_index = -1;
    ui::MouseButton button = ui::MouseButton::left;
    ui::ShiftState shift = 0;
};

} // namespace tavlo::grid
