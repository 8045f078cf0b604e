#pragma once
// Published properties as late-bound callers see them: reads give a variant
// by the property's kind, writes take a variant from the caller.

#include <optional>

#include "platform/base/persistent.h"
#include "platform/base/property_info.h"
#include "platform/base/property_value.h"
#include "platform/com/variant.h"

namespace tavlo::gerlo {

// Integer kinds as a 32-bit integer, 64-bit integers as a real, Booleans as
// an automation Boolean, a set as its element names joined by ',', text as
// text, an object as its bridge wrapper (null for none), a variant as it is.
com::Variant read_property(const base::PropertyInfo& property, const base::Persistent& object);

// Stores a caller's value by the property's kind (colour names, clamping,
// enumeration names: PropertyInfo::assign). An object reference must come
// from a bridged object; any other value leaves the property unchanged and
// beeps. Returns false in that case. Values that cannot be converted throw.
bool write_property(const base::PropertyInfo& property, base::Persistent& object, const VARIANT& value);

// A caller's value as a property value: by-reference values are read
// through, an interface carrying IrwNativeObject becomes its object. Empty
// for any other interface; throws com::ComError (DISP_E_TYPEMISMATCH) for
// arrays and types that hold no single value.
std::optional<base::PropertyValue> property_value_from_variant(const VARIANT& value);
com::Variant variant_from_property_value(const base::PropertyValue& value);

} // namespace tavlo::gerlo
