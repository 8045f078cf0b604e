#pragma once

#include <cstdint>

namespace tavlo::grid {

enum class CheckState : std::uint8_t {
    Unchecked,
    Checked,
    // Neither: a value that is no Boolean.
    Grayed,
};

} // namespace tavlo::grid
