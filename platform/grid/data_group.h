#pragma once

namespace tavlo::grid {

// One group of the grouped view. Groups are numbered in the order their group
// rows would show with every group expanded (a group, then its subgroups).
struct DataGroup {
    int level = 0;
    // The enclosing group, -1 at level 0.
    int parent = -1;
    // The group's records are the view-ordered records [begin, end).
    int begin = 0;
    int end = 0;
    // The first group number after this group's subgroups.
    int subtree_end = 0;
    // Its group row, -1 while an enclosing group is collapsed.
    int row = -1;
    bool expanded = false;
    // The first record of the group in view order; its value names the group.
    int first_record = -1;
};

} // namespace tavlo::grid
