#pragma once

#include "platform/grid/grid_lines.h"
#include "platform/grid/scroll_bar_part.h"
#include "platform/ui/color.h"

namespace tavlo::grid {

// View-wide values of one paint.
struct GridPaintSettings {
    GridLines grid_lines = GridLines::Both;
    ui::Colour grid_line_color = ui::clDefault;
    // The control has the keyboard focus (focus rectangle shown).
    bool focused = false;
    // The scroll bar part under the mouse and the one held down.
    ScrollBarPart hot_part = ScrollBarPart::None;
    bool hot_vertical = true;
    ScrollBarPart pressed_part = ScrollBarPart::None;
    bool pressed_vertical = true;
};

} // namespace tavlo::grid
