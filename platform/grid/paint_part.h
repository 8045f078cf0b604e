#pragma once

#include <cstdint>

namespace tavlo::grid {

// The parts of a grid that have a look of their own.
enum class PaintPart : std::uint8_t {
    Background,
    Content,
    ContentEven,
    ContentOdd,
    Selection,
    // The selection while the grid does not have the focus.
    InactiveSelection,
    Header,
    BandHeader,
    Indicator,
    Group,
    Footer,
    GroupFooter,
};

} // namespace tavlo::grid
