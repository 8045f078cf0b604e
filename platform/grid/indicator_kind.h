#pragma once

#include <cstdint>

namespace tavlo::grid {

// The mark an indicator cell shows.
enum class IndicatorKind : std::uint8_t {
    None,
    // The focused row.
    Focused,
    // The focused row while a cell is being edited.
    Editing,
};

} // namespace tavlo::grid
