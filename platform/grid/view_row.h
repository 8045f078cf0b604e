#pragma once

namespace tavlo::grid {

// What the view info needs to know of one row of the view.
struct ViewRow {
    bool group = false;
    // A group row's level (0 = outermost); a data row's level is the number
    // of grouping levels.
    int level = 0;
    // Whether a group row shows its rows.
    bool expanded = false;
    // A data row's record; a group row's first record.
    int record = -1;
};

} // namespace tavlo::grid
