#pragma once
// The parts the control's set-up windows (save, print) are built from, so
// both look the same: full-width panels, grey section captions with their
// bullet, list headings, and frames.

#include "platform/base/colour.h"

namespace tavlo::ui {
class Form;
class Image;
class Control;
class Label;
class Panel;
class Shape;
}

namespace tavlo::gerlo::dialog_parts {

inline constexpr int form_width = 738;
// The banner's colour, which the section bullets share.
inline constexpr base::Colour banner_colour = base::rgb_colour(0, 174, 198);
inline constexpr base::Colour caption_grey = base::rgb_colour(115, 117, 115);

// The save and print windows' frame: a white, centred dialog of the given
// client size, owned by `owner`.
void set_up_dialog_window(ui::Form& form, ui::Form* owner, const char* name, int width, int height);

// The chooser's check box folds the body panel away: the bottom panel moves
// up under `body_top` and the window takes the matching client height.
struct ChooserFold {
    int body_top;
    int chooser_height;
    int client_height_with_chooser;
    int client_height_without_chooser;
};
void fold_chooser(ui::Form& form, ui::Panel& body, ui::Panel& bottom, const ChooserFold& fold, bool shown);

// A borderless panel across the window's width.
ui::Panel& add_panel(ui::Control& parent, const char* name, int top, int height, base::Colour color);
// An auto-sized transparent caption.
ui::Label& add_label(ui::Control& parent, const char* name, int left, int top, base::Colour ink, bool bold);
// A list's heading: 180 x 20 at y = 39, bold on a pale fill, centred.
ui::Label& add_heading(ui::Control& parent, const char* name, int left);
// A frame line around a section.
ui::Shape& add_frame(
    ui::Control& parent, const char* name, int left, int top, int width, int height, base::Colour pen);
// The small square before a section caption.
void add_bullet(ui::Control& parent, const char* name);
// A picture button (25 pixels high, hand cursor) showing `base_name`'s
// picture and its pressed face; the left is set with the language.
ui::Image& add_picture_button(
    ui::Control& parent, const char* name, const char* base_name, int top, int width);

} // namespace tavlo::gerlo::dialog_parts
