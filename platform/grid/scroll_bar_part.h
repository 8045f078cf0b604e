/*
 * Lists the areas of a scroll bar a point can hit, or None.
 */
#pragma once

#include <cstdint>

namespace tavlo::grid {

enum class ScrollBarPart : std::uint8_t {
    None,
    LineUp,
    PageUp,
    Thumb,
    PageDown,
    LineDown,
};

} // namespace tavlo::grid
