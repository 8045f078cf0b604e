/*
 * Checks the date and time readers. try_str_to_date_time and its date-only and time-only forms
 * follow the short date format and separator of the given or process settings.
 * try_parse_locale_date_time reads fixed Korean and ISO layouts without settings, and
 * try_text_to_date_time chains the readers. Serial results are decoded with parts_of, so a failed
 * check prints year, month and day instead of a raw number. The throwing forms are also checked
 * for their error messages.
 */
#include "platform/base/date_parse.h"

#include <gtest/gtest.h>

#include "platform/base/date_time.h"
#include "platform/base/format_settings_scope.h"
#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// An empty result stays empty; otherwise the serial is split into parts for comparison.
std::optional<DateTimeParts> parts_of(std::optional<double> serial)
{
    if (!serial)
        return std::nullopt;
    return decode_date_time(*serial);
}

// The parts a parse should give; the time fields default to midnight.
DateTimeParts at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return { year, month, day, hour, minute, second, ms };
}

FormatSettings english()
{
    return FormatSettings::english();
}

// Day-month-year order with '.' between, so 15.01.2024 is 15 January.
FormatSettings day_first()
{
    FormatSettings settings;
    settings.short_date_format = "dd.MM.yyyy";
    settings.date_separator = '.';
    return settings;
}

// settings is given per row; {} is a default-constructed FormatSettings, which in these rows reads
// year-month-day with '-'.
struct ParseCase {
    const char* name;
    FormatSettings settings;
    const char* text;
    std::optional<DateTimeParts> expected;
};

class StrToDateTimeTest : public testing::TestWithParam<ParseCase> { };

TEST_P(StrToDateTimeTest, ReadsByTheShortDateFormat)
{
    const auto& c = GetParam();
    EXPECT_EQ(parts_of(try_str_to_date_time(c.text, c.settings)), c.expected);
}

// A two-digit year lands in the 2000s (24 gives 2024), and a 12-hour marker may come before or
// after the time. Leftover text, an impossible day or hour, or a number too large makes the whole
// text fail instead of being read in part. Under the English settings the month comes first, so
// 15/1/2024 fails. A first number of four digits is still taken as the year.
INSTANTIATE_TEST_SUITE_P(Cases, StrToDateTimeTest,
    testing::Values(ParseCase { "Korean", {}, "2024-01-15", at(2024, 1, 15) },
        ParseCase { "KoreanShortNumbers", {}, " 2024-1-5 ", at(2024, 1, 5) },
        ParseCase { "WrongSeparator", {}, "2024/01/15", std::nullopt },
        ParseCase { "NoSuchDay", {}, "2024-02-30", std::nullopt },
        ParseCase { "TwoDigitYear", {}, "24-01-15", at(2024, 1, 15) },
        ParseCase { "WithTime", {}, "2024-01-15 13:45", at(2024, 1, 15, 13, 45) },
        ParseCase { "WithSecondsAndFraction", {}, "2024-01-15 13:45:30.5", at(2024, 1, 15, 13, 45, 30, 500) },
        ParseCase { "KoreanAfternoonFirst", {}, "2024-01-15 오후 1:45", at(2024, 1, 15, 13, 45) },
        ParseCase { "PmAfter", {}, "2024-01-15 1:45 PM", at(2024, 1, 15, 13, 45) },
        ParseCase { "MidnightAm", {}, "2024-01-15 12:05 AM", at(2024, 1, 15, 0, 5) },
        ParseCase { "HourOutOfRange", {}, "2024-01-15 25:00", std::nullopt },
        ParseCase { "TrailingText", {}, "2024-01-15 x", std::nullopt },
        ParseCase { "Empty", {}, "", std::nullopt },
        ParseCase { "EnglishOrder", english(), "1/15/2024", at(2024, 1, 15) },
        ParseCase { "EnglishDayFirstRejected", english(), "15/1/2024", std::nullopt },
        ParseCase { "LongFirstNumberIsYear", english(), "2024/1/15", at(2024, 1, 15) },
        ParseCase { "DayMonthYear", day_first(), "15.01.2024", at(2024, 1, 15) },
        ParseCase { "HugeNumber", {}, "99999999999999999999-1-1", std::nullopt }),
    tavlo::test::RowName());

TEST(StrToDate, TwoNumbersMeanThisYear)
{
    // With only two numbers the year comes from current_year(), and month and day follow the
    // format's order: 01-15 and 15.01 both mean 15 January.
    const int year = current_year();
    EXPECT_EQ(parts_of(try_str_to_date("01-15", FormatSettings {})), at(year, 1, 15));
    EXPECT_EQ(parts_of(try_str_to_date("15.01", day_first())), at(year, 1, 15));
}

TEST(StrToDate, DateOnlyRejectsATimeAndThrowingFormsNameTheText)
{
    FormatSettingsScope scope { FormatSettings {} };
    // No settings argument, so the scope's settings apply; the date-only reader fails on text
    // carrying a time instead of dropping the time.
    EXPECT_EQ(try_str_to_date("2024-01-15 10:00"), std::nullopt);
    // 45306 is 2024-01-15 counted in days from 1899-12-30 as day 0.
    EXPECT_DOUBLE_EQ(str_to_date("2024-01-15"), 45306.0);
    try {
        // The message must quote the rejected text exactly.
        str_to_date_time("soon");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "'soon' is not a valid date and time");
    }
}

struct TimeCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class StrToTimeTest : public testing::TestWithParam<TimeCase> { };

TEST_P(StrToTimeTest, ReadsTimes)
{
    EXPECT_EQ(try_str_to_time(GetParam().text, FormatSettings {}), GetParam().expected);
}

// A bare hour is read only with an AM/PM marker, and a marker after an hour above 12 fails; 12 AM
// is midnight, serial 0.0, and 12 PM is noon.
INSTANTIATE_TEST_SUITE_P(Cases, StrToTimeTest,
    testing::Values(TimeCase { "Full", "13:45:30", encode_time(13, 45, 30) },
        TimeCase { "BareHourWithPm", "1 PM", encode_time(13, 0, 0) },
        TimeCase { "NoonPm", "12:00 pm", encode_time(12, 0, 0) }, TimeCase { "MidnightAm", "12:00 AM", 0.0 },
        TimeCase { "BareHour", "13", std::nullopt },
        TimeCase { "PmWithTwentyFourHour", "13:00 PM", std::nullopt },
        TimeCase { "MinutesOutOfRange", "10:60", std::nullopt }),
    tavlo::test::RowName());

struct LocaleCase {
    const char* name;
    const char* text;
    std::optional<DateTimeParts> expected;
};

class LocaleParserTest : public testing::TestWithParam<LocaleCase> { };

TEST_P(LocaleParserTest, ReadsKoreanAndIsoForms)
{
    EXPECT_EQ(parts_of(try_parse_locale_date_time(GetParam().text)), GetParam().expected);
}

// One separator must be used throughout, eight digits with no separator are year, month and day,
// and a time alone takes the epoch date 1899-12-30. Day-first order, month 13, seven digits and
// trailing words fail.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleParserTest,
    testing::Values(LocaleCase { "Hyphens", "2024-01-15", at(2024, 1, 15) },
        LocaleCase { "Slashes", "2024/01/15", at(2024, 1, 15) },
        LocaleCase { "Dots", "2024.01.15", at(2024, 1, 15) },
        LocaleCase { "KoreanDots", "2024. 1. 15.", at(2024, 1, 15) },
        LocaleCase { "Compact", "20240115", at(2024, 1, 15) },
        LocaleCase { "KoreanWords", "2024년 1월 15일", at(2024, 1, 15) },
        LocaleCase { "IsoWithTime", "2024-01-15T13:45:30", at(2024, 1, 15, 13, 45, 30) },
        LocaleCase { "KoreanAfternoon", "2024-01-15 오후 1:45", at(2024, 1, 15, 13, 45) },
        LocaleCase { "CompactWithTime", "20240115 09:30", at(2024, 1, 15, 9, 30) },
        LocaleCase { "TimeOnly", "13:45", at(1899, 12, 30, 13, 45) },
        LocaleCase { "MixedSeparators", "2024-01/15", std::nullopt },
        LocaleCase { "Month13", "2024-13-01", std::nullopt },
        LocaleCase { "DayFirst", "15/01/2024", std::nullopt },
        LocaleCase { "SevenDigits", "2024011", std::nullopt },
        LocaleCase { "TrailingJunk", "2024-01-15 13:45 junk", std::nullopt },
        LocaleCase { "Empty", "", std::nullopt }),
    tavlo::test::RowName());

TEST(TextToDateTime, TriesLocaleThenSettingsThenSerial)
{
    // The process's own format wins where the locale's parser gives up.
    FormatSettings settings = english();
    // 2024-01-15 is read by the locale parser even though the English settings put the month
    // first; 1/15/2024 is read only through the settings. A plain number is taken as a serial, and
    // 1e10 is not accepted.
    EXPECT_EQ(parts_of(try_text_to_date_time("2024-01-15", settings)), at(2024, 1, 15));
    EXPECT_EQ(parts_of(try_text_to_date_time("1/15/2024", settings)), at(2024, 1, 15));
    EXPECT_EQ(try_text_to_date_time("45306.5", settings), 45306.5);
    EXPECT_EQ(try_text_to_date_time("1e10", settings), std::nullopt);
    EXPECT_EQ(try_text_to_date_time("abc", settings), std::nullopt);
}

} // namespace
} // namespace tavlo::base
