/*
 * Blends colours channel by channel and loads a Colour into a cairo source, scaling 0 to 255
 * channels to cairo's 0 to 1 range.
 */
#include "resources/tools/colors.h"

#include <cairo.h>

#include <cmath>

namespace tavlo::picgen {

ui::Colour mix(ui::Colour a, ui::Colour b, double t)
{
    // Rounds to the nearest value: going from 0 to 255 at t = 0.5 gives lround(127.5) = 128.
    const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return ui::rgb_colour(channel(ui::red_of(a), ui::red_of(b)), channel(ui::green_of(a), ui::green_of(b)),
        channel(ui::blue_of(a), ui::blue_of(b)));
}

void set_source(cairo_t* cr, ui::Colour c, double alpha)
{
    cairo_set_source_rgba(cr, ui::red_of(c) / 255.0, ui::green_of(c) / 255.0, ui::blue_of(c) / 255.0, alpha);
}

} // namespace tavlo::picgen
