#pragma once

#include <cstdint>

namespace tavlo::grid {

// Which lines separate the data cells.
enum class GridLines : std::uint8_t {
    Both,
    None,
    Horizontal,
    Vertical,
};

} // namespace tavlo::grid
