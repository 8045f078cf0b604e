/*
 * Converts between COM VARIANTs and grid values in both directions. value_from_variant first
 * follows by-reference variants to the variant they point at. It then maps empty and null,
 * booleans, integers, floats, currency and dates to the matching grid kinds, and sends every other
 * type through its text. variant_from_value does the reverse and hands the caller a VARIANT it
 * owns.
 */
#include "gerlo/adapter/variant_value.h"

#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/variant.h"

namespace tavlo::gerlo {

grid::Value value_from_variant(const VARIANT& variant)
{
    const VARIANT* source = &variant;
    // Follows chains of VT_BYREF | VT_VARIANT until it reaches a non-reference variant or a null
    // pointer.
    while (source->vt == (VT_BYREF | VT_VARIANT) && source->pvarVal)
        source = source->pvarVal;
    switch (source->vt) {
    case VT_EMPTY:
    case VT_NULL:
        return grid::Value();
    case VT_BOOL:
        // VARIANT_BOOL true is -1, so any nonzero value counts as true.
        return grid::Value::from_bool(source->boolVal != 0);
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return grid::Value::from_integer(com::Variant(*source).to_int64());
    case VT_R4:
    case VT_R8:
        return grid::Value::from_float(com::Variant(*source).to_double());
    case VT_CY:
        // Currency keeps its raw 64-bit value, which is scaled by 10000, with no conversion.
        return grid::Value::from_currency(source->cyVal.int64);
    case VT_DATE:
        return grid::Value::from_date(source->date);
    default:
        return grid::Value::from_text(com::Variant(*source).to_utf8());
    }
}

VARIANT variant_from_value(const grid::Value& value)
{
    com::Variant result;
    VARIANT* slot = nullptr;
    switch (value.kind()) {
    case grid::ValueKind::Null:
        break;
    case grid::ValueKind::Boolean:
        result = com::Variant(value.as_bool());
        break;
    case grid::ValueKind::Integer: {
        const std::int64_t number = value.as_integer();
        // Values in the 32-bit range become a 32-bit integer variant and larger ones become a
        // double, so 5000000000 goes out as VT_R8.
        if (number >= INT32_MIN && number <= INT32_MAX)
            result = com::Variant(static_cast<std::int32_t>(number));
        else
            result = com::Variant(static_cast<double>(number));
        break;
    }
    case grid::ValueKind::Float:
        result = com::Variant(value.as_float());
        break;
    case grid::ValueKind::Currency:
        // Currency and dates are written straight into the variant's raw slot.
        slot = result.put();
        slot->vt = VT_CY;
        slot->cyVal.int64 = value.currency_scaled();
        break;
    case grid::ValueKind::Date:
        slot = result.put();
        slot->vt = VT_DATE;
        slot->date = value.date_serial();
        break;
    case grid::ValueKind::Text:
        result = com::Variant::from_utf8(value.as_text());
        break;
    }
    // The Null kind leaves result default-constructed. detach hands the VARIANT to the caller.
    return result.detach();
}

} // namespace tavlo::gerlo
