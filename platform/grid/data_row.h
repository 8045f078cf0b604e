#pragma once

namespace tavlo::grid {

// One row the view shows: a group row or a data row.
struct DataRow {
    // A data row's record; for a group row the first record of its group in
    // view order.
    int record = -1;
    // A group row's grouping level (0 = outermost); a data row's level is the
    // number of grouping levels.
    int level = 0;
    // The group row's group, or the data row's innermost group; -1 when the
    // view is not grouped.
    int group = -1;
    bool is_group = false;
};

} // namespace tavlo::grid
