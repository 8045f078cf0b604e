#pragma once
// Values between the automation boundary and the grid's storage.

#include "platform/com/types.h"
#include "platform/grid/value.h"

namespace tavlo::gerlo {

// Empty and null give a null value; other types that have no grid kind go
// through their text. A variant that has no text fails with the runtime's
// type mismatch.
grid::Value value_from_variant(const VARIANT& variant);
// The caller owns the result (VariantClear).
VARIANT variant_from_value(const grid::Value& value);

} // namespace tavlo::gerlo
