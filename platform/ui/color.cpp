#include "platform/ui/color.h"

#include "platform/base/colour.h"

namespace tavlo::ui {

Color resolve_color(Color color)
{
    if (color == clNone || color == clDefault)
        return clWhite;
    // One palette for what hosts read and what the screen shows.
    if ((color & 0xFF000000u) == clSystemColor)
        return static_cast<Color>(base::colour_to_rgb(static_cast<base::Colour>(color)));
    return color & 0x00FFFFFFu;
}

} // namespace tavlo::ui
