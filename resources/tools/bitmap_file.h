#pragma once
// Writing pictures as the two bitmap forms the control's resources use.

#include <cstdint>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/picture.h"

namespace tavlo::picgen {

// A bitmap resource: a bare device-independent bitmap (no file header),
// version-5 header, 32 bits with a straight alpha channel, bottom-up.
std::vector<std::uint8_t> bitmap_resource_bytes(const ui::Picture& picture);

// A BMP file: file header, plain info header, 24 bits, bottom-up; partly
// transparent pixels are laid over `background`.
std::vector<std::uint8_t> bmp_file_bytes(const ui::Picture& picture, ui::Colour background);

} // namespace tavlo::picgen
