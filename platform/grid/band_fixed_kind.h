#pragma once

#include <cstdint>

namespace tavlo::grid {

// Where a top-level band stays while the view scrolls sideways. Only bands
// without a parent are fixed; the setting of a child band is kept but has no
// effect.
enum class BandFixedKind : std::uint8_t {
    None,
    Left,
    Right,
};

} // namespace tavlo::grid
