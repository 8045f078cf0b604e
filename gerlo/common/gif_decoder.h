#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/picture.h"

namespace tavlo::gerlo {

// Decodes a GIF image (its first frame, transparency kept) through
// gdk-pixbuf. Damaged data, another format, and a screen larger than the
// kit's pictures allow (32767 pixels a side, 64 Mi pixels) raise
// std::runtime_error with a clear message.
ui::Picture decode_gif(std::span<const std::uint8_t> bytes);

} // namespace tavlo::gerlo
