#pragma once

namespace tavlo::grid {

// What layout storage writes and how it reads.
struct LayoutOptions {
    // Write and read the filter conditions.
    bool filter = true;
    // Write and read footer and group footer summaries.
    bool summaries = true;
    // Reading: bands and columns the layout names but the view lacks are made.
    bool create_children = true;
    // Reading: bands and columns of the view the layout does not name are deleted.
    bool delete_children = false;
};

} // namespace tavlo::grid
