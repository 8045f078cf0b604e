#pragma once

// The kit paints with the runtime library's colour type and constants, so a
// colour a host sets is the colour drawn; this header adds what only painting
// needs.

#include "platform/base/colour.h"

namespace tavlo::ui {

using base::blue_of;
using base::Colour;
using base::green_of;
using base::red_of;
using base::rgb_colour;
using namespace base::colours;

// The plain RGB value of a colour: system colours resolve through the one
// palette of the runtime library (base::colour_to_rgb), so a host reading a
// system colour gets what is painted; clNone and clDefault give white.
Colour resolve_color(Colour color);

} // namespace tavlo::ui
