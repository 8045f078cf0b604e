/*
 * Checks number text: format_float with picture formats, float_to_str, float_to_str_f,
 * try_str_to_float and the 32- and 64-bit integer readers and writers. Most rows use
 * FormatSettings::korean(), whose decimal separator is '.', thousand separator ',' and currency
 * sign ₩ placed before the number. Other tests set separators directly, or install process
 * settings with FormatSettingsScope for the overloads that take no settings. One test checks that
 * float_to_str text parses back exactly.
 */
#include "platform/base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/format_settings_scope.h"
#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// One row: format goes to format_float with value, and expected is its whole result.
struct FormatFloatCase {
    const char* name;
    const char* format;
    double value;
    const char* expected;
};

class FormatFloatTest : public testing::TestWithParam<FormatFloatCase> { };

TEST_P(FormatFloatTest, FormatsAsClassicFormatFloat)
{
    const auto& c = GetParam();
    EXPECT_EQ(format_float(c.format, c.value, FormatSettings::korean()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatTest,
    testing::Values(FormatFloatCase { "CurrencyColumnPositive", ",0.##;-,0.##", 1234.5, "1,234.5" },
        FormatFloatCase { "CurrencyColumnNegativeRounded", ",0.##;-,0.##", -1234.567, "-1,234.57" },
        FormatFloatCase { "CurrencyColumnZero", ",0.##;-,0.##", 0, "0" },
        FormatFloatCase { "CurrencyColumnMillions", ",0.##;-,0.##", 1234567.891, "1,234,567.89" },
        FormatFloatCase { "CurrencyColumnWholeNumber", ",0.##;-,0.##", 1000, "1,000" },
        FormatFloatCase { "NegativeRoundingToZeroHasNoSign", ",0.##;-,0.##", -0.004, "0" },
        FormatFloatCase { "HalfAwayFromZero", "0", 2.5, "3" },
        FormatFloatCase { "NegativeHalfAwayFromZero", "0", -2.5, "-3" },
        FormatFloatCase { "DecimalHalfNotBinaryError", "0.00", 1.005, "1.01" },
        FormatFloatCase { "NegativeDecimalHalf", "0.00", -2.345, "-2.35" },
        FormatFloatCase { "ForcedDecimals", "0.00", 2.5, "2.50" },
        FormatFloatCase { "CarryIntoNewDigit", "#,##0", 999.5, "1,000" },
        FormatFloatCase { "ThousandsAnywhere", "#,##0", 1234567, "1,234,567" },
        FormatFloatCase { "ThousandsBetweenForcedZeros", "0,000", 5, "0,005" },
        FormatFloatCase { "OptionalDigitsOfZero", "#.##", 0, "" },
        FormatFloatCase { "OptionalIntegerBelowOne", "#.##", 0.5, ".5" },
        FormatFloatCase { "IntegerDigitsWithoutIntegerPlaceholder", ".00", 12.5, "12.50" },
        FormatFloatCase { "LeadingZeros", "000", 5, "005" },
        FormatFloatCase { "LiteralBetweenDigits", "00-00", 1234, "12-34" },
        FormatFloatCase { "KoreanSuffix", "#,##0원", 1500, "1,500원" },
        FormatFloatCase { "QuotedPrefix", "\"합계: \"#,##0", 1500, "합계: 1,500" },
        FormatFloatCase { "SingleQuotedSemicolon", "0' ;'", 7, "7 ;" },
        FormatFloatCase { "NegativeSection", "0;(0);zero", -5, "(5)" },
        FormatFloatCase { "ZeroSection", "0;(0);zero", 0, "zero" },
        FormatFloatCase { "RoundsIntoZeroSection", "0;(0);zero", 0.2, "zero" },
        FormatFloatCase { "EmptySectionsFallBack", "0.0;;", -1.25, "-1.3" },
        FormatFloatCase { "EmptyFormatIsGeneral", "", 0.1, "0.1" },
        FormatFloatCase { "HugeValueIsGeneral", "0", 1e20, "1E20" },
        FormatFloatCase { "Scientific", "0.00E+00", 1234.5, "1.23E+03" },
        FormatFloatCase { "ScientificSmall", "0.00E+00", 0.000123, "1.23E-04" },
        FormatFloatCase { "ScientificMinusStyle", "0.###E-0", 1234.5, "1.235E3" },
        FormatFloatCase { "ScientificMinusStyleNegativeExponent", "0.###E-0", 0.00012, "1.2E-4" },
        FormatFloatCase { "ScientificTwoIntegerDigits", "00.0E+0", 1234.5, "12.3E+2" },
        FormatFloatCase { "ScientificZero", "0.00E+00", 0, "0.00E+00" },
        FormatFloatCase { "NotANumber", "0.00", std::numeric_limits<double>::quiet_NaN(), "NAN" },
        FormatFloatCase { "NegativeInfinity", "0.00", -std::numeric_limits<double>::infinity(), "-INF" }),
    tavlo::test::RowName());

TEST(FormatFloatSettings, UsesTheSeparatorsOfTheSettings)
{
    FormatSettings german;
    german.decimal_separator = ',';
    german.thousand_separator = '.';
    // The settings' separators replace ',' and '.' in the picture, so 1234.5 gives 1.234,50.
    EXPECT_EQ(format_float("#,##0.00", 1234.5, german), "1.234,50");
    FormatSettingsScope scope(german);
    // Without a settings argument both calls use the scope's process settings. 2.25 is exact in
    // binary, so half away from zero gives 2,3, and float_to_str adds no thousand separators.
    EXPECT_EQ(format_float("0.0", 2.25), "2,3");
    EXPECT_EQ(float_to_str(1234.5), "1234,5");
}

struct FloatToStrCase {
    const char* name;
    double value;
    const char* expected;
};

class FloatToStrTest : public testing::TestWithParam<FloatToStrCase> { };

TEST_P(FloatToStrTest, GivesShortestFifteenDigitForm)
{
    EXPECT_EQ(float_to_str(GetParam().value, FormatSettings::korean()), GetParam().expected);
}

// At most 15 significant digits are shown, which hides the binary error of 0.1 + 0.2. A value
// needing a sixteenth integer digit, like 1e15, switches to scientific form. 0.00001 is still
// fixed but 1.5e-6 is scientific. The largest doubles get 17 digits, while 1.7976931348623e308
// fits in 15 and keeps them.
INSTANTIATE_TEST_SUITE_P(Cases, FloatToStrTest,
    testing::Values(FloatToStrCase { "OneTenth", 0.1, "0.1" }, FloatToStrCase { "Zero", 0, "0" },
        FloatToStrCase { "NegativeZero", -0.0, "0" }, FloatToStrCase { "Negative", -2.5, "-2.5" },
        FloatToStrCase { "Integer", 100, "100" }, FloatToStrCase { "OneThird", 1.0 / 3, "0.333333333333333" },
        FloatToStrCase { "TwoThirdsRounded", 2.0 / 3, "0.666666666666667" },
        FloatToStrCase { "SumWithBinaryError", 0.1 + 0.2, "0.3" },
        FloatToStrCase { "FifteenIntegerDigits", 999999999999999.0, "999999999999999" },
        FloatToStrCase { "SixteenIntegerDigits", 1e15, "1E15" }, FloatToStrCase { "Large", 1e20, "1E20" },
        FloatToStrCase { "LargeWithFraction", 123456789012345678.0, "1.23456789012346E17" },
        FloatToStrCase { "SmallestFixed", 0.00001, "0.00001" },
        FloatToStrCase { "SmallScientific", 1.5e-6, "1.5E-6" },
        FloatToStrCase { "Infinity", std::numeric_limits<double>::infinity(), "INF" },
        FloatToStrCase { "LargestDouble", std::numeric_limits<double>::max(), "1.7976931348623157E308" },
        FloatToStrCase {
            "NegativeLargestDouble", -std::numeric_limits<double>::max(), "-1.7976931348623157E308" },
        FloatToStrCase { "BelowTheLargestDouble", 1.7976931348623155e308, "1.7976931348623155E308" },
        FloatToStrCase { "LargeButFifteenDigitsFit", 1.7976931348623e308, "1.7976931348623E308" }),
    tavlo::test::RowName());

// Whatever is written must read again: 15 digits round the largest doubles
// beyond the double range.
TEST(FloatToStr, TheTextReadsBack)
{
    // Each value, including both largest doubles, the one just below, a tiny negative and the
    // smallest denormal, must format and read back to exactly the same double.
    const double largest = std::numeric_limits<double>::max();
    for (const double value : { largest, -largest, std::nextafter(largest, 0.0), 1e308, 0.1, -2.5e-300,
             std::numeric_limits<double>::denorm_min() }) {
        const std::string text = float_to_str(value, FormatSettings::korean());
        const std::optional<double> back = try_str_to_float(text, FormatSettings::korean());
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
    }
}

// precision and digits go straight to float_to_str_f; how each kind uses them shows in the rows.
struct FloatToStrFCase {
    const char* name;
    double value;
    FloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

class FloatToStrFTest : public testing::TestWithParam<FloatToStrFCase> { };

TEST_P(FloatToStrFTest, FormatsByKind)
{
    const auto& c = GetParam();
    EXPECT_EQ(float_to_str_f(c.value, c.format, c.precision, c.digits, FormatSettings::korean()), c.expected);
}

// Fixed and number round to digits decimals, number adding thousand separators, and -0.001 rounded
// to 0.00 loses its sign. Exponent keeps precision significant digits, 4 giving 1.235, and pads
// the exponent to digits places. General turns scientific when precision cannot hold the integer
// part, as 3 cannot for 1234.5.
INSTANTIATE_TEST_SUITE_P(Cases, FloatToStrFTest,
    testing::Values(FloatToStrFCase { "Fixed", 1234.5678, FloatFormat::fixed, 15, 2, "1234.57" },
        FloatToStrFCase { "FixedNegativeZero", -0.001, FloatFormat::fixed, 15, 2, "0.00" },
        FloatToStrFCase { "Number", 1234.5678, FloatFormat::number, 15, 2, "1,234.57" },
        FloatToStrFCase { "KoreanCurrency", 1234.5, FloatFormat::currency, 15, 0, "₩1,235" },
        FloatToStrFCase { "KoreanNegativeCurrency", -1234.5, FloatFormat::currency, 15, 0, "-₩1,235" },
        FloatToStrFCase { "Exponent", 1234.5, FloatFormat::exponent, 4, 2, "1.235E+03" },
        FloatToStrFCase { "GeneralLowPrecision", 1234.5, FloatFormat::general, 3, 0, "1.23E3" },
        FloatToStrFCase { "GeneralFits", 1234.5, FloatFormat::general, 15, 0, "1234.5" }),
    tavlo::test::RowName());

struct StrToFloatCase {
    const char* name;
    const char* text;
    char decimal_separator;
    std::optional<double> expected;
};

class StrToFloatTest : public testing::TestWithParam<StrToFloatCase> { };

TEST_P(StrToFloatTest, ReadsOnlyWholeNumbers)
{
    const auto& c = GetParam();
    FormatSettings settings;
    settings.decimal_separator = c.decimal_separator;
    EXPECT_EQ(try_str_to_float(c.text, settings), c.expected);
}

// The whole text, blanks around it aside, must be one number using the settings' decimal
// separator. A thousand separator, a dangling exponent, a double sign, trailing text or a value
// beyond the double range all give empty.
INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatTest,
    testing::Values(StrToFloatCase { "Plain", "1.5", '.', 1.5 },
        StrToFloatCase { "BlanksSignExponent", " -2.5e3 ", '.', -2500.0 },
        StrToFloatCase { "CommaSeparator", "1,5", ',', 1.5 },
        StrToFloatCase { "LeadingPoint", ".5", '.', 0.5 }, StrToFloatCase { "TrailingPoint", "5.", '.', 5.0 },
        StrToFloatCase { "PlusSign", "+3", '.', 3.0 },
        StrToFloatCase { "ThousandsSeparatorRejected", "1,234", '.', std::nullopt },
        StrToFloatCase { "WrongSeparator", "1.5", ',', std::nullopt },
        StrToFloatCase { "Empty", "", '.', std::nullopt },
        StrToFloatCase { "Word", "abc", '.', std::nullopt },
        StrToFloatCase { "DanglingExponent", "1e", '.', std::nullopt },
        StrToFloatCase { "DoubleSign", "--3", '.', std::nullopt },
        StrToFloatCase { "Overflow", "1e400", '.', std::nullopt },
        StrToFloatCase { "TrailingText", "12abc", '.', std::nullopt }),
    tavlo::test::RowName());

TEST(StrToFloat, ThrowingFormNamesTheText)
{
    EXPECT_DOUBLE_EQ(str_to_float("2.5", FormatSettings::korean()), 2.5);
    try {
        str_to_float("x1", FormatSettings::korean());
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The message must quote the rejected text exactly.
        EXPECT_STREQ(error.what(), "'x1' is not a valid floating point value");
    }
}

struct StrToIntCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
};

class StrToIntTest : public testing::TestWithParam<StrToIntCase> { };

TEST_P(StrToIntTest, ReadsDecimalAndHexadecimal)
{
    EXPECT_EQ(try_str_to_int(GetParam().text), GetParam().expected);
}

// A leading blank is allowed but a trailing one is not. Hex after $ or 0x is taken as 32 bits and
// wraps, so $FFFFFFFF is -1, while decimal text past 2147483647 fails.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest,
    testing::Values(StrToIntCase { "Decimal", "12", 12 }, StrToIntCase { "LeadingBlankAndSign", " -7", -7 },
        StrToIntCase { "DollarHex", "$FF", 255 }, StrToIntCase { "CHex", "0x10", 16 },
        StrToIntCase { "HexWrapsLikeAColour", "$FFFFFFFF", -1 },
        StrToIntCase { "Largest", "2147483647", 2147483647 },
        StrToIntCase { "TooLarge", "2147483648", std::nullopt },
        StrToIntCase { "TrailingBlank", "12 ", std::nullopt }, StrToIntCase { "Empty", "", std::nullopt },
        StrToIntCase { "BareDollar", "$", std::nullopt }, StrToIntCase { "Fraction", "1.5", std::nullopt }),
    tavlo::test::RowName());

TEST(IntegerText, HexAndSixtyFourBit)
{
    // int_to_hex pads to the given digit count, and -1 shows 16 digits, the width of a 64-bit
    // value; the int64 reader accepts its exact minimum and rejects one past the maximum.
    EXPECT_EQ(int_to_hex(255, 4), "00FF");
    EXPECT_EQ(int_to_hex(-1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(int_to_str(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(try_str_to_int64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(try_str_to_int64("9223372036854775808"), std::nullopt);
    EXPECT_THROW(str_to_int("abc"), std::invalid_argument);
}

} // namespace
} // namespace tavlo::base
