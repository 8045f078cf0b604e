#pragma once

#include "platform/ui/color.h"

namespace tavlo::grid {

// Settings of the grid's root level: the frame drawn around detail views
// shown inside a master row.
struct GridLevelOptions {
    ui::Colour detail_frame_color = ui::clBtnShadow;
    int detail_frame_width = 1;

    bool operator==(const GridLevelOptions&) const = default;
};

} // namespace tavlo::grid
