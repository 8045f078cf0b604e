#pragma once
// Which VARTYPEs a variant or a safe array may hold. Internal to the runtime.

#include <cstddef>

#include "platform/com/types.h"

namespace tavlo::com {

// A type a variant may carry directly, by reference or as an array.
bool is_valid_variant_type(VARTYPE vt);

// Bytes per element of a safe array of base type vt; 0 for a type arrays cannot hold.
std::size_t array_element_size(VARTYPE vt);

} // namespace tavlo::com

namespace tavlo::com {

// The by-value form of a variant without copying: for a by-reference variant,
// scratch receives a borrowed view of the value it points at. Returns nullptr
// for a null reference or a reference to another reference.
const VARIANT* borrow_value(const VARIANT& value, VARIANT* scratch);

} // namespace tavlo::com
