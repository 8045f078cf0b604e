/*
 * Looks up a profile's row in a fixed table and applies its flags to a save or print window,
 * finding each control by name. A control that is missing is skipped, so the window still takes
 * the rest of the row.
 */
#include "gerlo/dialogs/dialog_look.h"

#include <array>

#include "gerlo/dialogs/dialog_parts.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tavlo::gerlo {

namespace {

// Each row follows DialogLook's field order: profile, banner title height, white banner, plain
// captions, dark captions, heading fill, stretch add/remove, English check-box shift.
constexpr std::array<DialogLook, 3> looks { {
    { "한빛은행", 49, false, true, false, 0, false, 0 },
    { "새솔증권", 0, true, false, true, base::rgb_colour(0x2E, 0x9A, 0x68), false, 15 },
    { "누리캐피탈", 0, false, false, false, 0, true, 0 },
} };

// Calls `act` on each named control the window has and passes over absent names silently.
void for_named(ui::Form& window, std::initializer_list<const char*> names, auto&& act)
{
    for (const char* name : names)
        if (ui::Control* control = window.find(name))
            act(*control);
}

} // namespace

const DialogLook* FindDialogLook(std::string_view profile)
{
    for (const DialogLook& look : looks)
        if (look.profile == profile)
            return &look;
    return nullptr;
}

void apply_dialog_look(ui::Form& window, std::string_view profile)
{
    const DialogLook* look = FindDialogLook(profile);
    if (!look)
        return;
    // A height of 0 leaves the title picture alone; otherwise it is stretched across the full form
    // width from the top left.
    if (look->banner_title_height > 0)
        if (auto* title = window.find_as<ui::Image>("Image1")) {
            title->set_auto_size(false);
            title->set_stretch(true);
            title->set_bounds(0, 0, dialog_parts::form_width, look->banner_title_height);
        }
    if (look->white_banner)
        for_named(window, { "Label1" }, [](ui::Control& banner) { banner.set_color(ui::clWhite); });
    if (look->plain_captions) {
        for_named(window, { "Image2", "Image3" }, [](ui::Control& bullet) { bullet.hide(); });
        for_named(window, { "Label2", "Label3" }, [](ui::Control& caption) { caption.set_left(13); });
    }
    if (look->dark_captions) {
        for_named(window, { "Label2", "Label3", "Label5", "LabelTitle", "LabelFont" },
            [](ui::Control& caption) { caption.font().set_color(ui::clBlack); });
        // The lambda captures by reference to read the row's heading_fill, which lives in the
        // static table.
        for_named(window, { "Label6", "Label7", "Label8", "Label9" }, [&](ui::Control& heading) {
            heading.set_color(look->heading_fill);
            heading.font().set_color(ui::clWhite);
        });
    }
    if (look->stretch_add_remove)
        for_named(window, { "ImageAdd", "ImageRemove" }, [](ui::Control& button) {
            // Only images can stretch, so any other control with that name is left as it is.
            if (auto* image = dynamic_cast<ui::Image*>(&button))
                image->set_stretch(true);
        });
}

int dialog_check_box_shift(std::string_view profile, bool english)
{
    const DialogLook* look = FindDialogLook(profile);
    // Without a row, or outside English, the check box stays where it is.
    return english && look ? look->english_check_box_shift : 0;
}

} // namespace tavlo::gerlo
