#pragma once

#include <cstdint>

namespace tavlo::grid {

// When the box that shows the active filter's text is shown under the rows.
enum class FilterBoxVisibility : std::uint8_t {
    Never,
    // While the filter has conditions.
    NonEmpty,
    Always,
};

} // namespace tavlo::grid
