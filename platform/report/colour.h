#pragma once

// The report engine stores the runtime library's colours, the one colour type
// of every layer; templates write them as unsigned 32-bit numbers.

#include "platform/base/colour.h"

namespace tavlo::report {

using base::blue_of;
using base::Colour;
using base::green_of;
using base::red_of;
using base::rgb_colour;

inline constexpr Colour black = base::colours::clBlack;
inline constexpr Colour white = base::colours::clWhite;

} // namespace tavlo::report
