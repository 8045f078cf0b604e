#include "platform/ui/color.h"

namespace tavlo::ui {

Colour resolve_color(Colour color)
{
    if (color == clNone || color == clDefault)
        return clWhite;
    // One palette for what hosts read and what the screen shows.
    if (base::is_system_colour(color))
        return base::colour_to_rgb(color);
    return color & 0x00FFFFFF;
}

} // namespace tavlo::ui
