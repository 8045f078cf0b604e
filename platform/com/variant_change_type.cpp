// Variant conversion with the usual automation semantics. The rules, in short:
// - numbers convert among each other exactly where the target can hold the
//   value, rounding half to even to integers and to currency's four decimals,
//   and fail with DISP_E_OVERFLOW where it cannot;
// - Booleans are -1/0 (true fills an unsigned type with ones), any non-zero
//   number is true, and text reads and writes them as "True"/"False";
// - text reads numbers with optional spaces around them, optional thousands
//   separators, '.' as decimal point and "&H"/"&O" literals, and writes reals
//   in the shortest form with at most 15 significant digits (7 for VT_R4);
// - dates are text in "yyyy-MM-dd[ hh:nn:ss]";
// - VT_EMPTY is 0, "" or false; VT_NULL becomes nothing but VT_NULL or VT_EMPTY;
// - an object converts through its default member unless VARIANT_NOVALUEPROP.
// The result is built aside and moved into dest only on success, so a failed
// conversion leaves dest untouched and dest may be the source itself.

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/com/api.h"
#include "platform/com/date_text.h"
#include "platform/com/number_text.h"
#include "platform/com/variant_bool.h"
#include "platform/com/variant_number.h"
#include "platform/com/variant_types.h"
#include "platform/text/ascii_case.h"

using tavlo::com::DecimalNumber;
using tavlo::com::uint128;
using tavlo::com::VariantNumber;
using Kind = tavlo::com::VariantNumber::Kind;

namespace {

// Works on the fraction above the floor. An exact half goes to the even neighbour: 2.5 gives 2,
// 3.5 gives 4, and -2.5 (floor -3) gives -2.
double round_half_even(double x)
{
    const double floor_value = std::floor(x);
    const double fraction = x - floor_value;
    if (fraction > 0.5)
        return floor_value + 1;
    if (fraction < 0.5)
        return floor_value;
    return std::fmod(floor_value, 2.0) == 0 ? floor_value : floor_value + 1;
}

// Fits a sign and magnitude into the range of T.
template <typename T> HRESULT from_magnitude(bool negative, uint128 magnitude, T* out)
{
    using Limits = std::numeric_limits<T>;
    // A negative value may reach max()+1 in magnitude. For example, for int16 a magnitude of 32768
    // stores -32768, while 32769 overflows. Unsigned targets refuse any negative non-zero value.
    // Negative zero falls through and stores 0.
    if (negative && magnitude != 0) {
        if (!Limits::is_signed || magnitude > uint128(Limits::max()) + 1)
            return DISP_E_OVERFLOW;
        *out = static_cast<T>(-static_cast<__int128>(magnitude));
        return S_OK;
    }
    if (magnitude > uint128(Limits::max()))
        return DISP_E_OVERFLOW;
    *out = static_cast<T>(magnitude);
    return S_OK;
}

// Converts to T, or returns DISP_E_OVERFLOW outside T's range. Reals are rounded half to even
// first, and exact values are rounded to scale 0.
template <typename T> HRESULT to_integer(const VariantNumber& number, T* out)
{
    using Limits = std::numeric_limits<T>;
    // A radix literal is accepted up to the unsigned maximum of T's width and then reinterpreted.
    // For int16, "&H8000" gives -32768, while "&H10000" overflows.
    if (number.radix_literal && Limits::is_signed) {
        // "&HFFFF" is the bit pattern of -1 for a 16-bit integer.
        using Unsigned = std::make_unsigned_t<T>;
        if (number.unsigned_value > std::numeric_limits<Unsigned>::max())
            return DISP_E_OVERFLOW;
        *out = static_cast<T>(static_cast<Unsigned>(number.unsigned_value));
        return S_OK;
    }
    // Boolean true (-1) fills an unsigned target with ones, so VT_UI1 gets 255.
    if (number.boolean && !Limits::is_signed && number.signed_value == -1) {
        *out = Limits::max();
        return S_OK;
    }
    switch (number.kind) {
    case Kind::Signed: {
        const std::int64_t value = number.signed_value;
        // The magnitude is taken in 128 bits, so the most negative int64 has a representable
        // magnitude of 2^63.
        const uint128 magnitude
            = value < 0 ? uint128(0) - static_cast<uint128>(static_cast<__int128>(value)) : uint128(value);
        return from_magnitude(value < 0, magnitude, out);
    }
    case Kind::Unsigned:
        return from_magnitude(false, number.unsigned_value, out);
    case Kind::Real: {
        const double rounded = round_half_even(number.real);
        // The upper bound is exclusive and the lower bound inclusive. For int32, upper is
        // 2147483648, so 2147483647.5 rounds to 2147483648 and overflows, while -2147483648 fits.
        // NaN fails both comparisons and also reports overflow.
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = Limits::is_signed ? -upper : 0.0;
        if (!(rounded >= lower && rounded < upper))
            return DISP_E_OVERFLOW;
        *out = static_cast<T>(rounded);
        return S_OK;
    }
    case Kind::Exact: {
        uint128 magnitude = 0;
        if (!number.exact.round_scaled(0, &magnitude))
            return DISP_E_OVERFLOW;
        return from_magnitude(number.exact.negative, magnitude, out);
    }
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT to_real(const VariantNumber& number, double* out)
{
    switch (number.kind) {
    case Kind::Signed:
        *out = static_cast<double>(number.signed_value);
        return S_OK;
    case Kind::Unsigned:
        *out = static_cast<double>(number.unsigned_value);
        return S_OK;
    case Kind::Real:
        *out = number.real;
        return S_OK;
    case Kind::Exact:
        // Integers wider than 53 bits are rounded by the cast. Only exact values can fail, when
        // to_double reports that they do not fit.
        return number.exact.to_double(out) ? S_OK : DISP_E_OVERFLOW;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT to_single(const VariantNumber& number, float* out)
{
    // Exact values narrow straight to float rather than through double.
    if (number.kind == Kind::Exact)
        return number.exact.to_float(out) ? S_OK : DISP_E_OVERFLOW;
    double value = 0;
    HRESULT hr = to_real(number, &value);
    if (FAILED(hr))
        return hr;
    // Only finite values are checked. Infinities and NaN read from a real pass through unchanged.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        // Values just above the largest float still round down to it.
        const float narrowed = static_cast<float>(value);
        if (std::isinf(narrowed))
            return DISP_E_OVERFLOW;
    }
    *out = static_cast<float>(value);
    return S_OK;
}

// The exact value of a number; reals that are not finite have none.
HRESULT to_exact(const VariantNumber& number, DecimalNumber* out)
{
    // Infinite and NaN reals have no decimal value, so they cannot become currency or DECIMAL.
    if (number.kind == Kind::Real && !std::isfinite(number.real))
        return DISP_E_OVERFLOW;
    *out = number.to_decimal();
    return S_OK;
}

HRESULT to_currency(const VariantNumber& number, CY* out)
{
    DecimalNumber exact;
    HRESULT hr = to_exact(number, &exact);
    if (FAILED(hr))
        return hr;
    uint128 magnitude = 0;
    // Currency holds the value times 10^4 in an int64. For example, 0.1 is scaled to 1000 and then
    // given its sign by from_magnitude.
    if (!exact.round_scaled(4, &magnitude))
        return DISP_E_OVERFLOW;
    return from_magnitude(exact.negative, magnitude, &out->int64);
}

HRESULT to_decimal(const VariantNumber& number, DECIMAL* out)
{
    DecimalNumber exact;
    HRESULT hr = to_exact(number, &exact);
    if (FAILED(hr))
        return hr;
    const uint128 limit = uint128(1) << 96;
    // The starting scale is the number of decimals, clamped to 0..28. An exponent of -3 (1.234)
    // gives scale 3, and a positive exponent gives 0.
    long long scale = -exact.exponent;
    scale = scale < 0 ? 0 : (scale > 28 ? 28 : scale);
    // Give up decimals until the digits fit 96 bits.
    for (;; --scale) {
        uint128 magnitude = 0;
        if (exact.round_scaled(static_cast<int>(scale), &magnitude) && magnitude < limit) {
            std::memset(out, 0, sizeof *out);
            // A zero result is stored with scale 0 and no sign, so -0.00 becomes a plain 0.
            out->scale = static_cast<BYTE>(magnitude == 0 ? 0 : scale);
            out->sign = exact.negative && magnitude != 0 ? 0x80 : 0;
            // Hi32 takes bits 64 to 95 of the magnitude and Lo64 the rest, matching DECIMAL's
            // 96-bit layout.
            out->Hi32 = static_cast<ULONG>(magnitude >> 64);
            out->Lo64 = static_cast<ULONGLONG>(magnitude);
            return S_OK;
        }
        if (scale == 0)
            return DISP_E_OVERFLOW;
    }
}

std::string number_text(const VariantNumber& number)
{
    switch (number.kind) {
    case Kind::Signed:
        return std::to_string(number.signed_value);
    case Kind::Unsigned:
        return std::to_string(number.unsigned_value);
    case Kind::Real:
        // Reals read from a VT_R4 are written with at most 7 significant digits, and all other
        // reals with at most 15.
        return tavlo::com::format_real(number.real, number.single ? 7 : 15);
    case Kind::Exact:
        return number.exact.to_text();
    }
    return {};
}

HRESULT store_text(std::u16string_view text, VARIANT* out)
{
    // The explicit length keeps embedded nulls. A null result can only mean the allocation failed.
    BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!value)
        return E_OUTOFMEMORY;
    out->vt = VT_BSTR;
    out->bstrVal = value;
    return S_OK;
}

// The field and vt are written only after the conversion succeeds.
template <typename T> HRESULT store_integer(const VariantNumber& number, VARTYPE vt, T* field, VARIANT* out)
{
    T value {};
    HRESULT hr = to_integer(number, &value);
    if (FAILED(hr))
        return hr;
    *field = value;
    out->vt = vt;
    return S_OK;
}

HRESULT store_number(const VariantNumber& number, VARTYPE vt, VARIANT* out)
{
    HRESULT hr = S_OK;
    switch (vt) {
    case VT_I1: {
        // Converting as signed char gives the range -128..127 whether or not plain char is signed.
        signed char value = 0;
        hr = to_integer(number, &value);
        if (SUCCEEDED(hr)) {
            out->cVal = static_cast<CHAR>(value);
            out->vt = VT_I1;
        }
        return hr;
    }
    case VT_UI1:
        return store_integer(number, vt, &out->bVal, out);
    case VT_I2:
        return store_integer(number, vt, &out->iVal, out);
    case VT_UI2:
        return store_integer(number, vt, &out->uiVal, out);
    case VT_I4:
        return store_integer(number, vt, &out->lVal, out);
    case VT_UI4:
        return store_integer(number, vt, &out->ulVal, out);
    case VT_INT:
        return store_integer(number, vt, &out->intVal, out);
    case VT_UINT:
        return store_integer(number, vt, &out->uintVal, out);
    case VT_I8:
        return store_integer(number, vt, &out->llVal, out);
    case VT_UI8:
        return store_integer(number, vt, &out->ullVal, out);
    case VT_R4:
        hr = to_single(number, &out->fltVal);
        break;
    case VT_R8:
        hr = to_real(number, &out->dblVal);
        break;
    case VT_DATE: {
        double serial = 0;
        hr = to_real(number, &serial);
        // A number converts to a date only if it is a valid date serial. Otherwise the result is
        // DISP_E_OVERFLOW, not a type mismatch.
        if (SUCCEEDED(hr) && !tavlo::com::is_valid_date_serial(serial))
            hr = DISP_E_OVERFLOW;
        if (SUCCEEDED(hr))
            out->date = serial;
        break;
    }
    case VT_CY:
        hr = to_currency(number, &out->cyVal);
        break;
    case VT_BOOL:
        // Any non-zero number is true, and this case cannot fail.
        out->boolVal = number.is_zero() ? VARIANT_FALSE : VARIANT_TRUE;
        break;
    case VT_DECIMAL: {
        DECIMAL value {};
        hr = to_decimal(number, &value);
        if (SUCCEEDED(hr))
            out->decVal = value;
        break;
    }
    default:
        // Targets with no numeric slot, such as a record or a pointer type, cannot be reached from
        // a number.
        return DISP_E_TYPEMISMATCH;
    }
    if (SUCCEEDED(hr))
        out->vt = vt;
    return hr;
}

std::u16string_view text_of(BSTR text)
{
    // A null BSTR reads as empty text.
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

HRESULT to_text(const VARIANT& source, VARIANT* out)
{
    switch (source.vt) {
    case VT_EMPTY:
        return store_text(u"", out);
    case VT_BOOL:
        // Any non-zero boolVal writes "True", not only VARIANT_TRUE.
        return store_text(source.boolVal ? u"True" : u"False", out);
    case VT_DATE: {
        std::string text;
        if (!tavlo::com::format_date_text(source.date, &text))
            return DISP_E_OVERFLOW;
        return store_text(tavlo::com::ascii_to_utf16(text), out);
    }
    default: {
        VariantNumber number;
        HRESULT hr = tavlo::com::read_number(source, &number);
        if (FAILED(hr))
            return hr;
        return store_text(tavlo::com::ascii_to_utf16(number_text(number)), out);
    }
    }
}

HRESULT from_text(BSTR source, VARTYPE vt, VARIANT* out)
{
    const std::u16string_view text = text_of(source);
    // Only the words "true" and "false" are matched here, in any case and with spaces trimmed. Any
    // other text falls through to the number reader, so " 1 " becomes true and "0" becomes false.
    if (vt == VT_BOOL) {
        const std::u16string_view word = tavlo::com::trim_text(text);
        if (tavlo::text::same_text_ignoring_case(word, "true")
            || tavlo::text::same_text_ignoring_case(word, "false")) {
            out->boolVal = tavlo::com::variant_bool(tavlo::text::same_text_ignoring_case(word, "true"));
            out->vt = VT_BOOL;
            return S_OK;
        }
    }
    if (vt == VT_DATE) {
        double serial = 0;
        // Dates come only from date text. Numeric text such as "45000" is a type mismatch here.
        if (!tavlo::com::parse_date_text(text, &serial))
            return DISP_E_TYPEMISMATCH;
        out->date = serial;
        out->vt = VT_DATE;
        return S_OK;
    }
    VariantNumber number;
    HRESULT hr = tavlo::com::read_number_text(text, &number);
    if (FAILED(hr))
        return hr;
    return store_number(number, vt, out);
}

HRESULT to_object(const VARIANT& source, VARTYPE vt, VARIANT* out)
{
    // VT_EMPTY and a null object pointer both become a null object of the target type.
    if (source.vt == VT_EMPTY) {
        // Nothing, as an object.
        out->vt = vt;
        out->punkVal = nullptr;
        return S_OK;
    }
    if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    // pdispVal and punkVal share the same union storage, so this reads either kind of object.
    IUnknown* object = source.punkVal;
    if (!object) {
        out->vt = vt;
        out->punkVal = nullptr;
        return S_OK;
    }
    void* converted = nullptr;
    // QueryInterface returns a new reference, which out then owns.
    HRESULT hr = object->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &converted);
    if (FAILED(hr) || !converted)
        return DISP_E_TYPEMISMATCH;
    out->vt = vt;
    out->punkVal = static_cast<IUnknown*>(converted);
    return S_OK;
}

// Keeps the message of an exception raised by a default member for the caller.
void keep_exception(EXCEPINFO& exception)
{
    // The description and source become the thread's error info. Then all three strings are freed
    // in every case, since the caller of Invoke owns them.
    if (exception.bstrDescription) {
        ICreateErrorInfo* create = nullptr;
        if (SUCCEEDED(CreateErrorInfo(&create))) {
            create->SetDescription(exception.bstrDescription);
            if (exception.bstrSource)
                create->SetSource(exception.bstrSource);
            IErrorInfo* info = nullptr;
            if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
                SetErrorInfo(0, info);
                info->Release();
            }
            create->Release();
        }
    }
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
}

HRESULT default_value(const VARIANT& source, VARIANT* value)
{
    if (!source.punkVal)
        return DISP_E_TYPEMISMATCH;
    IDispatch* dispatch = nullptr;
    if (source.vt == VT_DISPATCH) {
        dispatch = source.pdispVal;
        // The extra reference keeps the object alive through Invoke and is released right after
        // it.
        dispatch->AddRef();
    } else if (FAILED(source.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))
        || !dispatch) {
        return DISP_E_TYPEMISMATCH;
    }
    DISPPARAMS no_arguments { nullptr, nullptr, 0, 0 };
    EXCEPINFO exception {};
    VariantInit(value);
    HRESULT hr = dispatch->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
        &no_arguments, value, &exception, nullptr);
    dispatch->Release();
    // Only DISP_E_EXCEPTION fills the EXCEPINFO, so only then is it read and freed.
    if (hr == DISP_E_EXCEPTION)
        keep_exception(exception);
    if (FAILED(hr)) {
        VariantClear(value);
        // An object without a default member simply is not a value.
        if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME || hr == E_NOTIMPL)
            return DISP_E_TYPEMISMATCH;
        return hr;
    }
    return S_OK;
}

HRESULT convert(const VARIANT& source, USHORT flags, VARTYPE vt, VARIANT* out)
{
    const VARTYPE from = source.vt;
    // Checks are ordered: same type, arrays, VT_NULL source, targets that need no number, error
    // and object sources, text on either side, and finally numbers.
    if (from == vt)
        return VariantCopy(out, &source);
    if ((from | vt) & VT_ARRAY)
        return DISP_E_TYPEMISMATCH;
    if (from == VT_NULL)
        return vt == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
    switch (vt) {
    case VT_EMPTY:
    case VT_ERROR:
        return DISP_E_TYPEMISMATCH;
    case VT_NULL:
        if (from != VT_EMPTY)
            return DISP_E_TYPEMISMATCH;
        out->vt = VT_NULL;
        return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return to_object(source, vt, out);
    default:
        break;
    }
    if (from == VT_ERROR)
        return DISP_E_TYPEMISMATCH;
    if (from == VT_DISPATCH || from == VT_UNKNOWN) {
        if (flags & VARIANT_NOVALUEPROP)
            return DISP_E_TYPEMISMATCH;
        VARIANT value;
        HRESULT hr = default_value(source, &value);
        if (FAILED(hr))
            return hr;
        // A default member that yields another object is not followed further.
        VARIANT scratch;
        // borrow_value follows a by-reference default value to the value itself before it is
        // checked and converted.
        const VARIANT* borrowed = tavlo::com::borrow_value(value, &scratch);
        hr = borrowed && tavlo::com::is_valid_variant_type(borrowed->vt)
            ? convert(*borrowed, flags | VARIANT_NOVALUEPROP, vt, out)
            : DISP_E_TYPEMISMATCH;
        // The default value is freed here, because out holds its own copy or reference by now.
        VariantClear(&value);
        return hr;
    }
    if (vt == VT_BSTR)
        return to_text(source, out);
    if (from == VT_BSTR)
        return from_text(source.bstrVal, vt, out);
    VariantNumber number;
    HRESULT hr = tavlo::com::read_number(source, &number);
    if (FAILED(hr))
        return hr;
    return store_number(number, vt, out);
}

} // namespace

STDAPI VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* source, LCID, USHORT flags, VARTYPE vt)
{
    if (!dest || !source)
        return E_INVALIDARG;
    // A by-reference target is refused, because the result must own its value rather than point
    // into another.
    if (!tavlo::com::is_valid_variant_type(source->vt) || (vt & VT_BYREF)
        || !tavlo::com::is_valid_variant_type(vt))
        return DISP_E_BADVARTYPE;
    VARIANT scratch;
    // A by-reference source is followed to its value, and scratch serves as its storage. Reading
    // ends before dest is cleared.
    const VARIANT* value = tavlo::com::borrow_value(*source, &scratch);
    if (!value)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(value->vt))
        return DISP_E_BADVARTYPE;
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = convert(*value, flags, vt, &result);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // If clearing dest fails, the finished result is freed and dest keeps its old value.
    hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    std::memcpy(static_cast<void*>(dest), &result, sizeof(VARIANT));
    return S_OK;
}

STDAPI VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt)
{
    // The locale parameter is unused by VariantChangeTypeEx, so passing the user default changes
    // nothing.
    return VariantChangeTypeEx(dest, source, LOCALE_USER_DEFAULT, flags, vt);
}
