#include "gerlo/common/picture_button.h"

#include "gerlo/common/language.h"
#include "gerlo/common/resource_picture.h"
#include "platform/system/resource_id.h"
#include "platform/ui/image.h"
#include "platform/ui/picture.h"

namespace tavlo::gerlo {

std::string picture_resource_name(std::string_view base_name, bool pressed)
{
    std::string name(language_picture_prefix());
    name += base_name;
    if (pressed)
        name += "_ON";
    return name;
}

void load_button_picture(ui::Image& image, std::string_view base_name, bool pressed)
{
    // Loaded aside and then handed over, so that an image sized by its
    // picture resizes and a failed load leaves the old face showing.
    ui::Picture face;
    LoadResourcePicture(
        face, picture_resource_name(base_name, pressed), sys::ResourceId(sys::rt_rcdata), PNG_PICTURE_KIND);
    image.set_picture(std::move(face));
}

void bind_picture_button(ui::Image& image, std::string base_name)
{
    image.on_mouse_down = [base_name](ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
        if (auto* target = dynamic_cast<ui::Image*>(&sender))
            load_button_picture(*target, base_name, true);
    };
    image.on_mouse_up = [base_name](ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
        if (auto* target = dynamic_cast<ui::Image*>(&sender))
            load_button_picture(*target, base_name, false);
    };
}

} // namespace tavlo::gerlo
