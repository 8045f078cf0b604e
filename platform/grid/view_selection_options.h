#pragma once

namespace tavlo::grid {

// How records and cells are selected and shown as selected.
struct ViewSelectionOptions {
    // Several records can be selected (Ctrl and Shift clicks).
    bool multi_select = false;
    // A click selects the whole record instead of only the cell.
    bool invert_select = true;
    // No focus rectangle around the focused cell.
    bool hide_focus_rect = true;
    // The selection is not highlighted while the grid has no focus.
    bool hide_selection = false;
    // Single cells can be focused (otherwise only records).
    bool cell_select = true;

    bool operator==(const ViewSelectionOptions&) const = default;
};

} // namespace tavlo::grid
