#pragma once
// How a customer profile dresses the save and print windows: a few rows of
// cosmetic changes to the design's look, keyed by the profile name (the
// control's BankName). A profile that is not in the table keeps the design's
// look. The rows match the pictures each profile's image archive carries
// (a banner title for 한빛은행, dark titles on white for 새솔증권).
//
//   profile       title                 banner  captions                    add/remove   check box (English)
//   "한빛은행"    stretched, 738 x 49   -       no bullets, at x = 13       -            -
//   "새솔증권"    natural               white   black; headings white on    -            15 further right
//                                               the profile's green
//   "누리캐피탈"  natural               -       -                           stretched    -

#include <string_view>

#include "platform/base/colour.h"

namespace tavlo::ui {
class Form;
}

namespace tavlo::gerlo {

struct DialogLook {
    std::string_view profile;
    // The title picture stretched over the window's top at this height
    // (0: it keeps its natural size and place).
    int banner_title_height = 0;
    bool white_banner = false;
    // Section captions without their bullets, moved to the frame's edge.
    bool plain_captions = false;
    // Captions in black and list headings in white on this colour.
    bool dark_captions = false;
    base::Colour heading_fill = 0;
    bool stretch_add_remove = false;
    int english_check_box_shift = 0;
};

// The row of that profile, or null.
const DialogLook* FindDialogLook(std::string_view profile);

// Applies the profile's row to a save or print window, finding its controls
// by the design's names (Label1, Image1, Image2, Label2, ...). Nothing for a
// profile without a row.
void apply_dialog_look(ui::Form& window, std::string_view profile);

// How far the window's check box moves right when it is shown: the row's
// shift in English, else 0.
int dialog_check_box_shift(std::string_view profile, bool english);

} // namespace tavlo::gerlo
