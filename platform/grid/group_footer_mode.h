#pragma once

#include <cstdint>

namespace tavlo::grid {

// When a group shows its footer row of group summaries.
enum class GroupFooterMode : std::uint8_t {
    Never,
    // Only under an expanded group.
    WhenExpanded,
    // Also under a collapsed group.
    Always,
};

} // namespace tavlo::grid
