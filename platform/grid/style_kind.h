#pragma once

#include <cstdint>

namespace tavlo::grid {

// The styles of a view's style sheet. The numbers are the ones hosts use to
// name them (0 background ... 10 group rows).
enum class StyleKind : std::uint8_t {
    Background = 0,
    Content = 1,
    Footer = 2,
    Header = 3,
    Indicator = 4,
    // The selection while the grid does not have the focus.
    Inactive = 5,
    Selection = 6,
    ContentEven = 7,
    ContentOdd = 8,
    BandHeader = 9,
    Group = 10,
};

inline constexpr int style_kind_count = 11;

} // namespace tavlo::grid
