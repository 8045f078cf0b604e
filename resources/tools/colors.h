#pragma once
// Colour arithmetic for the picture painters.

#include "platform/ui/color.h"

typedef struct _cairo cairo_t;

namespace tavlo::picgen {

// `a` moved towards `b` by t (0 = a, 1 = b).
ui::Colour mix(ui::Colour a, ui::Colour b, double t);
inline ui::Colour lighter(ui::Colour c, double t)
{
    return mix(c, ui::clWhite, t);
}
inline ui::Colour darker(ui::Colour c, double t)
{
    return mix(c, ui::clBlack, t);
}

void set_source(cairo_t* cr, ui::Colour c, double alpha = 1.0);

} // namespace tavlo::picgen
