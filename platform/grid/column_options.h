#pragma once

namespace tavlo::grid {

// What the user may do with a column.
struct ColumnOptions {
    // Cells can be edited.
    bool editing = true;
    // The column can be filtered (search filters, header filter button).
    bool filtering = true;
    // The column can be dragged to the group-by box.
    bool grouping = true;
    // A header click sorts by the column.
    bool sorting = true;
    // The header can be dragged to another place.
    bool moving = true;
    // The user may change the width.
    bool horz_sizing = true;
    // The user may change the height (line count).
    bool vert_sizing = true;
    // Equal adjacent cells show as one.
    bool cell_merging = false;
    // Typing in a cell searches the column.
    bool incremental_search = true;
    // Cells of the column can take the focus.
    bool focusing = true;

    bool operator==(const ColumnOptions&) const = default;
};

} // namespace tavlo::grid
