#pragma once

#include <cstdint>

namespace tavlo::grid {

// What a value holds. Currency is a 64-bit integer scaled by 10,000; a date
// is a serial (days since 30 December 1899, the fraction is the time of day).
enum class ValueKind : std::uint8_t {
    Null,
    Boolean,
    Integer,
    Float,
    Currency,
    Date,
    Text,
};

} // namespace tavlo::grid
