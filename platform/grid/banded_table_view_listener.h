#pragma once

namespace tavlo::grid {

class BandedTableView;

// Hears that a banded table view's layout changed: bands, columns, options,
// styles, editor settings, focus or selection. Once per change, or once at
// the end of an update bracket. Changes of the rows themselves (data,
// filter, sorting, grouping) come from the view's DataView.
class BandedTableViewListener {
public:
    virtual void view_layout_changed(BandedTableView& view) = 0;

protected:
    ~BandedTableViewListener() = default;
};

} // namespace tavlo::grid
