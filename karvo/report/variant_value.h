#pragma once
// Host values as the report engine holds them (script variables, dataset
// fields). Conversions between the two live here only.

#include "platform/com/types.h"
#include "platform/report/value.h"

namespace tavlo::karvo {

// Numbers, currency, dates, Booleans, texts, empty and null keep their kind
// (by-reference values are read through). An array keeps its elements (in
// storage order, nested arrays as arrays); an automation object is kept and
// its default value read whenever it prints (empty when it has none). Throws
// com::ComError (DISP_E_TYPEMISMATCH) for what no report can show (a record,
// arrays nested beyond reason).
report::Value report_value_of(const VARIANT& value);

} // namespace tavlo::karvo
