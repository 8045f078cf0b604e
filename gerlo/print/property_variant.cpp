/*
 * Converts between property values and automation variants for the bridge. Reads turn a property
 * value into a variant by the property's kind, and objects into their bridge wrappers through
 * dispatch_for_object. Writes dereference the caller's variant, map it to a property value and
 * hand it to PropertyInfo::assign, beeping when the value is refused. Interfaces map back to
 * native objects only through IrwNativeObject.
 */
#include "gerlo/print/property_variant.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "gerlo/print/object_bridge.h"
#include "gerlo/print/system_beep.h"
#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"
#include "platform/com/rw_native_object.h"

namespace tavlo::gerlo {

namespace {

using base::PropertyKind;
using base::PropertyValue;

com::Variant object_variant(base::Persistent* object)
{
    // A null object reads as a null variant, not an empty one.
    if (object == nullptr)
        return com::Variant::null();
    const com::ComPtr<IDispatch> wrapper = dispatch_for_object(object);
    return com::Variant(wrapper.get());
}

std::optional<PropertyValue> interface_value(IUnknown* unknown)
{
    if (unknown == nullptr)
        return std::nullopt;
    com::ComPtr<IrwNativeObject> native;
    // Only interfaces that answer IrwNativeObject carry a native object; any other interface gives
    // no value.
    if (FAILED(unknown->QueryInterface(IID_IrwNativeObject, native.put_void())) || !native)
        return std::nullopt;
    auto* object = static_cast<base::Persistent*>(native->GetNativeObject());
    // A wrapper whose object has died carries nothing to store.
    if (object == nullptr)
        return std::nullopt;
    return PropertyValue(object);
}

} // namespace

com::Variant variant_from_property_value(const PropertyValue& value)
{
    switch (value.type()) {
    case PropertyValue::Type::empty:
        return {};
    case PropertyValue::Type::null:
        return com::Variant::null();
    case PropertyValue::Type::boolean:
        return com::Variant(value.to_bool());
    // Values that fit in 32 bits stay 32-bit: 5 gives a 32-bit integer, 3000000000 a 64-bit one.
    case PropertyValue::Type::integer: {
        const std::int64_t number = value.to_integer();
        if (number >= std::numeric_limits<std::int32_t>::min()
            && number <= std::numeric_limits<std::int32_t>::max())
            return com::Variant(static_cast<std::int32_t>(number));
        return com::Variant(number);
    }
    case PropertyValue::Type::floating:
        return com::Variant(value.to_double());
    case PropertyValue::Type::text:
        return com::Variant::from_utf8(value.text());
    case PropertyValue::Type::object:
        return object_variant(value.to_object());
    }
    return {};
}

com::Variant read_property(const base::PropertyInfo& property, const base::Persistent& object)
{
    const PropertyValue value = property.read(object);
    switch (property.kind()) {
    case PropertyKind::integer:
    case PropertyKind::colour:
    case PropertyKind::enumeration:
        // Colours above 0x7FFFFFFF (system colours) read negative, as the
        // classic 32-bit colour type does.
        return com::Variant(static_cast<std::int32_t>(value.to_integer()));
    case PropertyKind::integer64:
        // A real holds integers exactly only up to 2^53, so larger 64-bit values may round.
        return com::Variant(static_cast<double>(value.to_integer()));
    case PropertyKind::boolean:
        return com::Variant(value.to_bool());
    case PropertyKind::floating:
        return com::Variant(value.to_double());
    case PropertyKind::text:
    case PropertyKind::set:
        return com::Variant::from_utf8(value.to_text());
    case PropertyKind::object:
        return object_variant(value.to_object());
    case PropertyKind::variant:
        return variant_from_property_value(value);
    }
    return com::Variant::null();
}

std::optional<PropertyValue> property_value_from_variant(const VARIANT& input)
{
    com::Variant value;
    // A by-reference value is copied through to the value it points at, so the switch below sees
    // only direct types.
    if (input.vt & VT_BYREF) {
        const HRESULT hr = VariantCopyInd(value.put(), &input);
        if (FAILED(hr))
            throw com::ComError(hr, "A value passed by reference cannot be read");
    } else {
        value = com::Variant(input);
    }
    const VARIANT& v = value.value();
    switch (v.vt) {
    case VT_EMPTY:
        return PropertyValue();
    case VT_NULL:
        return PropertyValue::null();
    case VT_BOOL:
        return PropertyValue(v.boolVal != 0);
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT:
        return PropertyValue(value.to_int64());
    case VT_UI8:
        // Unsigned 64-bit values above the signed maximum are clamped: 18446744073709551615
        // becomes 9223372036854775807.
        return PropertyValue(static_cast<std::int64_t>(
            std::min<ULONGLONG>(v.ullVal, static_cast<ULONGLONG>(std::numeric_limits<std::int64_t>::max()))));
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_DECIMAL:
        return PropertyValue(value.to_double());
    case VT_BSTR:
        return PropertyValue(value.to_utf8());
    case VT_DISPATCH:
        return interface_value(v.pdispVal);
    case VT_UNKNOWN:
        return interface_value(v.punkVal);
    // Arrays, errors and any other type end here.
    default:
        throw com::ComError(DISP_E_TYPEMISMATCH,
            "A value of variant type " + std::to_string(v.vt) + " cannot be stored in a property");
    }
}

bool write_property(const base::PropertyInfo& property, base::Persistent& object, const VARIANT& value)
{
    // Conversion runs first, so a type mismatch throws before the property's kind is looked at.
    const std::optional<PropertyValue> converted = property_value_from_variant(value);
    // An object property takes only a bridged object. A null, a text, a number or an interface
    // without a native object is refused with a beep, not an exception.
    if (property.kind() == PropertyKind::object) {
        if (!converted || converted->type() != PropertyValue::Type::object) {
            system_beep("property " + property.name() + " takes only a bridged object");
            return false;
        }
    } else if (!converted) {
        throw com::ComError(DISP_E_TYPEMISMATCH,
            "Property " + property.name() + " cannot take an object that is not bridged");
    }
    if (!property.assign(object, *converted)) {
        system_beep("property " + property.name() + " refused the value");
        return false;
    }
    return true;
}

} // namespace tavlo::gerlo
