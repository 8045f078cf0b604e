/*
 * Every typed builder goes through make_variant, which initialises a raw VARIANT, lets a lambda
 * write one union member, sets vt, and hands the struct to a Variant that then owns it; the bool
 * and text builders use Variant's own constructors instead. same_value compares two raw variants
 * first by type, then by the member width that type uses. describe renders a variant as a line of
 * text for failure messages.
 */
#pragma once
// Builders and checks for variants in the runtime's table tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/variant.h"

namespace tavlo::test {

using tavlo::com::Variant;

// The setter runs before vt is set, so a setter that writes decVal, whose leading word shares
// storage with vt, cannot leave a wrong type.
template <typename Setter> Variant make_variant(VARTYPE vt, Setter set)
{
    VARIANT raw;
    VariantInit(&raw);
    set(raw);
    raw.vt = vt;
    Variant value;
    // attach takes ownership of raw and leaves it empty, so nothing here needs clearing.
    value.attach(raw);
    return value;
}

inline Variant i1(signed char v)
{
    return make_variant(VT_I1, [&](VARIANT& r) { r.cVal = static_cast<CHAR>(v); });
}
inline Variant ui1(BYTE v)
{
    return make_variant(VT_UI1, [&](VARIANT& r) { r.bVal = v; });
}
inline Variant i2(SHORT v)
{
    return make_variant(VT_I2, [&](VARIANT& r) { r.iVal = v; });
}
inline Variant ui2(USHORT v)
{
    return make_variant(VT_UI2, [&](VARIANT& r) { r.uiVal = v; });
}
inline Variant i4(LONG v)
{
    return make_variant(VT_I4, [&](VARIANT& r) { r.lVal = v; });
}
inline Variant ui4(ULONG v)
{
    return make_variant(VT_UI4, [&](VARIANT& r) { r.ulVal = v; });
}
inline Variant i8(LONGLONG v)
{
    return make_variant(VT_I8, [&](VARIANT& r) { r.llVal = v; });
}
inline Variant ui8(ULONGLONG v)
{
    return make_variant(VT_UI8, [&](VARIANT& r) { r.ullVal = v; });
}
inline Variant r4(float v)
{
    return make_variant(VT_R4, [&](VARIANT& r) { r.fltVal = v; });
}
inline Variant r8(double v)
{
    return make_variant(VT_R8, [&](VARIANT& r) { r.dblVal = v; });
}
inline Variant boolean(bool v)
{
    return Variant(v);
}
// Currency given in ten-thousandths: cy(12345) is 1.2345.
inline Variant cy(LONGLONG scaled)
{
    return make_variant(VT_CY, [&](VARIANT& r) { r.cyVal.int64 = scaled; });
}
inline Variant date(double serial)
{
    return make_variant(VT_DATE, [&](VARIANT& r) { r.date = serial; });
}
inline Variant dec(bool negative, BYTE scale, ULONG hi, ULONGLONG lo)
{
    return make_variant(VT_DECIMAL, [&](VARIANT& r) {
        r.decVal.sign = negative ? 0x80 : 0;
        r.decVal.scale = scale;
        r.decVal.Hi32 = hi;
        r.decVal.Lo64 = lo;
    });
}
inline Variant text(std::u16string_view v)
{
    return Variant(v);
}
inline Variant error_code(SCODE code)
{
    return make_variant(VT_ERROR, [&](VARIANT& r) { r.scode = code; });
}
// Only the type is set; the payload is whatever VariantInit leaves.
inline Variant of_type(VARTYPE vt)
{
    return make_variant(vt, [](VARIANT&) {});
}

inline bool same_value(const VARIANT& a, const VARIANT& b)
{
    if (a.vt != b.vt)
        return false;
    switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    // Strings compare by content, so a copy with its own allocation still matches.
    case VT_BSTR:
        return tavlo::com::bstr_view(a.bstrVal) == tavlo::com::bstr_view(b.bstrVal);
    case VT_R4:
        // Plain == means NaN never matches itself and 0.0 matches -0.0.
        return a.fltVal == b.fltVal;
    case VT_R8:
        return a.dblVal == b.dblVal;
    case VT_DATE:
        // Dates match when they are within 1e-9 of a day.
        return std::fabs(a.date - b.date) < 1e-9;
    case VT_DECIMAL:
        // The fields compare one by one, so 1.0 stored as (scale 1, 10) and 1 stored as (scale 0,
        // 1) count as different.
        return a.decVal.sign == b.decVal.sign && a.decVal.scale == b.decVal.scale
            && a.decVal.Hi32 == b.decVal.Hi32 && a.decVal.Lo64 == b.decVal.Lo64;
    // Both one-byte types share bVal, so equality does not depend on signedness; VT_BOOL below
    // compares its whole 16-bit word.
    case VT_I1:
    case VT_UI1:
        return a.bVal == b.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return a.uiVal == b.uiVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return a.ulVal == b.ulVal;
    // The remaining types, such as CY, I8 and UI8, compare as the whole 64-bit word.
    default:
        return a.ullVal == b.ullVal;
    }
}

inline std::string describe(const VARIANT& value)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "vt=%u ", value.vt);
    VARIANT shown;
    VariantInit(&shown);
    std::string text = prefix;
    if (value.vt == VT_DECIMAL || value.vt == VT_R8 || value.vt == VT_DATE) {
        char raw[64];
        // R8 and DATE show their double with 17 significant digits, enough to tell any two doubles
        // apart; for DECIMAL, 0 is printed in that place.
        std::snprintf(raw, sizeof raw, "%.17g ", value.vt == VT_DECIMAL ? 0.0 : value.dblVal);
        text += raw;
    }
    // The quoted text form is appended only when the conversion succeeds, and shown is cleared
    // either way.
    if (SUCCEEDED(VariantChangeType(&shown, &value, VARIANT_NOVALUEPROP, VT_BSTR)))
        text += "\"" + tavlo::com::bstr_to_utf8(shown.bstrVal) + "\"";
    VariantClear(&shown);
    return text;
}

} // namespace tavlo::test
