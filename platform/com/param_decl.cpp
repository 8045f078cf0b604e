/*
 * Builds the ParamDecl entries of a parameter table: arg and flag give required parameters, and
 * each opt overload gives an optional one. A typed opt packs its default into a VARIANT of the C++
 * value's own type (VT_I4, VT_UI4, VT_BOOL, VT_R8 or VT_BSTR) and passes the declared vt through
 * unchanged for the table to coerce to later. Every default goes through shared_variant, so its
 * VARIANT, and any BSTR in it, is cleared when the last copy of the declaration lets go.
 */
#include "platform/com/param_decl.h"

#include "platform/com/api.h"
#include "platform/com/text_conversion.h"
#include "platform/com/variant_bool.h"

namespace tavlo::com {

namespace {

ParamDecl with_default(const char* name, VARTYPE vt, const VARIANT& value)
{
    return ParamDecl { name, vt, true, shared_variant(value) };
}

} // namespace

std::shared_ptr<const VARIANT> shared_variant(const VARIANT& value)
{
    struct Owned {
        VARIANT value {};
        ~Owned() { VariantClear(&value); }
    };
    auto owned = std::make_shared<Owned>();
    owned->value = value;
    // The aliasing constructor points at the inner VARIANT but shares ownership of the whole Owned
    // block, so ~Owned clears it exactly once.
    return std::shared_ptr<const VARIANT>(owned, &owned->value);
}

ParamDecl arg(const char* name, VARTYPE vt)
{
    return ParamDecl { name, vt, false, nullptr };
}

ParamDecl flag(const char* name)
{
    return ParamDecl { name, VT_BOOL, false, nullptr };
}

ParamDecl opt(const char* name)
{
    return ParamDecl { name, 0, true, nullptr };
}

ParamDecl opt(const char* name, int value, VARTYPE vt)
{
    VARIANT v {};
    v.vt = VT_I4;
    v.lVal = value;
    return with_default(name, vt, v);
}

ParamDecl opt(const char* name, unsigned value, VARTYPE vt)
{
    VARIANT v {};
    v.vt = VT_UI4;
    v.ulVal = value;
    return with_default(name, vt, v);
}

ParamDecl opt(const char* name, bool value, VARTYPE vt)
{
    VARIANT v {};
    v.vt = VT_BOOL;
    v.boolVal = variant_bool(value);
    return with_default(name, vt, v);
}

ParamDecl opt(const char* name, double value, VARTYPE vt)
{
    VARIANT v {};
    v.vt = VT_R8;
    v.dblVal = value;
    return with_default(name, vt, v);
}

ParamDecl opt(const char* name, const char16_t* value, VARTYPE vt)
{
    VARIANT v {};
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(value);
    return with_default(name, vt, v);
}

ParamDecl opt(const char* name, const char* value, VARTYPE vt)
{
    const std::u16string wide = utf8_to_utf16(value);
    VARIANT v {};
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return with_default(name, vt, v);
}

} // namespace tavlo::com
