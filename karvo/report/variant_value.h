#pragma once
// Host values as the report engine holds them (script variables, dataset
// fields). Conversions between the two live here only.

#include "platform/com/types.h"
#include "platform/report/value.h"

namespace tavlo::karvo {

// Numbers, currency, dates, Booleans, texts, empty and null keep their kind
// (by-reference values are read through). An object or an array cannot be
// printed and throws com::ComError (DISP_E_TYPEMISMATCH).
report::Value report_value_of(const VARIANT& value);

} // namespace tavlo::karvo
