#pragma once

#include <cstdint>

namespace tavlo::grid {

// Vertical alignment of a text or picture in its cell (0 top, 1 bottom,
// 2 centre, as hosts number them).
enum class AlignVert : std::uint8_t {
    Top = 0,
    Bottom = 1,
    Center = 2,
};

} // namespace tavlo::grid
