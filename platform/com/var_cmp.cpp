// Variant comparison. The rules:
// - VT_NULL on either side gives VARCMP_NULL;
// - two texts compare by UTF-16 code units, folding case with NORM_IGNORECASE;
//   VT_EMPTY against text counts as "";
// - numbers (VT_EMPTY as 0, Booleans as -1/0, dates as their serial, currency
//   and DECIMAL exactly) compare by value across types; a real meets an exact
//   value in its shortest decimal form, so VT_R8 0.1 equals currency 0.1;
// - text against a number compares numerically when the text reads as a
//   number ("1,234.5", "&HFF"); otherwise the number is the smaller;
// - objects, arrays and error codes cannot be compared: DISP_E_TYPEMISMATCH.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/com/api.h"
#include "platform/com/variant_number.h"
#include "platform/com/variant_types.h"

using tavlo::com::VariantNumber;
using Kind = tavlo::com::VariantNumber::Kind;

namespace {

HRESULT result_of(int order)
{
    return order < 0 ? VARCMP_LT : (order > 0 ? VARCMP_GT : VARCMP_EQ);
}

char16_t fold_case(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0x80)
        return c;
    if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2)
        || (c >= 0x0410 && c <= 0x042F) || (c >= 0xFF21 && c <= 0xFF3A))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

std::u16string_view text_of(const VARIANT& value)
{
    if (value.vt != VT_BSTR || !value.bstrVal)
        return {};
    return std::u16string_view(value.bstrVal, SysStringLen(value.bstrVal));
}

int compare_text(std::u16string_view left, std::u16string_view right, bool ignore_case)
{
    const std::size_t common = left.size() < right.size() ? left.size() : right.size();
    for (std::size_t i = 0; i < common; ++i) {
        char16_t a = left[i];
        char16_t b = right[i];
        if (ignore_case) {
            a = fold_case(a);
            b = fold_case(b);
        }
        if (a != b)
            return a < b ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

bool is_integer(const VariantNumber& number)
{
    return number.kind == Kind::Signed || number.kind == Kind::Unsigned;
}

int compare_integers(const VariantNumber& a, const VariantNumber& b)
{
    if (a.kind == Kind::Signed && b.kind == Kind::Signed)
        return a.signed_value < b.signed_value ? -1 : (a.signed_value > b.signed_value ? 1 : 0);
    if (a.kind == Kind::Signed && a.signed_value < 0)
        return -1;
    if (b.kind == Kind::Signed && b.signed_value < 0)
        return 1;
    const std::uint64_t x = a.kind == Kind::Signed ? std::uint64_t(a.signed_value) : a.unsigned_value;
    const std::uint64_t y = b.kind == Kind::Signed ? std::uint64_t(b.signed_value) : b.unsigned_value;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Where a real that is not finite stands: NaN below everything, infinities at the ends.
int rank_of_real(double value)
{
    if (std::isnan(value))
        return -2;
    if (std::isinf(value))
        return value < 0 ? -1 : 1;
    return 0;
}

bool as_exact_double(const VariantNumber& number, double* value)
{
    constexpr std::uint64_t limit = std::uint64_t(1) << 53;
    switch (number.kind) {
    case Kind::Real:
        *value = number.real;
        return true;
    case Kind::Signed:
        *value = static_cast<double>(number.signed_value);
        return number.signed_value >= -std::int64_t(limit) && number.signed_value <= std::int64_t(limit);
    case Kind::Unsigned:
        *value = static_cast<double>(number.unsigned_value);
        return number.unsigned_value <= limit;
    case Kind::Exact:
        return false;
    }
    return false;
}

int compare_numbers(const VariantNumber& a, const VariantNumber& b)
{
    if (is_integer(a) && is_integer(b))
        return compare_integers(a, b);
    if (a.kind == Kind::Real && b.kind == Kind::Real) {
        const int rank_a = rank_of_real(a.real);
        const int rank_b = rank_of_real(b.real);
        if (rank_a == -2 || rank_b == -2)
            return rank_a == rank_b ? 0 : (rank_a < rank_b ? -1 : 1);
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
    }
    const int rank_a = a.kind == Kind::Real ? rank_of_real(a.real) : 0;
    const int rank_b = b.kind == Kind::Real ? rank_of_real(b.real) : 0;
    if (rank_a != 0 || rank_b != 0)
        return rank_a < rank_b ? -1 : (rank_a > rank_b ? 1 : 0);
    // An integer a double holds exactly compares as a double with the same result.
    double exact_a = 0;
    double exact_b = 0;
    if (as_exact_double(a, &exact_a) && as_exact_double(b, &exact_b))
        return exact_a < exact_b ? -1 : (exact_a > exact_b ? 1 : 0);
    return tavlo::com::DecimalNumber::compare(a.to_decimal(), b.to_decimal());
}

bool comparable(VARTYPE vt)
{
    return !(vt & VT_ARRAY) && vt != VT_DISPATCH && vt != VT_UNKNOWN && vt != VT_ERROR;
}

} // namespace

STDAPI VarCmp(VARIANT* left, VARIANT* right, LCID, ULONG flags)
{
    if (!left || !right)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(left->vt) || !tavlo::com::is_valid_variant_type(right->vt))
        return DISP_E_BADVARTYPE;
    VARIANT left_scratch;
    VARIANT right_scratch;
    const VARIANT* a = tavlo::com::borrow_value(*left, &left_scratch);
    const VARIANT* b = tavlo::com::borrow_value(*right, &right_scratch);
    if (!a || !b)
        return E_INVALIDARG;
    if (!tavlo::com::is_valid_variant_type(a->vt) || !tavlo::com::is_valid_variant_type(b->vt))
        return DISP_E_BADVARTYPE;
    if (a->vt == VT_NULL || b->vt == VT_NULL)
        return VARCMP_NULL;
    if (!comparable(a->vt) || !comparable(b->vt))
        return DISP_E_TYPEMISMATCH;

    const bool a_text = a->vt == VT_BSTR;
    const bool b_text = b->vt == VT_BSTR;
    if ((a_text && (b_text || b->vt == VT_EMPTY)) || (b_text && a->vt == VT_EMPTY))
        return result_of(compare_text(text_of(*a), text_of(*b), (flags & NORM_IGNORECASE) != 0));

    VariantNumber x;
    VariantNumber y;
    const HRESULT read_a
        = a_text ? tavlo::com::read_number_text(text_of(*a), &x) : tavlo::com::read_number(*a, &x);
    const HRESULT read_b
        = b_text ? tavlo::com::read_number_text(text_of(*b), &y) : tavlo::com::read_number(*b, &y);
    // A malformed number is an error whichever side the text stands on.
    if (!a_text && FAILED(read_a))
        return read_a;
    if (!b_text && FAILED(read_b))
        return read_b;
    if (FAILED(read_a))
        return VARCMP_GT;
    if (FAILED(read_b))
        return VARCMP_LT;
    return result_of(compare_numbers(x, y));
}
