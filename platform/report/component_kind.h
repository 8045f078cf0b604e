/*
 * Names each kind of report component, stored in one byte.
 */
#pragma once

#include <cstdint>

namespace tavlo::report {

enum class ComponentKind : std::uint8_t { report, page, band, memo, shape, picture, line, cross_tab };

} // namespace tavlo::report
