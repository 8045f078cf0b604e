#pragma once

#include <string>

#include "platform/grid/data_controller.h"
#include "platform/grid/summary_kind.h"

namespace tavlo::grid {

// A footer or group-footer summary of one item. The format is the display
// format the view applies to the result; the data layer only keeps it.
struct SummaryItem {
    ItemId item = 0;
    SummaryKind kind = SummaryKind::None;
    std::string format;
};

} // namespace tavlo::grid
