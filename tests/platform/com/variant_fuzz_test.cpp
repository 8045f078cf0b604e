// Feeds random texts and random scalar variants, as a host might pass them,
// through conversion and comparison: every input must give a value of the
// requested type or one of the documented errors, and a failure must leave
// the destination as it was (the sanitizer build catches bad reads).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "tests/platform/com/variant_values.h"

using namespace tavlo::test;

namespace {

// The twenty scalar types used both as conversion targets and as the types random_scalar draws
// from; no by-reference, array or object type appears among them.
constexpr VARTYPE scalar_types[] = { VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_CY, VT_DATE, VT_BSTR,
    VT_ERROR, VT_BOOL, VT_DECIMAL, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT };

// These are the only failure codes a conversion may return; any other failing HRESULT fails the
// caller's expectation and is printed in hex.
bool expected_failure(HRESULT hr)
{
    return hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW || hr == E_INVALIDARG;
}

std::u16string random_text(std::mt19937& random)
{
    // Each digit appears four times in the alphabet, so digits are drawn four times as often as
    // any other character and many texts come out as numbers or near-numbers; the tail adds a
    // Hangul syllable, a no-break space, U+FFFF and a lone high surrogate.
    static const std::u16string alphabet
        = u"0123456789012345678901234567890123456789 -+.,eE&HhOo:/TtrufalsRUFALS\t가\u00A0\uFFFF\xD800";
    // Lengths run from 0 to 24, so the empty string is among the inputs.
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u16string text;
    for (int i = length(random); i > 0; --i)
        text.push_back(alphabet[pick(random)]);
    return text;
}

Variant random_scalar(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> pick(0, std::size(scalar_types) - 1);
    const VARTYPE vt = scalar_types[pick(random)];
    // Text variants get a random string, so BSTR sources exercise parsing rather than a random bit
    // pattern in a pointer slot.
    if (vt == VT_BSTR)
        return text(random_text(random));
    std::uniform_int_distribution<std::uint64_t> bits;
    return make_variant(vt, [&](VARIANT& raw) {
        // Any bit pattern, including NaNs, denormals and malformed DECIMALs.
        raw.ullVal = bits(random);
        // The decimal fields overlap the payload and the reserved words after vt; scale is kept to
        // 0..31 and sign to 0 or 0x80, while Hi32 and Lo64 take any bits.
        raw.decVal.Lo64 = bits(random);
        raw.decVal.Hi32 = static_cast<ULONG>(bits(random));
        raw.decVal.scale = static_cast<BYTE>(bits(random) % 32);
        raw.decVal.sign = (bits(random) & 1) ? 0x80 : 0;
        // For every other type the payload is drawn afresh because the decimal writes above share
        // its storage; make_variant sets vt only after this lambda returns.
        if (vt != VT_DECIMAL)
            raw.ullVal = bits(random);
    });
}

} // namespace

TEST(VariantFuzz, RandomTextsConvertOrFailCleanly)
{
    // A fixed seed feeds the same inputs on every run, so a failing case repeats.
    std::mt19937 random(20240105);
    for (int round = 0; round < 3000; ++round) {
        Variant source = text(random_text(random));
        for (VARTYPE target : scalar_types) {
            // The destination starts as I4 -999, so a failed conversion can be checked for having
            // left it alone.
            Variant dest = i4(-999);
            const HRESULT hr = VariantChangeType(dest.get(), source.get(), 0, target);
            if (SUCCEEDED(hr)) {
                EXPECT_EQ(dest.type(), target);
            } else {
                EXPECT_TRUE(expected_failure(hr)) << std::hex << hr;
                EXPECT_EQ(dest.type(), VT_I4);
                EXPECT_EQ(dest.value().lVal, -999);
            }
        }
    }
}

TEST(VariantFuzz, RandomScalarsConvertAndCompareWithoutSurprises)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        Variant a = random_scalar(random);
        Variant b = random_scalar(random);
        for (VARTYPE target : scalar_types) {
            // Here the destination starts empty, and only the returned code and the result type
            // are checked.
            Variant dest;
            const HRESULT hr = VariantChangeType(dest.get(), a.get(), 0, target);
            if (SUCCEEDED(hr))
                EXPECT_EQ(dest.type(), target);
            else
                EXPECT_TRUE(expected_failure(hr))
                    << std::hex << hr << " from vt " << a.type() << " to " << target;
        }
        // Comparison must be antisymmetric: LT one way means GT the other, and any other result
        // (EQ, NULL or a failure code) must come back the same both ways.
        const HRESULT forward = VarCmp(a.get(), b.get(), LOCALE_USER_DEFAULT, 0);
        const HRESULT backward = VarCmp(b.get(), a.get(), LOCALE_USER_DEFAULT, 0);
        if (forward == VARCMP_LT)
            EXPECT_EQ(backward, VARCMP_GT);
        else if (forward == VARCMP_GT)
            EXPECT_EQ(backward, VARCMP_LT);
        else
            EXPECT_EQ(backward, forward);
    }
}

TEST(VariantFuzz, RealsSurviveTheTripThroughText)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int round = 0; round < 20000; ++round) {
        // Random 64-bit patterns cover the whole range of doubles, denormals included; NaNs and
        // infinities are skipped because they have no round trip to check.
        double value = 0;
        const std::uint64_t pattern = bits(random);
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value))
            continue;
        Variant shown;
        // Both conversions must succeed for every finite double; on failure the text form is
        // printed.
        ASSERT_EQ(VariantChangeType(shown.get(), r8(value).get(), 0, VT_BSTR), S_OK);
        Variant back;
        ASSERT_EQ(VariantChangeType(back.get(), shown.get(), 0, VT_R8), S_OK) << shown.to_utf8();
        // Fifteen significant digits: equal to within the last of them.
        const double read = back.value().dblVal;
        // Zero and magnitudes below 1e-300, denormals among them, only have to read back within
        // 1e-290 of zero instead of meeting the relative bound.
        if (value == 0 || std::fabs(value) < 1e-300) {
            EXPECT_LE(std::fabs(read), 1e-290);
            continue;
        }
        // The bound is half a unit in the fifteenth digit: 1.234567890123456 shows as
        // 1.23456789012346, which is off by 4e-15, a relative error near 3.2e-15 and within 5e-15.
        EXPECT_LE(std::fabs(read - value) / std::fabs(value), 5e-15) << shown.to_utf8();
    }
}

TEST(VariantFuzz, RandomArrayRequestsNeverTouchMemoryOutsideTheArray)
{
    std::mt19937 random(3);
    // Values from -3 to 5 serve as lower bounds and indices, and their absolute value (0 to 5) is
    // each dimension's length, so empty dimensions and indices on either side of the bounds both
    // occur.
    std::uniform_int_distribution<int> small(-3, 5);
    std::uniform_int_distribution<int> dims(1, 3);
    for (int round = 0; round < 500; ++round) {
        SAFEARRAYBOUND bounds[3];
        const int count = dims(random);
        for (int d = 0; d < count; ++d)
            bounds[d] = { static_cast<ULONG>(std::abs(small(random))), small(random) };
        SAFEARRAY* array = SafeArrayCreate(VT_BSTR, static_cast<UINT>(count), bounds);
        ASSERT_NE(array, nullptr);
        for (int probe = 0; probe < 20; ++probe) {
            // Three indices are drawn whatever the dimension count, so the buffer always covers
            // the array's dimensions.
            LONG indices[3] = { small(random), small(random), small(random) };
            tavlo::com::Bstr value(u"x");
            const HRESULT put = SafeArrayPutElement(array, indices, value.get());
            BSTR out = nullptr;
            const HRESULT get = SafeArrayGetElement(array, indices, &out);
            // Put and get see the same bounds, so they must agree: both S_OK or both
            // DISP_E_BADINDEX.
            EXPECT_EQ(put, get);
            EXPECT_TRUE(put == S_OK || put == DISP_E_BADINDEX);
            if (get == S_OK) {
                EXPECT_EQ(tavlo::com::bstr_view(out), u"x");
            }
            // out starts null and is freed whatever the get returned.
            SysFreeString(out);
        }
        // The new bound is drawn the same way as the others, so a length of zero can occur.
        SAFEARRAYBOUND resize { static_cast<ULONG>(std::abs(small(random))), small(random) };
        EXPECT_EQ(SafeArrayRedim(array, &resize), S_OK);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    }
}
