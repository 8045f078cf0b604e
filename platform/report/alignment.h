/*
 * Declares horizontal and vertical alignment choices as byte-sized enumerations for reports.
 */
#pragma once

#include <cstdint>

namespace tavlo::report {

enum class HorizontalAlignment : std::uint8_t { left, right, center, justify };
enum class VerticalAlignment : std::uint8_t { top, bottom, center };

} // namespace tavlo::report
