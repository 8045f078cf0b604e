/*
 * Gives the direction of a sort key, or None for no sorting.
 */
#pragma once

#include <cstdint>

namespace tavlo::grid {

enum class SortOrder : std::uint8_t {
    None,
    Ascending,
    Descending,
};

} // namespace tavlo::grid
