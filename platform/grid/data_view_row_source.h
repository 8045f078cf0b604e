#pragma once

#include "platform/grid/view_row_source.h"

namespace tavlo::grid {

class DataView;

// The rows of a data view for the view info.
class DataViewRowSource final : public ViewRowSource {
public:
    // The view is borrowed and must outlive the source.
    explicit DataViewRowSource(const DataView& view)
        : m_view(view)
    { }

    int row_count() const override;
    ViewRow row(int row_index) const override;
    int grouping_level_count() const override;

private:
    const DataView& m_view;
};

} // namespace tavlo::grid
