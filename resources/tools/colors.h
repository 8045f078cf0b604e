#pragma once
// Colour arithmetic for the picture painters.

#include "platform/ui/color.h"

typedef struct _cairo cairo_t;

namespace tavlo::picgen {

// `a` moved towards `b` by t (0 = a, 1 = b).
ui::Color mix(ui::Color a, ui::Color b, double t);
inline ui::Color lighter(ui::Color c, double t)
{
    return mix(c, ui::clWhite, t);
}
inline ui::Color darker(ui::Color c, double t)
{
    return mix(c, ui::clBlack, t);
}

void set_source(cairo_t* cr, ui::Color c, double alpha = 1.0);

} // namespace tavlo::picgen
