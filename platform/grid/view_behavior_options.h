#pragma once

namespace tavlo::grid {

// How the focus moves and what headers offer.
struct ViewBehaviorOptions {
    // Tab moves the focus to the next cell instead of out of the grid.
    bool focus_cell_on_tab = false;
    // At the end of a row the focus wraps to the next row's first cell.
    bool focus_cell_on_cycle = false;
    bool go_to_next_cell_on_enter = false;
    bool incremental_search = false;
    // Column headers show a filter drop-down button.
    bool header_filter_buttons = true;
    // The user may size columns and bands by dragging their headers' edges
    // (each column and band also has its own switch).
    bool column_sizing = true;
    bool band_sizing = true;
    // The user may drag column headers to other places (each column has its
    // own switch too).
    bool column_moving = true;

    bool operator==(const ViewBehaviorOptions&) const = default;
};

} // namespace tavlo::grid
