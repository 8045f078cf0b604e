#pragma once

#include <cstdint>

namespace tavlo::grid {

enum class FilterOperator : std::uint8_t {
    // The value is a text pattern; "%" stands for any run of characters.
    Like,
    // Two bounds, lower first, both included.
    Between,
};

} // namespace tavlo::grid
