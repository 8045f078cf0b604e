#pragma once

#include <cstdint>

namespace tavlo::grid {

// Horizontal alignment of a text or picture in its cell. The numbers are the
// ones hosts use (0 left, 1 right, 2 centre).
enum class AlignHorz : std::uint8_t {
    Left = 0,
    Right = 1,
    Center = 2,
};

} // namespace tavlo::grid
