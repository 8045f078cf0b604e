/*
 * Turns a by-value variant or a numeric text into a VariantNumber, a tagged value whose kind says
 * which field holds the number. Integers keep their sign class (Signed or Unsigned). R4, R8 and
 * DATE become Real. Currency, DECIMAL and parsed text become Exact decimals, so later conversions
 * start from an unrounded value. The factory helpers below leave every other field at its default,
 * and to_decimal brings any kind to the one exact form when two numbers must meet.
 */
#include "platform/com/variant_number.h"

#include "platform/com/number_text.h"

namespace tavlo::com {

namespace {

VariantNumber signed_number(std::int64_t value)
{
    VariantNumber number;
    number.kind = VariantNumber::Kind::Signed;
    number.signed_value = value;
    return number;
}

VariantNumber unsigned_number(std::uint64_t value)
{
    VariantNumber number;
    number.kind = VariantNumber::Kind::Unsigned;
    number.unsigned_value = value;
    return number;
}

VariantNumber real_number(double value, bool single)
{
    VariantNumber number;
    number.kind = VariantNumber::Kind::Real;
    number.real = value;
    number.single = single;
    return number;
}

VariantNumber exact_number(DecimalNumber value)
{
    VariantNumber number;
    number.kind = VariantNumber::Kind::Exact;
    number.exact = std::move(value);
    return number;
}

// Widens through __int128 before negating, so the most negative int64 works: INT64_MIN gives
// 9223372036854775808, which int64 cannot hold, and -5 gives 5.
uint128 magnitude_of(std::int64_t value)
{
    return value < 0 ? uint128(0) - static_cast<uint128>(static_cast<__int128>(value)) : uint128(value);
}

} // namespace

bool VariantNumber::is_zero() const
{
    switch (kind) {
    case Kind::Signed:
        return signed_value == 0;
    case Kind::Unsigned:
        return unsigned_value == 0;
    case Kind::Real:
        // Negative zero compares equal to 0, so -0.0 counts as zero.
        return real == 0;
    case Kind::Exact:
        return exact.is_zero();
    }
    return false;
}

DecimalNumber VariantNumber::to_decimal() const
{
    switch (kind) {
    case Kind::Signed:
        return DecimalNumber::from_scaled(signed_value < 0, magnitude_of(signed_value), 0);
    case Kind::Unsigned:
        return DecimalNumber::from_scaled(false, unsigned_value, 0);
    case Kind::Real:
        // A single-precision real is narrowed back to float first, so its decimal form has float
        // digits rather than the extra digits of the widened double.
        return single ? DecimalNumber::from_float(static_cast<float>(real))
                      : DecimalNumber::from_double(real);
    case Kind::Exact:
        return exact;
    }
    return {};
}

HRESULT read_number(const VARIANT& value, VariantNumber* number)
{
    switch (value.vt) {
    case VT_EMPTY:
        *number = signed_number(0);
        return S_OK;
    // The cast makes VT_I1 signed whatever the signedness of plain char.
    case VT_I1:
        *number = signed_number(static_cast<signed char>(value.cVal));
        return S_OK;
    case VT_I2:
        *number = signed_number(value.iVal);
        return S_OK;
    case VT_I4:
        *number = signed_number(value.lVal);
        return S_OK;
    case VT_INT:
        *number = signed_number(value.intVal);
        return S_OK;
    case VT_I8:
        *number = signed_number(value.llVal);
        return S_OK;
    case VT_UI1:
        *number = unsigned_number(value.bVal);
        return S_OK;
    case VT_UI2:
        *number = unsigned_number(value.uiVal);
        return S_OK;
    case VT_UI4:
        *number = unsigned_number(value.ulVal);
        return S_OK;
    case VT_UINT:
        *number = unsigned_number(value.uintVal);
        return S_OK;
    case VT_UI8:
        *number = unsigned_number(value.ullVal);
        return S_OK;
    // Any nonzero VARIANT_BOOL reads as -1; the flag lets conversions treat it as all ones.
    case VT_BOOL:
        *number = signed_number(value.boolVal ? -1 : 0);
        number->boolean = true;
        return S_OK;
    case VT_R4:
        *number = real_number(value.fltVal, true);
        return S_OK;
    case VT_R8:
        *number = real_number(value.dblVal, false);
        return S_OK;
    case VT_DATE:
        *number = real_number(value.date, false);
        return S_OK;
    // Currency is an int64 count of ten-thousandths, read with scale 4: 12345 becomes 1.2345.
    case VT_CY:
        *number = exact_number(
            DecimalNumber::from_scaled(value.cyVal.int64 < 0, magnitude_of(value.cyVal.int64), 4));
        return S_OK;
    case VT_DECIMAL: {
        const DECIMAL& d = value.decVal;
        // A scale above 28, or a sign byte other than 0 or 0x80, is rejected before the 96-bit
        // magnitude is built from Hi32 and Lo64.
        if (d.scale > 28 || (d.sign != 0 && d.sign != 0x80))
            return E_INVALIDARG;
        const uint128 magnitude = (uint128(d.Hi32) << 64) | d.Lo64;
        *number = exact_number(DecimalNumber::from_scaled(d.sign != 0, magnitude, d.scale));
        return S_OK;
    }
    // By-reference and array variants, VT_NULL, BSTR and objects end here, and *number is left
    // untouched.
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

HRESULT read_number_text(std::u16string_view text, VariantNumber* number)
{
    NumberText parsed;
    // On failure *number is left as it was.
    if (!parse_number_text(text, &parsed))
        return DISP_E_TYPEMISMATCH;
    *number = exact_number(std::move(parsed.value));
    // The value stays Exact; the raw bits also go to unsigned_value, so a signed target can take
    // them as written.
    if (parsed.radix_literal) {
        number->radix_literal = true;
        number->unsigned_value = parsed.bits;
    }
    return S_OK;
}

} // namespace tavlo::com
