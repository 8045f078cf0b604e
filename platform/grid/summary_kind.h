#pragma once

#include <cstdint>

namespace tavlo::grid {

// Count counts records (nulls included); Sum, Average, Min and Max skip nulls.
enum class SummaryKind : std::uint8_t {
    None,
    Sum,
    Min,
    Max,
    Count,
    Average,
};

} // namespace tavlo::grid
