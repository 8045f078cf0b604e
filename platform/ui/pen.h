#pragma once

#include "platform/ui/color.h"

namespace tavlo::ui {

enum class PenStyle { solid, dash, dot, clear };

// How lines and outlines are drawn; width in pixels.
struct Pen {
    Colour color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::solid;
};

} // namespace tavlo::ui
