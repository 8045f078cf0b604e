#pragma once
// Picture buttons of the control's windows: an image showing a picture of
// the profile image module, which shows its pressed face ("_ON") while a
// mouse button is held down on it. The language prefix is read at each
// press and release, so a button follows a language switch made meanwhile.

#include <string>
#include <string_view>

namespace tavlo::ui {
class Image;
}

namespace tavlo::gerlo {

// "K_" or "E_" by the English flag at this moment, + `base_name`, + "_ON"
// for the pressed face: "E_SEARCH_ON".
std::string picture_resource_name(std::string_view base_name, bool pressed = false);

// Loads the named face (a PNG raw-data resource of the profile image module)
// into the image. Raises what LoadResourcePicture raises; the image keeps
// its picture then.
void load_button_picture(ui::Image& image, std::string_view base_name, bool pressed = false);

// Mouse down loads the pressed face, mouse up the normal one. Replaces the
// image's mouse-down and mouse-up handlers; an error while loading goes to
// the application's error handler, as every event handler's does.
void bind_picture_button(ui::Image& image, std::string base_name);

} // namespace tavlo::gerlo
