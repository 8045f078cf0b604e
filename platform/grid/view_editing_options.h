#pragma once

namespace tavlo::grid {

// What the user may change in the data.
struct ViewEditingOptions {
    bool editing = true;
    bool inserting = true;
    bool deleting = true;
    bool appending = false;
    // An editor opens as soon as a cell is clicked.
    bool immediate_editor = true;

    bool operator==(const ViewEditingOptions&) const = default;
};

} // namespace tavlo::grid
