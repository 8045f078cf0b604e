/*
 * Checks VariantChangeType against a table of conversions, each a source variant, a target type,
 * the expected HRESULT and, on success, the expected value. The rows cover numeric range and
 * round-half-to-even rules, booleans, text parsed as numbers and numbers printed as text,
 * currency, dates as serial days, and Empty, Null and target types that are rejected. Plain tests
 * cover null arguments, conversion in place, by-reference sources and arrays. A fixture around
 * FakeDispatch checks how objects are read through their default member, and how references are
 * counted when the target type is itself an object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/com/api.h"
#include "platform/com/com_ptr.h"
#include "tests/platform/com/fake_dispatch.h"
#include "tests/platform/com/variant_values.h"
#include "tests/support/named_rows.h"

using namespace tavlo::test;

namespace {

// expected is left as {} for failing rows. The test reads it only after a successful conversion.
struct ConversionCase {
    const char* name;
    Variant source;
    VARTYPE target;
    HRESULT result;
    Variant expected; // compared when the conversion succeeds
};

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Failures name the case rather than dump its bytes.
void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeType : public testing::TestWithParam<ConversionCase> { };

TEST_P(ChangeType, GivesTheExpectedValueOrError)
{
    const ConversionCase& c = GetParam();
    // The destination starts as a known I4, so after a failed conversion the test can check that
    // nothing was written to it.
    Variant dest = i4(-999); // a failure must leave this untouched
    HRESULT hr = VariantChangeType(dest.get(), c.source.get(), 0, c.target);
    ASSERT_EQ(hr, c.result) << "from " << describe(c.source.value());
    // same_value compares type and value together, so i2(1234) is not accepted where i4(1234) is
    // expected.
    if (SUCCEEDED(hr))
        EXPECT_TRUE(same_value(dest.value(), c.expected.value()))
            << "got " << describe(dest.value()) << ", want " << describe(c.expected.value());
    else
        EXPECT_TRUE(same_value(dest.value(), i4(-999).value()));
}

// Conversions to a narrower type fail with DISP_E_OVERFLOW instead of wrapping. Reals round half
// to even: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. 2147483647.5 rounds to the even
// 2147483648, which overflows I4. NaN also overflows.
INSTANTIATE_TEST_SUITE_P(Numbers, ChangeType,
    testing::Values(ConversionCase { "I4ToI2", i4(1234), VT_I2, S_OK, i2(1234) },
        ConversionCase { "I4ToI2Overflow", i4(40000), VT_I2, DISP_E_OVERFLOW, {} },
        ConversionCase { "NegativeToUI1Overflow", i4(-1), VT_UI1, DISP_E_OVERFLOW, {} },
        ConversionCase { "I4ToUI1Max", i4(255), VT_UI1, S_OK, ui1(255) },
        ConversionCase { "I4ToI1Min", i4(-128), VT_I1, S_OK, i1(-128) },
        ConversionCase { "UI8MaxToI8Overflow", ui8(~0ull), VT_I8, DISP_E_OVERFLOW, {} },
        ConversionCase {
            "I8MinToR8", i8(std::numeric_limits<LONGLONG>::min()), VT_R8, S_OK, r8(-9223372036854775808.0) },
        ConversionCase { "R8HalfRoundsToEvenDown", r8(2.5), VT_I4, S_OK, i4(2) },
        ConversionCase { "R8HalfRoundsToEvenUp", r8(3.5), VT_I4, S_OK, i4(4) },
        ConversionCase { "R8NegativeHalfToEven", r8(-2.5), VT_I4, S_OK, i4(-2) },
        ConversionCase { "R8AboveHalfRoundsUp", r8(2.5000001), VT_I4, S_OK, i4(3) },
        ConversionCase { "R8JustInsideI4", r8(2147483647.4), VT_I4, S_OK, i4(2147483647) },
        ConversionCase { "R8JustOutsideI4", r8(2147483647.5), VT_I4, DISP_E_OVERFLOW, {} },
        ConversionCase { "R8NaNToI4", r8(nan_value), VT_I4, DISP_E_OVERFLOW, {} },
        ConversionCase { "R8SmallNegativeToUI4", r8(-0.4), VT_UI4, S_OK, ui4(0) },
        ConversionCase { "R8ToUI8Large", r8(1.8e19), VT_UI8, S_OK, ui8(18000000000000000000ull) },
        ConversionCase { "R8ToI8TwoToThe63Overflows", r8(9223372036854775808.0), VT_I8, DISP_E_OVERFLOW, {} },
        ConversionCase { "R8ToR4Overflow", r8(1e39), VT_R4, DISP_E_OVERFLOW, {} },
        ConversionCase { "R8ToR4", r8(0.5), VT_R4, S_OK, r4(0.5f) },
        ConversionCase { "R4ToR8Exact", r4(0.1f), VT_R8, S_OK, r8(static_cast<double>(0.1f)) },
        ConversionCase { "DecimalToI4HalfEven", dec(false, 1, 0, 25), VT_I4, S_OK, i4(2) },
        ConversionCase { "R8ToDecimal", r8(0.1), VT_DECIMAL, S_OK, dec(false, 1, 0, 1) },
        ConversionCase { "NegativeI4ToDecimal", i4(-7), VT_DECIMAL, S_OK, dec(true, 0, 0, 7) },
        ConversionCase { "DecimalToR8", dec(true, 2, 0, 150), VT_R8, S_OK, r8(-1.5) }),
    tavlo::test::RowName());

// True converts to -1 in every signed type; in currency that is -10000 ten-thousandths. Any
// non-zero number becomes True, even 0.1. Text is matched as True or False ignoring case and
// surrounding spaces, then tried as a number. Any other word is a mismatch.
INSTANTIATE_TEST_SUITE_P(Booleans, ChangeType,
    testing::Values(ConversionCase { "TrueToI4", boolean(true), VT_I4, S_OK, i4(-1) },
        ConversionCase { "FalseToR8", boolean(false), VT_R8, S_OK, r8(0) },
        ConversionCase { "NonZeroI4IsTrue", i4(7), VT_BOOL, S_OK, boolean(true) },
        ConversionCase { "FractionIsTrue", r8(0.1), VT_BOOL, S_OK, boolean(true) },
        ConversionCase { "ZeroIsFalse", i4(0), VT_BOOL, S_OK, boolean(false) },
        ConversionCase { "TrueToCurrency", boolean(true), VT_CY, S_OK, cy(-10000) },
        // Unsigned targets take the bit pattern of -1.
        ConversionCase { "TrueToUI1", boolean(true), VT_UI1, S_OK, ui1(255) },
        ConversionCase { "TrueToText", boolean(true), VT_BSTR, S_OK, text(u"True") },
        ConversionCase { "FalseToText", boolean(false), VT_BSTR, S_OK, text(u"False") },
        ConversionCase { "TextTrueAnyCase", text(u"tRUE"), VT_BOOL, S_OK, boolean(true) },
        ConversionCase { "TextFalseWithSpaces", text(u"  FALSE "), VT_BOOL, S_OK, boolean(false) },
        ConversionCase { "NumericTextOne", text(u"1"), VT_BOOL, S_OK, boolean(true) },
        ConversionCase { "NumericTextZero", text(u"0.0"), VT_BOOL, S_OK, boolean(false) },
        ConversionCase { "NumericTextNegative", text(u"-2.5"), VT_BOOL, S_OK, boolean(true) },
        ConversionCase { "OtherWordIsMismatch", text(u"yes"), VT_BOOL, DISP_E_TYPEMISMATCH, {} }),
    tavlo::test::RowName());

// Text is parsed with surrounding spaces, grouping commas, exponents, &H hex and &O octal. A comma
// must follow at least one digit, may not be doubled, and may not appear after the decimal point.
// Because "1,5" is read as grouping, it becomes 15. &HFFFF fills all 16 bits of an I2 and so reads
// as -1, while &H10000 needs 17 bits and overflows.
INSTANTIATE_TEST_SUITE_P(TextToNumber, ChangeType,
    testing::Values(ConversionCase { "SurroundingSpaces", text(u" \t42  "), VT_I4, S_OK, i4(42) },
        ConversionCase { "ThousandsSeparators", text(u"1,234,567"), VT_I4, S_OK, i4(1234567) },
        ConversionCase { "SeparatorsAndFraction", text(u"-1,234.5"), VT_R8, S_OK, r8(-1234.5) },
        ConversionCase { "ExponentToInteger", text(u"1.5e3"), VT_I4, S_OK, i4(1500) },
        ConversionCase { "FractionRoundsHalfEven", text(u"2.5"), VT_I4, S_OK, i4(2) },
        ConversionCase { "LeadingPlusAndPoint", text(u"+.5"), VT_R8, S_OK, r8(0.5) },
        ConversionCase { "HexLiteral", text(u"&HFF"), VT_I4, S_OK, i4(255) },
        ConversionCase { "HexFillsSignedType", text(u"&HFFFF"), VT_I2, S_OK, i2(-1) },
        ConversionCase { "HexTooWide", text(u"&H10000"), VT_I2, DISP_E_OVERFLOW, {} },
        ConversionCase { "OctalLiteral", text(u"&O17"), VT_I4, S_OK, i4(15) },
        ConversionCase {
            "LargestI8Exactly", text(u"9223372036854775807"), VT_I8, S_OK, i8(9223372036854775807LL) },
        ConversionCase { "BeyondI8", text(u"9223372036854775808"), VT_I8, DISP_E_OVERFLOW, {} },
        ConversionCase { "TooLargeForI4", text(u"99999999999"), VT_I4, DISP_E_OVERFLOW, {} },
        ConversionCase { "DecimalFractionToR8", text(u"0.1"), VT_R8, S_OK, r8(0.1) },
        ConversionCase { "HugeExponentOverflows", text(u"1e400"), VT_R8, DISP_E_OVERFLOW, {} },
        ConversionCase { "TinyExponentIsZero", text(u"1e-400"), VT_R8, S_OK, r8(0) },
        ConversionCase { "DecimalMaximum", text(u"79228162514264337593543950335"), VT_DECIMAL, S_OK,
            dec(false, 0, 0xFFFFFFFFu, ~0ull) },
        ConversionCase {
            "DecimalBeyondMaximum", text(u"79228162514264337593543950336"), VT_DECIMAL, DISP_E_OVERFLOW, {} },
        ConversionCase { "TrailingLetters", text(u"12abc"), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "EmptyText", text(u""), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "OnlySpaces", text(u"   "), VT_R8, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "DoubleSeparator", text(u"1,,2"), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "LeadingSeparator", text(u",5"), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "SeparatorInFraction", text(u"1.2,5"), VT_R8, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "BareExponent", text(u"1e"), VT_R8, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "TwoSigns", text(u"--1"), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "CommaDecimalPoint", text(u"1,5"), VT_I4, S_OK, i4(15) }),
    tavlo::test::RowName());

INSTANTIATE_TEST_SUITE_P(NumberToText, ChangeType,
    testing::Values(ConversionCase { "OneTenth", r8(0.1), VT_BSTR, S_OK, text(u"0.1") },
        ConversionCase { "LargeUsesExponent", r8(1e20), VT_BSTR, S_OK, text(u"1E+20") },
        ConversionCase {
            "FifteenDigitsStayPositional", r8(123456789012345.0), VT_BSTR, S_OK, text(u"123456789012345") },
        ConversionCase { "SixteenDigitsUseExponent", r8(1e15), VT_BSTR, S_OK, text(u"1E+15") },
        ConversionCase { "AtMostFifteenDigits", r8(1.0 / 3.0), VT_BSTR, S_OK, text(u"0.333333333333333") },
        ConversionCase { "RoundingNoise", r8(0.1 + 0.2), VT_BSTR, S_OK, text(u"0.3") },
        ConversionCase { "SmallNegative", r8(-1.5e-7), VT_BSTR, S_OK, text(u"-1.5E-07") },
        ConversionCase { "FourDecimalPlaces", r8(0.0001), VT_BSTR, S_OK, text(u"0.0001") },
        ConversionCase { "FiveDecimalPlaces", r8(0.00001), VT_BSTR, S_OK, text(u"1E-05") },
        ConversionCase { "NegativeZero", r8(-0.0), VT_BSTR, S_OK, text(u"0") },
        ConversionCase { "SingleUsesSevenDigits", r4(0.1f), VT_BSTR, S_OK, text(u"0.1") },
        // Fifteen digits would round them beyond the double range.
        ConversionCase { "LargestDouble", r8(std::numeric_limits<double>::max()), VT_BSTR, S_OK,
            text(u"1.7976931348623157E+308") },
        ConversionCase { "NegativeLargestDouble", r8(-std::numeric_limits<double>::max()), VT_BSTR, S_OK,
            text(u"-1.7976931348623157E+308") },
        ConversionCase { "LargestDoubleTextReadsBack", text(u"1.7976931348623157E+308"), VT_R8, S_OK,
            r8(std::numeric_limits<double>::max()) },
        ConversionCase { "NegativeI4", i4(-42), VT_BSTR, S_OK, text(u"-42") },
        ConversionCase { "LargestUI8", ui8(~0ull), VT_BSTR, S_OK, text(u"18446744073709551615") },
        ConversionCase { "Currency", cy(12345678), VT_BSTR, S_OK, text(u"1234.5678") },
        ConversionCase { "CurrencyTrailingZeros", cy(15000), VT_BSTR, S_OK, text(u"1.5") },
        ConversionCase { "CurrencyMinimum", cy(std::numeric_limits<LONGLONG>::min()), VT_BSTR, S_OK,
            text(u"-922337203685477.5808") },
        ConversionCase { "Decimal", dec(true, 3, 0, 1500), VT_BSTR, S_OK, text(u"-1.5") },
        ConversionCase {
            "DecimalSmall", dec(false, 28, 0, 1), VT_BSTR, S_OK, text(u"0.0000000000000000000000000001") }),
    tavlo::test::RowName());

INSTANTIATE_TEST_SUITE_P(Currency, ChangeType,
    testing::Values(ConversionCase { "FromR8Rounded", r8(1.23456), VT_CY, S_OK, cy(12346) },
        ConversionCase { "FromR8HalfToEvenZero", r8(0.00005), VT_CY, S_OK, cy(0) },
        // 0.00015 * 10000 is 1.4999... in binary; the decimal value 1.5 rounds to 2.
        ConversionCase { "FromR8HalfToEvenUp", r8(0.00015), VT_CY, S_OK, cy(2) },
        ConversionCase { "FromR8HalfToEvenDown", r8(0.00025), VT_CY, S_OK, cy(2) },
        ConversionCase { "FromR8NegativeHalf", r8(-0.00015), VT_CY, S_OK, cy(-2) },
        ConversionCase { "FromR8Overflow", r8(1e15), VT_CY, DISP_E_OVERFLOW, {} },
        ConversionCase {
            "FromR8Infinity", r8(std::numeric_limits<double>::infinity()), VT_CY, DISP_E_OVERFLOW, {} },
        ConversionCase { "FromI4", i4(7), VT_CY, S_OK, cy(70000) },
        ConversionCase {
            "FromI8Overflow", i8(std::numeric_limits<LONGLONG>::max()), VT_CY, DISP_E_OVERFLOW, {} },
        ConversionCase { "FromTextHalfEven", text(u"1234.56785"), VT_CY, S_OK, cy(12345678) },
        ConversionCase { "FromTextHalfOdd", text(u"1234.56775"), VT_CY, S_OK, cy(12345678) },
        ConversionCase { "FromTextBeyondHalf", text(u"0.000050001"), VT_CY, S_OK, cy(1) },
        ConversionCase { "ToI4HalfEven", cy(25000), VT_I4, S_OK, i4(2) },
        ConversionCase { "ToI4HalfOdd", cy(35000), VT_I4, S_OK, i4(4) },
        ConversionCase { "ToR8", cy(12345678), VT_R8, S_OK, r8(1234.5678) },
        ConversionCase { "ToDecimal", cy(-15000), VT_DECIMAL, S_OK, dec(true, 1, 0, 15) }),
    tavlo::test::RowName());

// Dates are serial days from 1899-12-30, with the fraction giving the time: 45296 is 2024-01-05
// and .5 is noon. For negative serials the whole part picks the day and the fraction still counts
// forward, so -1.25 is 06:00 on 1899-12-29. The time rounds to whole seconds, which can roll over
// to the next day. -657434 (0100-01-01) is the first date, and 3e6 is beyond the last.
INSTANTIATE_TEST_SUITE_P(Dates, ChangeType,
    testing::Values(ConversionCase { "DateOnlyText", date(45296), VT_BSTR, S_OK, text(u"2024-01-05") },
        ConversionCase { "DateTimeText", date(45296.5), VT_BSTR, S_OK, text(u"2024-01-05 12:00:00") },
        ConversionCase { "EpochText", date(0), VT_BSTR, S_OK, text(u"1899-12-30") },
        ConversionCase {
            "BeforeEpochTimeCountsForward", date(-1.25), VT_BSTR, S_OK, text(u"1899-12-29 06:00:00") },
        ConversionCase { "LeapDay", date(36585), VT_BSTR, S_OK, text(u"2000-02-29") },
        ConversionCase { "FirstDate", date(-657434), VT_BSTR, S_OK, text(u"0100-01-01") },
        ConversionCase { "RoundsToNextDay", date(45296.999999999), VT_BSTR, S_OK, text(u"2024-01-06") },
        ConversionCase { "OutOfRangeDateText", date(3e6), VT_BSTR, DISP_E_OVERFLOW, {} },
        ConversionCase { "DashedText", text(u"2024-01-05"), VT_DATE, S_OK, date(45296) },
        ConversionCase { "SlashedTextWithTime", text(u"2024/01/05 18:00:00"), VT_DATE, S_OK, date(45296.75) },
        ConversionCase { "DottedShortFields", text(u" 2024.1.5 "), VT_DATE, S_OK, date(45296) },
        ConversionCase { "CompactText", text(u"20240105"), VT_DATE, S_OK, date(45296) },
        ConversionCase { "TimeWithoutSeconds", text(u"2024-01-05 06:00"), VT_DATE, S_OK, date(45296.25) },
        ConversionCase { "TimeAlone", text(u"12:00:00"), VT_DATE, S_OK, date(0.5) },
        ConversionCase { "BeforeEpochText", text(u"1899-12-29 06:00:00"), VT_DATE, S_OK, date(-1.25) },
        ConversionCase { "NoSuchDay", text(u"2023-02-29"), VT_DATE, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "NoSuchHour", text(u"2024-01-05 24:00"), VT_DATE, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "MixedSeparators", text(u"2024-01/05"), VT_DATE, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "TrailingText", text(u"2024-01-05x"), VT_DATE, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "NotADate", text(u"tomorrow"), VT_DATE, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "FromI4", i4(45296), VT_DATE, S_OK, date(45296) },
        ConversionCase { "FromR8OutOfRange", r8(1e7), VT_DATE, DISP_E_OVERFLOW, {} },
        ConversionCase { "ToI4Rounds", date(45296.6), VT_I4, S_OK, i4(45297) },
        ConversionCase { "ToR8", date(45296.25), VT_R8, S_OK, r8(45296.25) }),
    tavlo::test::RowName());

// Empty converts to the zero or empty value of each target and to Null. Null converts only to Null
// or Empty. VT_VOID, by-reference types and a bare VT_VARIANT are not valid targets and give
// DISP_E_BADVARTYPE. A scalar cannot become an array, which gives a mismatch instead.
INSTANTIATE_TEST_SUITE_P(EmptyNullAndBadTypes, ChangeType,
    testing::Values(ConversionCase { "EmptyToI4", Variant(), VT_I4, S_OK, i4(0) },
        ConversionCase { "EmptyToText", Variant(), VT_BSTR, S_OK, text(u"") },
        ConversionCase { "EmptyToBool", Variant(), VT_BOOL, S_OK, boolean(false) },
        ConversionCase { "EmptyToDate", Variant(), VT_DATE, S_OK, date(0) },
        ConversionCase { "EmptyToCurrency", Variant(), VT_CY, S_OK, cy(0) },
        ConversionCase { "EmptyToNull", Variant(), VT_NULL, S_OK, Variant::null() },
        ConversionCase { "NullToNull", Variant::null(), VT_NULL, S_OK, Variant::null() },
        ConversionCase { "NullToEmpty", Variant::null(), VT_EMPTY, S_OK, Variant() },
        ConversionCase { "NullToI4", Variant::null(), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "NullToText", Variant::null(), VT_BSTR, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "NullToBool", Variant::null(), VT_BOOL, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "I4ToNull", i4(1), VT_NULL, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "ErrorToI4", error_code(DISP_E_PARAMNOTFOUND), VT_I4, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "TextToObject", text(u"x"), VT_DISPATCH, DISP_E_TYPEMISMATCH, {} },
        ConversionCase { "ToVoid", i4(1), VT_VOID, DISP_E_BADVARTYPE, {} },
        ConversionCase { "ToReference", i4(1), VT_I4 | VT_BYREF, DISP_E_BADVARTYPE, {} },
        ConversionCase { "ToBareVariant", i4(1), VT_VARIANT, DISP_E_BADVARTYPE, {} },
        ConversionCase { "ScalarToArray", i4(1), VT_ARRAY | VT_I4, DISP_E_TYPEMISMATCH, {} }),
    tavlo::test::RowName());

// A bad source type is reported as such, while null destination or source pointers give
// E_INVALIDARG.
TEST(ChangeTypeSpecial, UnknownSourceTypeIsRejected)
{
    VARIANT bogus;
    VariantInit(&bogus);
    bogus.vt = 0x0FFF;
    VARIANT dest;
    VariantInit(&dest);
    EXPECT_EQ(VariantChangeType(&dest, &bogus, 0, VT_I4), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(nullptr, &bogus, 0, VT_I4), E_INVALIDARG);
    EXPECT_EQ(VariantChangeType(&dest, nullptr, 0, VT_I4), E_INVALIDARG);
}

// The destination may be the source itself. On success the old value is replaced; on failure it is
// kept.
TEST(ChangeTypeSpecial, ConvertsInPlace)
{
    Variant value = text(u" 12 ");
    ASSERT_EQ(VariantChangeType(value.get(), value.get(), 0, VT_I4), S_OK);
    EXPECT_EQ(value.type(), VT_I4);
    EXPECT_EQ(value.value().lVal, 12);
    ASSERT_EQ(VariantChangeType(value.get(), value.get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(value.value().bstrVal), u"12");
    // Same type: the value stays and nothing leaks.
    ASSERT_EQ(VariantChangeType(value.get(), value.get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(value.value().bstrVal), u"12");
    // A failed conversion in place keeps the source.
    EXPECT_EQ(VariantChangeType(value.get(), value.get(), 0, VT_DATE), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(tavlo::com::bstr_view(value.value().bstrVal), u"12");
}

// By-reference sources are converted through their pointer, also through a reference to a VARIANT.
// A by-reference source whose pointer is null is an invalid argument.
TEST(ChangeTypeSpecial, ReadsThroughReferences)
{
    LONG number = 5;
    Variant reference = make_variant(VT_BYREF | VT_I4, [&](VARIANT& r) { r.plVal = &number; });
    Variant dest;
    ASSERT_EQ(VariantChangeType(dest.get(), reference.get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(dest.value().bstrVal), u"5");

    Variant inner = text(u"7");
    Variant to_variant = make_variant(VT_BYREF | VT_VARIANT, [&](VARIANT& r) { r.pvarVal = inner.get(); });
    ASSERT_EQ(VariantChangeType(dest.get(), to_variant.get(), 0, VT_I2), S_OK);
    EXPECT_EQ(dest.value().iVal, 7);

    // Converting a reference in place replaces it by a value and leaves its target alone.
    ASSERT_EQ(VariantChangeType(reference.get(), reference.get(), 0, VT_R8), S_OK);
    EXPECT_EQ(reference.type(), VT_R8);
    EXPECT_EQ(number, 5);

    Variant dangling = make_variant(VT_BYREF | VT_I4, [](VARIANT& r) { r.plVal = nullptr; });
    EXPECT_EQ(VariantChangeType(dest.get(), dangling.get(), 0, VT_I4), E_INVALIDARG);
}

// An array converts only to its own array type, and the result is a separate array rather than the
// same one. A scalar target or a different element type gives a mismatch.
TEST(ChangeTypeSpecial, ArraysConvertOnlyToTheirOwnType)
{
    Variant array
        = make_variant(VT_ARRAY | VT_I4, [](VARIANT& r) { r.parray = SafeArrayCreateVector(VT_I4, 0, 2); });
    Variant dest;
    ASSERT_EQ(VariantChangeType(dest.get(), array.get(), 0, VT_ARRAY | VT_I4), S_OK);
    EXPECT_NE(dest.value().parray, array.value().parray);
    EXPECT_EQ(VariantChangeType(dest.get(), array.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeType(dest.get(), array.get(), 0, VT_ARRAY | VT_BSTR), DISP_E_TYPEMISMATCH);
}

// Each test gets its own FakeDispatch. adopt takes over the reference from create without adding
// one, so a count of 2 later means the fixture plus one variant.
class ObjectChangeType : public testing::Test {
protected:
    void SetUp() override { m_object = tavlo::com::ComPtr<FakeDispatch>::adopt(FakeDispatch::create()); }
    Variant object_variant() { return Variant(static_cast<IDispatch*>(m_object.get())); }

    tavlo::com::ComPtr<FakeDispatch> m_object;
};

// Scalar targets read the object's default member through Invoke and convert what it returns. With
// VARIANT_NOVALUEPROP the object is not read at all: the conversion fails, and the call count
// stays at the 2 made before.
TEST_F(ObjectChangeType, ScalarTargetsReadTheDefaultMember)
{
    m_object->default_value.vt = VT_I4;
    m_object->default_value.lVal = 42;
    Variant source = object_variant();
    Variant dest;
    ASSERT_EQ(VariantChangeType(dest.get(), source.get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(dest.value().bstrVal), u"42");
    ASSERT_EQ(VariantChangeType(dest.get(), source.get(), 0, VT_I4), S_OK);
    EXPECT_EQ(dest.value().lVal, 42);

    EXPECT_EQ(VariantChangeType(dest.get(), source.get(), VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(m_object->invoke_calls, 2);
}

// The fake's default value is not set here, and the conversion to I4 is a mismatch, just as it is
// for a null object pointer.
TEST_F(ObjectChangeType, ObjectWithoutValueIsAMismatch)
{
    Variant source = object_variant();
    Variant dest;
    EXPECT_EQ(VariantChangeType(dest.get(), source.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
    Variant nothing(static_cast<IDispatch*>(nullptr));
    EXPECT_EQ(VariantChangeType(dest.get(), nothing.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
}

TEST_F(ObjectChangeType, DefaultValueThatIsAnObjectIsNotFollowed)
{
    // The object's default member returns the object itself: one step, then a mismatch.
    m_object->default_value.vt = VT_DISPATCH;
    m_object->default_value.pdispVal = m_object.get();
    // default_value now holds its own reference to the object, which is released by the
    // VariantClear at the end.
    m_object->AddRef();
    Variant source = object_variant();
    Variant dest;
    EXPECT_EQ(VariantChangeType(dest.get(), source.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
    // Only one Invoke is made: an object returned by the default member is not read again.
    EXPECT_EQ(m_object->invoke_calls, 1);
    VariantClear(&m_object->default_value); // break the cycle
}

// Object targets share the same object: converting to VT_UNKNOWN adds one reference, and
// converting back to VT_DISPATCH gives the same pointer. Both references are released when the
// inner variants go out of scope.
TEST_F(ObjectChangeType, ObjectTargetsShareTheObject)
{
    Variant source = object_variant();
    EXPECT_EQ(m_object->references(), 2u);
    {
        Variant as_unknown;
        ASSERT_EQ(VariantChangeType(as_unknown.get(), source.get(), 0, VT_UNKNOWN), S_OK);
        EXPECT_EQ(as_unknown.type(), VT_UNKNOWN);
        EXPECT_EQ(m_object->references(), 3u);
        Variant back;
        ASSERT_EQ(VariantChangeType(back.get(), as_unknown.get(), 0, VT_DISPATCH), S_OK);
        EXPECT_EQ(back.value().pdispVal, m_object.get());
    }
    EXPECT_EQ(m_object->references(), 2u);
    // Empty converts to VT_DISPATCH as a null object pointer rather than failing.
    Variant nothing;
    Variant dest;
    ASSERT_EQ(VariantChangeType(dest.get(), nothing.get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(dest.type(), VT_DISPATCH);
    EXPECT_EQ(dest.value().pdispVal, nullptr);
}

} // namespace
