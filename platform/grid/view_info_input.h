#pragma once

#include <span>

#include "platform/grid/view_info_band.h"
#include "platform/grid/view_info_column.h"
#include "platform/grid/view_info_options.h"
#include "platform/grid/view_row_source.h"

namespace tavlo::grid {

// Everything the view info is a function of. The spans and the row source
// are borrowed for the calculation only.
struct ViewInfoInput {
    std::span<const ViewInfoBand> bands;
    std::span<const ViewInfoColumn> columns;
    ViewInfoOptions options;
    const ViewRowSource* rows = nullptr;
};

} // namespace tavlo::grid
