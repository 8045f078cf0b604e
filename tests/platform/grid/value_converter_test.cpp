/*
 * Checks ValueConverter's conversion of a value to each ValueType through a table of cases. Each
 * case either gives an exact expected Value or fails with an exact GridError message. Further
 * tests cover process format settings for separators and short dates, type names read back
 * ignoring case, error quotes cut at a character boundary, and date text round trips. A seeded
 * random run checks that every converted value survives a trip through its own text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/base/format_settings.h"
#include "platform/base/format_settings_scope.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value.h"
#include "platform/grid/value_converter.h"
#include "platform/grid/value_text.h"
#include "platform/grid/value_type.h"
#include "platform/text/ascii_case.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

struct ConversionCase {
    const char* name;
    Value input;
    ValueType type;
    Value expected;
    // Non-empty: the conversion must fail with exactly this message.
    std::string error;
};

// Lets gtest show the case name instead of a byte dump of the Value fields.
void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

Value text(const char* t)
{
    return Value::from_text(t);
}

// A case that must convert to expected; its empty error string sends the test down the converting
// branch.
ConversionCase ok(const char* name, Value input, ValueType type, Value expected)
{
    return { name, std::move(input), type, std::move(expected), {} };
}

// A case that must fail; expected is left as the null Value and is not read.
ConversionCase fails(const char* name, Value input, ValueType type, std::string error)
{
    return { name, std::move(input), type, {}, std::move(error) };
}

class ConversionTest : public testing::TestWithParam<ConversionCase> { };

TEST_P(ConversionTest, ConvertsOrNamesValueAndType)
{
    const ConversionCase& c = GetParam();
    std::string scratch;
    if (c.error.empty()) {
        // On a mismatch the message shows the text form and numeric kind of what came back.
        Value result(ValueConverter::convert(c.input.view(), c.type, scratch));
        EXPECT_EQ(result, c.expected) << "got " << result.to_text() << " (kind " << int(result.kind()) << ")";
    } else {
        // FAIL is reached only if convert returns, and the message must match in full, not as a
        // substring.
        try {
            ValueConverter::convert(c.input.view(), c.type, scratch);
            FAIL() << "no error";
        } catch (const GridError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

const double k_jan15 = 45306.0; // 2024-01-15

// Currency is held in ten-thousandths: "1,234" is 12340000. "0.00015" is 1.5 ten-thousandths,
// rounded half to even up to 2, while 0.00005 goes down to 0. True converts as -1 (-10000 as
// Currency). 13:30 is 0.5625 of a day (13.5/24). For 1899-12-29 06:00 the fraction takes the day's
// sign: -1 - 0.25 = -1.25. Currency 25000 is 2.5, which Smallint rounds half to even to 2. Empty
// text is null for numbers but stays text for string types, and " " fails.
INSTANTIATE_TEST_SUITE_P(Table, ConversionTest,
    testing::Values(
        // Currency: exact decimals, thousands separators, half-even beyond four places.
        ok("CurrencyThousands", text("1,234"), ValueType::Currency, Value::from_currency(12340000)),
        ok("CurrencyDecimals", text(" -1,234.5 "), ValueType::Currency, Value::from_currency(-12345000)),
        ok("CurrencyHalfEvenDown", text("0.00005"), ValueType::Currency, Value::from_currency(0)),
        ok("CurrencyHalfEvenUp", text("0.00015"), ValueType::Currency, Value::from_currency(2)),
        ok("CurrencyMax", text("922337203685477.5807"), ValueType::Currency,
            Value::from_currency(std::numeric_limits<std::int64_t>::max())),
        fails("CurrencyOverflow", text("922337203685477.5808"), ValueType::Currency,
            "'922337203685477.5808' is out of range for Currency"),
        fails("CurrencyFromFloatOverflow", Value::from_float(1e300), ValueType::Currency,
            "'1E300' is out of range for Currency"),
        fails("CurrencyBadText", text("12a"), ValueType::Currency, "Cannot convert '12a' to Currency"),
        fails(
            "CurrencyMisplacedSeparator", text(",5"), ValueType::Currency, "Cannot convert ',5' to Currency"),
        ok("CurrencyFromBoolean", Value::from_bool(true), ValueType::Currency, Value::from_currency(-10000)),
        ok("EmptyTextIsNullForNumbers", text(""), ValueType::Currency, Value()),
        fails("BlankTextIsNotANumber", text(" "), ValueType::Integer, "Cannot convert ' ' to Integer"),
        // Dates.
        ok("DateIso", text("2024-01-15"), ValueType::DateTime, Value::from_date(k_jan15)),
        ok("DateSlashes", text("2024/1/15"), ValueType::DateTime, Value::from_date(k_jan15)),
        ok("DateCompact", text("20240115"), ValueType::DateTime, Value::from_date(k_jan15)),
        ok("DateWithTime", text("2024-01-15 13:30"), ValueType::DateTime, Value::from_date(k_jan15 + 0.5625)),
        ok("DateBeforeEpoch", text("1899-12-29 06:00:00"), ValueType::DateTime, Value::from_date(-1.25)),
        fails("DateNoSuchDay", text("2023-02-29"), ValueType::DateTime,
            "Cannot convert '2023-02-29' to DateTime"),
        ok("DateLeapDay", text("2024-02-29"), ValueType::SQLTimeStamp, Value::from_date(45351.0)),
        ok("DateFromSerial", Value::from_integer(45306), ValueType::DateTime, Value::from_date(k_jan15)),
        fails("DateSerialOutOfRange", Value::from_float(3e6), ValueType::DateTime,
            "'3000000' is out of range for DateTime"),
        fails("DateFromBoolean", Value::from_bool(true), ValueType::DateTime,
            "Cannot convert 'True' to DateTime"),
        fails("DateBareNumberIsNotADate", text("45306"), ValueType::DateTime,
            "Cannot convert '45306' to DateTime"),
        ok("DateKoreanForm", text("2024년 1월 15일"), ValueType::DateTime, Value::from_date(k_jan15)),
        // Booleans.
        ok("BooleanTrueWord", text("TRUE"), ValueType::Boolean, Value::from_bool(true)),
        ok("BooleanFalseWord", text("False"), ValueType::Boolean, Value::from_bool(false)),
        ok("BooleanMinusOne", text("-1"), ValueType::Boolean, Value::from_bool(true)),
        ok("BooleanOne", text("1"), ValueType::Boolean, Value::from_bool(true)),
        ok("BooleanZero", text("0"), ValueType::Boolean, Value::from_bool(false)),
        fails("BooleanBadWord", text("yes"), ValueType::Boolean, "Cannot convert 'yes' to Boolean"),
        ok("BooleanFromNumber", Value::from_float(0.5), ValueType::Boolean, Value::from_bool(true)),
        // Whole numbers: half to even, range per type.
        ok("IntegerHalfEvenDown", text("2.5"), ValueType::Integer, Value::from_integer(2)),
        ok("IntegerHalfEvenUp", text("3.5"), ValueType::Integer, Value::from_integer(4)),
        ok("IntegerExponent", text("1.5e3"), ValueType::Integer, Value::from_integer(1500)),
        fails("IntegerOverflow", text("2147483648"), ValueType::Integer,
            "'2147483648' is out of range for Integer"),
        fails("SmallintOverflow", text("70000"), ValueType::Smallint, "'70000' is out of range for Smallint"),
        fails("WordNegative", Value::from_integer(-1), ValueType::Word, "'-1' is out of range for Word"),
        ok("WordTop", text("65,535"), ValueType::Word, Value::from_integer(65535)),
        ok("LargeIntMax", text("9223372036854775807"), ValueType::LargeInt,
            Value::from_integer(std::numeric_limits<std::int64_t>::max())),
        fails("LargeIntOverflow", text("9223372036854775808"), ValueType::LargeInt,
            "'9223372036854775808' is out of range for LargeInt"),
        ok("IntegerFromBoolean", Value::from_bool(true), ValueType::Integer, Value::from_integer(-1)),
        ok("IntegerFromCurrency", Value::from_currency(25000), ValueType::Smallint, Value::from_integer(2)),
        // Floats.
        ok("FloatText", text("-1,234.5e-1"), ValueType::Float, Value::from_float(-123.45)),
        fails(
            "FloatNaN", Value::from_float(std::nan("")), ValueType::FMTBcd, "Cannot convert 'NAN' to FMTBcd"),
        fails("FloatOverflowText", text("1e400"), ValueType::Float, "'1e400' is out of range for Float"),
        // Texts: the text form of other kinds; empty text stays text.
        ok("TextEmptyStaysText", text(""), ValueType::String, text("")),
        ok("TextFromCurrency", Value::from_currency(125000), ValueType::String, text("12.5")),
        ok("TextFromDate", Value::from_date(k_jan15), ValueType::WideString, text("2024-01-15")),
        ok("TextFromDateTime", Value::from_date(k_jan15 + 0.5625), ValueType::String,
            text("2024-01-15 13:30:00")),
        ok("TextFromFloat", Value::from_float(0.1 + 0.2), ValueType::String, text("0.3")),
        ok("TextFromBigFloat", Value::from_float(1e20), ValueType::String, text("1E20")),
        ok("TextFromSmallFloat", Value::from_float(-1.5e-7), ValueType::String, text("-1.5E-7")),
        ok("TextFromBoolean", Value::from_bool(false), ValueType::String, text("False")),
        // Variant keeps what it is given.
        ok("VariantKeepsText", text("12"), ValueType::Variant, text("12")),
        ok("VariantKeepsCurrency", Value::from_currency(5), ValueType::Object, Value::from_currency(5)),
        ok("NullStaysNull", Value(), ValueType::Integer, Value())),
    tavlo::test::RowName());

TEST(ProcessFormatSettings, SeparatorsAndShortDateFormatApply)
{
    base::FormatSettings settings = base::FormatSettings::korean();
    settings.decimal_separator = ',';
    settings.thousand_separator = '.';
    settings.date_separator = '/';
    settings.short_date_format = "dd/MM/yyyy";
    // Within this scope "1.234,5" reads as 1234.5 (12345000 in ten-thousandths) and dates are read
    // day first.
    base::FormatSettingsScope scope(settings);
    std::string scratch;
    EXPECT_EQ(Value(ValueConverter::convert(text("1.234,5").view(), ValueType::Currency, scratch)),
        Value::from_currency(12345000));
    EXPECT_EQ(Value(ValueConverter::convert(text("15/01/2024").view(), ValueType::DateTime, scratch)),
        Value::from_date(k_jan15));
    // Text output uses the decimal comma but no thousands separator.
    EXPECT_EQ(Value::from_currency(12345000).to_text(), "1234,5");
    EXPECT_EQ(Value::from_date(k_jan15).to_text(), "15/01/2024");
}

TEST(ValueTypeName, RoundTripsIgnoringCase)
{
    for (const char* name : { "String", "Boolean", "Currency", "DateTime", "Float", "Integer", "Smallint",
             "Word", "LargeInt", "WideString", "FMTBcd", "SQLTimeStamp", "Object", "Variant" }) {
        // Names are upper-cased before lookup, so the round trip shows that lookup ignores case
        // and that value_type_name gives back the canonical spelling.
        auto type = value_type_from_name(text::upper_ascii(name));
        ASSERT_TRUE(type.has_value()) << name;
        EXPECT_EQ(value_type_name(*type), name);
    }
    // An unknown or empty name yields no type at all rather than a default.
    EXPECT_FALSE(value_type_from_name("money").has_value());
    EXPECT_FALSE(value_type_from_name("").has_value());
}

TEST(ValueText, LongValuesAreCutInErrorsAtACharacterBoundary)
{
    // Forty three-byte characters, 120 bytes, too long to be quoted whole in the message.
    std::string long_text;
    for (int i = 0; i < 40; ++i)
        long_text += "가"; // three bytes each
    std::string scratch;
    try {
        ValueConverter::convert(Value::from_text(long_text).view(), ValueType::Integer, scratch);
        FAIL();
    } catch (const GridError& e) {
        std::string message = e.what();
        // The quote is cut and ends in "...". Starting from zero, the 22nd character would occupy
        // bytes 63 to 65, so the cut stops after 63 bytes instead of splitting it.
        EXPECT_NE(message.find("...' to Integer"), std::string::npos) << message;
        // 21 whole characters fit in 64 bytes.
        EXPECT_NE(message.find("'" + long_text.substr(0, 63) + "...'"), std::string::npos) << message;
    }
}

TEST(ValueText, DateTextRoundTripsThroughParser)
{
    // Zero, negative serials with and without a time, and a fractional time; text written by
    // append_date_text must parse back to the same double.
    for (double serial : { 0.0, 1.0, -1.25, 45306.5625, 2958465.0, -693593.0 }) {
        std::string t;
        append_date_text(serial, t);
        double back = 0.0;
        ASSERT_EQ(parse_date_text(t, back), ParseStatus::Ok) << t;
        EXPECT_DOUBLE_EQ(back, serial) << t;
    }
}

} // namespace
} // namespace tavlo::grid

namespace tavlo::grid {
namespace {

// Arbitrary loaded fields: every type either stores a value or names the
// failure; what it stores reads back as the same value.
TEST(ValueTextRobustness, RandomFieldsConvertOrFailCleanly)
{
    // Fields mix number and date characters, spaces, a tab, Korean letters and, at one character
    // in sixteen, an arbitrary byte; the fixed seed makes every run see the same fields.
    const std::string alphabet = "0123456789,.-+eE :/T \t가나1x";
    std::mt19937 random(77);
    const ValueType types[] = { ValueType::Boolean, ValueType::Currency, ValueType::DateTime,
        ValueType::Float, ValueType::Integer, ValueType::Smallint, ValueType::Word, ValueType::LargeInt };
    int converted = 0;
    for (int i = 0; i < 30000; ++i) {
        std::string field;
        // Lengths run from 0 to 23, so empty fields are included.
        std::size_t length = random() % 24;
        for (std::size_t k = 0; k < length; ++k)
            field.push_back(random() % 16 == 0 ? static_cast<char>(random() % 256)
                                               : alphabet[random() % alphabet.size()]);
        for (ValueType type : types) {
            ValueView stored;
            try {
                // A failure must name the type in its message and is then skipped.
                stored = ValueConverter::from_text(field, type);
            } catch (const GridError& e) {
                ASSERT_NE(std::string(e.what()).find(std::string(value_type_name(type))), std::string::npos)
                    << e.what();
                continue;
            }
            ++converted;
            // Null results, such as from empty fields, have no text form to round-trip.
            if (stored.is_null())
                continue;
            // The text form converts back to the same stored value.
            Value value(stored);
            std::string scratch;
            // The stored value is written as text and converted again to the same type.
            Value again(ValueConverter::convert(Value::from_text(value.to_text()).view(), type, scratch));
            // Float and DateTime pass through decimal text and may differ in the last digits, so
            // they are compared within a relative 1e-14 plus 1e-8; the other kinds must match
            // exactly.
            if (type == ValueType::Float || type == ValueType::DateTime)
                ASSERT_NEAR(again.view().real, value.view().real, std::abs(value.view().real) * 1e-14 + 1e-8)
                    << field;
            else
                ASSERT_EQ(again, value) << "field '" << field << "' as " << value_type_name(type);
        }
    }
    // Ensures the round trip above ran often enough to mean something; 30000 fields over eight
    // types give 240000 attempts.
    EXPECT_GT(converted, 1000);
}

} // namespace
} // namespace tavlo::grid
