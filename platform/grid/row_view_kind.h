#pragma once

#include <cstdint>

namespace tavlo::grid {

// What a row of the view info shows.
enum class RowViewKind : std::uint8_t {
    Data,
    Group,
    // The group summaries under a group; follows the last row of its group.
    GroupFooter,
};

} // namespace tavlo::grid
