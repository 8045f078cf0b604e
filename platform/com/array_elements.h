#pragma once
// Reading the elements of a safe array one by one, whatever their type: each
// element is handed over as a variant that borrows it (valid during the call
// only; copy what must be kept). Elements come in storage order: the first
// dimension varies fastest.

#include <functional>

#include "platform/com/types.h"

namespace tavlo::com {

// Calls `visit` for every element of `array` (nothing for a null array).
// Throws ComError when the array cannot be read.
void for_each_array_element(SAFEARRAY* array, const std::function<void(const VARIANT&)>& visit);

} // namespace tavlo::com
