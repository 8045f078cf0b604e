#include "platform/ui/color.h"

#include <array>

namespace tavlo::ui {

Color resolve_color(Color color)
{
    // Indexed by the system colour number; the face colours follow the
    // Office 2003 palette, the rest the classic scheme.
    static constexpr std::array<Color, 31> k_system = {
        rgb(212, 208, 200), // scroll bar
        rgb(58, 110, 165), // desktop
        rgb(0, 84, 227), // active caption
        rgb(122, 150, 223), // inactive caption
        rgb(252, 252, 249), // menu
        rgb(255, 255, 255), // window
        rgb(0, 0, 0), // window frame
        rgb(0, 0, 0), // menu text
        rgb(0, 0, 0), // window text
        rgb(255, 255, 255), // caption text
        rgb(212, 208, 200), // active border
        rgb(212, 208, 200), // inactive border
        rgb(128, 128, 128), // application workspace
        rgb(49, 106, 197), // highlight
        rgb(255, 255, 255), // highlight text
        rgb(236, 233, 216), // button face
        rgb(172, 168, 153), // button shadow
        rgb(172, 168, 153), // grey text
        rgb(0, 0, 0), // button text
        rgb(216, 228, 248), // inactive caption text
        rgb(255, 255, 255), // button highlight
        rgb(113, 111, 100), // 3D dark shadow
        rgb(241, 239, 226), // 3D light
        rgb(0, 0, 0), // info text
        rgb(255, 255, 225), // info background
        rgb(181, 181, 181), // (unused index 25)
        rgb(0, 0, 128), // hot light
        rgb(61, 149, 255), // gradient active caption
        rgb(157, 185, 235), // gradient inactive caption
        rgb(49, 106, 197), // menu highlight
        rgb(236, 233, 216), // menu bar
    };
    if (color == clNone || color == clDefault)
        return clWhite;
    if ((color & 0xFF000000u) == clSystemColor) {
        const auto index = color & 0xFFu;
        return index < k_system.size() ? k_system[index] : clBlack;
    }
    return color & 0x00FFFFFFu;
}

} // namespace tavlo::ui
