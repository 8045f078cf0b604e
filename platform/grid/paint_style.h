#pragma once

#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace tavlo::grid {

class Style;

// A resolved look of one painted part: every value is set. The painter's
// defaults come first; the view's styles and the owner's style requests
// overwrite what they set.
struct PaintStyle {
    ui::Colour color = ui::clWindow;
    ui::Colour text_color = ui::clWindowText;
    ui::Font font;
};

// Overwrites what a style sets: its colour, its font (whose colour becomes
// the text colour) and then its text colour.
void apply_style(const Style& style, PaintStyle& target);

} // namespace tavlo::grid
