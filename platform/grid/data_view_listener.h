#pragma once

namespace tavlo::grid {

class DataView;

// Hears that the rows, groups or summaries of a data view may have changed
// (data, filter, sorting, grouping, summaries or expanded state): once per
// change, or once at the end of an update bracket.
class DataViewListener {
public:
    virtual void view_changed(DataView& view) = 0;

protected:
    ~DataViewListener() = default;
};

} // namespace tavlo::grid
