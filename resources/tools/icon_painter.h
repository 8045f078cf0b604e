#pragma once
// Small vector icons for button faces and title banners, drawn in a 16 x 16
// design grid scaled to the size asked for.

#include <string_view>

#include "platform/ui/color.h"

typedef struct _cairo cairo_t;

namespace tavlo::picgen {

struct IconColors {
    ui::Colour ink; // outlines and line-art strokes
    ui::Colour paper; // the fill of sheets and pages
    ui::Colour mark; // the icon's own colour (the spreadsheet tile, table headers)
};

// Draws `icon` (one of known_icons()) with its top-left corner at (x, y).
void paint_icon(
    cairo_t* cr, std::string_view icon, double x, double y, double size, const IconColors& colors);

} // namespace tavlo::picgen
