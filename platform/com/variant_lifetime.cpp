// Variant lifetime: initialise, clear, deep copy. Copies are made into a
// temporary first, so a failed copy leaves the destination as it was and a
// destination may alias its source.

#include <cstring>

#include "platform/com/api.h"
#include "platform/com/variant_types.h"

namespace {

BSTR copy_bstr(BSTR text)
{
    return text ? SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text))
                : nullptr;
}

// Copies the value a by-value variant holds into an empty variant.
HRESULT copy_value(VARIANT* target, const VARIANT* source)
{
    const VARTYPE vt = source->vt;
    if (vt & VT_ARRAY && !(vt & VT_BYREF)) {
        SAFEARRAY* copy = nullptr;
        HRESULT hr = SafeArrayCopy(source->parray, &copy);
        if (FAILED(hr))
            return hr;
        target->vt = vt;
        target->parray = copy;
        return S_OK;
    }
    switch (vt) {
    case VT_BSTR: {
        BSTR copy = copy_bstr(source->bstrVal);
        if (source->bstrVal && !copy)
            return E_OUTOFMEMORY;
        target->vt = VT_BSTR;
        target->bstrVal = copy;
        return S_OK;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH:
        if (source->punkVal)
            source->punkVal->AddRef();
        target->vt = vt;
        target->punkVal = source->punkVal;
        return S_OK;
    default:
        // Plain values, DECIMAL (which overlays the whole variant) and by-reference pointers.
        std::memcpy(static_cast<void*>(target), source, sizeof(VARIANT));
        return S_OK;
    }
}

// Copies the value a by-reference variant points at.
HRESULT copy_referenced(VARIANT* target, const VARIANT* source)
{
    const VARTYPE base = source->vt & ~VT_BYREF;
    if (!source->byref)
        return E_INVALIDARG;
    if (base == VT_VARIANT) {
        const VARIANT* inner = source->pvarVal;
        // A variant reference must lead to a value, never to another reference.
        if (inner->vt & VT_BYREF || !tavlo::com::is_valid_variant_type(inner->vt))
            return E_INVALIDARG;
        return copy_value(target, inner);
    }
    VARIANT value;
    VariantInit(&value);
    if (base & VT_ARRAY) {
        value.vt = base;
        value.parray = *source->pparray;
    } else if (base == VT_DECIMAL) {
        value.decVal = *source->pdecVal;
        value.vt = VT_DECIMAL;
    } else {
        value.vt = base;
        std::memcpy(&value.llVal, source->byref, tavlo::com::array_element_size(base));
    }
    return copy_value(target, &value);
}

HRESULT replace(VARIANT* dest, VARIANT* value)
{
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(value);
        return hr;
    }
    std::memcpy(static_cast<void*>(dest), value, sizeof(VARIANT));
    return S_OK;
}

} // namespace

STDAPI_(void) VariantInit(VARIANTARG* v)
{
    if (!v)
        return;
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->llVal = 0;
}

STDAPI VariantClear(VARIANTARG* v)
{
    if (!v)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(v->vt))
        return DISP_E_BADVARTYPE;
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            // A locked array stays where it is: the variant still owns it.
            HRESULT hr = SafeArrayDestroy(v->parray);
            if (FAILED(hr))
                return hr;
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal) {
            v->punkVal->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

STDAPI VariantCopy(VARIANTARG* dest, const VARIANTARG* source)
{
    if (!dest || !source)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(source->vt))
        return DISP_E_BADVARTYPE;
    if (dest == source)
        return S_OK;
    VARIANT copy;
    VariantInit(&copy);
    HRESULT hr = copy_value(&copy, source);
    if (FAILED(hr))
        return hr;
    return replace(dest, &copy);
}

STDAPI VariantCopyInd(VARIANT* dest, const VARIANTARG* source)
{
    if (!dest || !source)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(source->vt))
        return DISP_E_BADVARTYPE;
    if (!(source->vt & VT_BYREF))
        return VariantCopy(dest, source);
    VARIANT copy;
    VariantInit(&copy);
    HRESULT hr = copy_referenced(&copy, source);
    if (FAILED(hr))
        return hr;
    return replace(dest, &copy);
}
