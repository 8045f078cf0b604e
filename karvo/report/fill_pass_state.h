#pragma once
// What the report object remembers while the engine asks it for grid values
// row by row: reset before every preparation, so each preparation starts
// from the grid's first row.

#include <utility>
#include <vector>

namespace tavlo::karvo {

struct FillPassState {
    // The view row whose group-row bookkeeping has been done.
    int last_row_seen = -1;
    // Leading group rows skipped before the first data row.
    int skip_count = 0;
    // True once a data row has been reached in this pass.
    bool group_row_flag = false;
    // Noted group rows: (group level, row position in the view).
    std::vector<std::pair<int, int>> group_rows;
    // The view row of the last data row printed; with several grouping
    // levels the group rows after it close its groups, innermost first.
    int last_data_row = -1;

    void reset() { *this = FillPassState(); }
};

} // namespace tavlo::karvo
