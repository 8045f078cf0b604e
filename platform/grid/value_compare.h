#pragma once

#include "platform/grid/value_view.h"

namespace tavlo::grid {

// The order of values of mixed kinds (Variant items, min and max): null
// first, then numbers (Booleans as 0 and 1, currency by amount, dates by
// serial) compared numerically, then texts compared byte by byte on UTF-8,
// which is code point order. Negative, zero or positive like memcmp.
int compare_values(const ValueView& a, const ValueView& b);

} // namespace tavlo::grid
