#pragma once

#include "platform/grid/view_row.h"

namespace tavlo::grid {

// The rows of a view, read one at a time: the view info only asks for the
// rows around the ones it shows, so its cost never depends on row_count().
class ViewRowSource {
public:
    virtual ~ViewRowSource() = default;
    virtual int row_count() const = 0;
    virtual ViewRow row(int row_index) const = 0;
    virtual int grouping_level_count() const = 0;
};

} // namespace tavlo::grid
