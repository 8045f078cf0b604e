#pragma once

#include "platform/ui/color.h"

namespace tavlo::ui {

enum class BrushStyle { solid, clear };

// How areas are filled.
struct Brush {
    Colour color = clWhite;
    BrushStyle style = BrushStyle::solid;
};

} // namespace tavlo::ui
