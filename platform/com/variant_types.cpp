/*
 * Decides which VARTYPE combinations the runtime accepts, and gives a non-owning by-value view of
 * a by-reference variant. array_element_size doubles as the list of base types: a base whose size
 * is 0 is valid only as EMPTY or NULL by value.
 */
#include "platform/com/variant_types.h"

#include <cstring>

#include "platform/com/interfaces.h"

namespace tavlo::com {

std::size_t array_element_size(VARTYPE vt)
{
    switch (vt) {
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        return 8;
    case VT_BSTR:
        return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return sizeof(IUnknown*);
    case VT_DECIMAL:
        return sizeof(DECIMAL);
    case VT_VARIANT:
        return sizeof(VARIANT);
    default:
        return 0;
    }
}

bool is_valid_variant_type(VARTYPE vt)
{
    if (vt & VT_RESERVED)
        return false;
    const VARTYPE base = vt & VT_TYPEMASK;
    const VARTYPE modifiers = vt & ~VT_TYPEMASK;
    if (modifiers == 0)
        return base == VT_EMPTY || base == VT_NULL || (base != VT_VARIANT && array_element_size(base) != 0);
    if (modifiers == VT_ARRAY || modifiers == VT_BYREF || modifiers == (VT_ARRAY | VT_BYREF))
        return array_element_size(base) != 0;
    return false;
}

const VARIANT* borrow_value(const VARIANT& value, VARIANT* scratch)
{
    if (!(value.vt & VT_BYREF))
        return &value;
    if (!value.byref)
        return nullptr;
    const VARTYPE base = value.vt & ~VT_BYREF;
    if (base == VT_VARIANT)
        return value.pvarVal->vt & VT_BYREF ? nullptr : value.pvarVal;
    // Zeroing first leaves the unused bytes of a small value at 0.
    std::memset(static_cast<void*>(scratch), 0, sizeof(VARIANT));
    if (base & VT_ARRAY) {
        scratch->parray = *value.pparray;
    } else if (base == VT_DECIMAL) {
        scratch->decVal = *value.pdecVal;
    } else {
        // For BSTR and object types this copies only the pointer, so scratch borrows the value and
        // must not be cleared.
        std::memcpy(&scratch->llVal, value.byref, array_element_size(base));
    }
    // Set last because a DECIMAL overlays the vt field as well.
    scratch->vt = base;
    return scratch;
}

} // namespace tavlo::com
