#pragma once
// How each customer profile dresses the search dialog's banner and labels.
//
//   profile       title picture                     banner   label colour
//   "한빛은행"    stretched over the banner          white    RGB(0, 70, 140)
//   "새솔증권"    its natural size at (8, 6)         as is    RGB(40, 40, 40)
//   "누리캐피탈"  placed at (12, 4), 300 x 32        white    RGB(120, 60, 0)
//
// Any other profile name (the default one included) changes nothing.

#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/rect.h"

namespace tavlo::gerlo {

enum class TitlePlacement {
    natural, // the picture's own size, where the design put it
    banner, // stretched over the banner: top left, the banner's width, 40 high
    placed, // at the row's rectangle, stretched
};

struct SearchProfileLook {
    std::string_view profile;
    TitlePlacement title;
    ui::Rect title_rect; // for TitlePlacement::placed
    bool white_banner;
    ui::Colour label_color;
};

// The row of that profile name (exact), or null.
const SearchProfileLook* FindSearchProfileLook(std::string_view profile);

} // namespace tavlo::gerlo
