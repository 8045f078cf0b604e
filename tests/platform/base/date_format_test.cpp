/*
 * Checks format_date_time and the wrappers date_to_str, time_to_str and date_time_to_str against
 * one fixed moment, mostly with the Korean settings. Each parameter row pairs a format with its
 * exact expected text, and RowName turns the row's name field into the test name. Further tests
 * cover midnight and negative serials, settings formats that must expand only one level, and a
 * serial out of range.
 */
#include "platform/base/date_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/date_time.h"
#include "platform/base/format_settings_scope.h"
#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// One parameter row: name labels the generated test, format goes to format_date_time and expected
// is the whole text it must return.
struct DateFormatCase {
    const char* name;
    const char* format;
    const char* expected;
};

// 2024-01-05 (a Friday) 13:04:09.007
double sample()
{
    // The seven fields are year, month, day, hour, minute, second and millisecond; the 7
    // milliseconds show as 007 under zzz and as 7 under z.
    return encode_date_time({ 2024, 1, 5, 13, 4, 9, 7 });
}

class FormatDateTimeTest : public testing::TestWithParam<DateFormatCase> { };

TEST_P(FormatDateTimeTest, FormatsLikeClassicFormatDateTime)
{
    EXPECT_EQ(format_date_time(GetParam().format, sample(), FormatSettings::korean()), GetParam().expected);
}

// In these rows, m right after an hour means minutes, even across a quoted literal. A '/' prints
// as the settings' date separator, '-' here. An am/pm marker makes the hour just before it and the
// first hour after it 12-hour, so 13:04 under h h am/pm gives 13 1 pm.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDateTimeTest,
    testing::Values(DateFormatCase { "ShortDate", "yyyy-MM-dd", "2024-01-05" },
        DateFormatCase { "Compact", "yyyymmdd", "20240105" },
        DateFormatCase { "LogStamp", "yyyy-mm-dd hh:nn:ss", "2024-01-05 13:04:09" },
        DateFormatCase { "MinutesAfterHours", "hh:mm", "13:04" },
        DateFormatCase { "MinutesAfterHoursAcrossLiteral", "h'h' m", "13h 4" },
        DateFormatCase { "NoPadding", "h:n:s", "13:4:9" },
        DateFormatCase { "SeparatorsFromSettings", "yy/m/d", "24-1-5" },
        DateFormatCase { "Milliseconds", "ss.zzz", "09.007" },
        DateFormatCase { "ShortMilliseconds", "z", "7" },
        DateFormatCase { "LowerAmPm", "h:nn am/pm", "1:04 pm" },
        DateFormatCase { "UpperAmPm", "h:nn AM/PM", "1:04 PM" },
        DateFormatCase { "SingleLetter", "hh a/p", "01 p" },
        DateFormatCase { "LocaleAmPm", "ampm h:nn", "오후 1:04" },
        DateFormatCase { "AmPmAfterNextHourDoesNotCount", "h h am/pm", "13 1 pm" },
        DateFormatCase { "AmPmBetweenHoursCountsForBoth", "h am/pm h", "1 pm 1" },
        DateFormatCase { "AmPmBeforeOnlyTheFirstHour", "ampm h h", "오후 1 13" },
        DateFormatCase { "QuotedAmPmDoesNotCount", "h 'am/pm'", "13 am/pm" },
        DateFormatCase { "DayNames", "ddd dddd", "금 금요일" },
        DateFormatCase { "MonthNames", "mmm mmmm", "1월 1월" },
        DateFormatCase { "ShortDateSpecifier", "ddddd", "2024-01-05" },
        DateFormatCase { "LongDateSpecifier", "dddddd", "2024년 1월 5일 금요일" },
        DateFormatCase { "ShortAndLongTime", "t|tt", "13:04|13:04:09" },
        DateFormatCase { "C", "c", "2024-01-05 13:04:09" },
        DateFormatCase { "EmptyIsC", "", "2024-01-05 13:04:09" },
        DateFormatCase { "QuotedText", "'Date:' yyyy \"at\" hh", "Date: 2024 at 13" },
        DateFormatCase { "UnclosedQuote", "yyyy 'rest", "2024 rest" },
        DateFormatCase { "OtherCharactersCopied", "[yyyy]#", "[2024]#" }),
    tavlo::test::RowName());

TEST(FormatDateTime, CShowsNoTimeAtMidnightAndTwelveHourMidnight)
{
    const auto korean = FormatSettings::korean();
    // At exactly midnight c prints the date alone, and hour 0 under am/pm reads 12; -1.25 has date
    // part -1 and so prints 1899-12-29.
    EXPECT_EQ(format_date_time("c", encode_date(2024, 1, 5), korean), "2024-01-05");
    EXPECT_EQ(format_date_time("h:nn am/pm", encode_time(0, 30, 0), korean), "12:30 am");
    EXPECT_EQ(format_date_time("yyyy-mm-dd", -1.25, korean), "1899-12-29");
}

TEST(FormatDateTime, FollowsTheProcessSettings)
{
    // No settings argument is passed below, so the wrappers use the process settings the scope
    // installs: '/' in yyyy/mm/dd prints as '.', giving 2024.01.05.
    FormatSettings settings;
    settings.short_date_format = "yyyy/mm/dd";
    settings.date_separator = '.';
    FormatSettingsScope scope(settings);
    EXPECT_EQ(date_to_str(encode_date(2024, 1, 5)), "2024.01.05");
    EXPECT_EQ(time_to_str(encode_time(8, 5, 3)), "08:05:03");
    EXPECT_EQ(date_time_to_str(encode_date_time({ 2024, 1, 5, 8, 5, 3, 0 })), "2024.01.05 08:05:03");
}

// Appends piece times times; zero or a negative count leaves the text empty.
std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The settings' formats expand one level deep, whatever they contain: a
// short date format of 200 c's once made one date text 8 MB long.
TEST(FormatDateTime, SettingsFormatsExpandOneLevelSoTheTextGrowsLinearly)
{
    FormatSettings settings;
    settings.short_date_format = repeated("c ", 200);
    settings.long_time_format = "tt|ddddd|dddddd|t";
    // Inside the short date format each nested c prints nothing and only the 200 blanks are
    // copied. The long time format's four specifiers vanish the same way, leaving its three '|'. c
    // then joins the two with one blank.
    EXPECT_EQ(format_date_time("ddddd", sample(), settings), std::string(200, ' '));
    EXPECT_EQ(format_date_time("tt", sample(), settings), "|||");
    EXPECT_EQ(format_date_time("c", sample(), settings), std::string(200, ' ') + " |||");
    settings.short_date_format = "";
    EXPECT_EQ(format_date_time("[ddddd]", sample(), settings), "[]") << "an empty nested format is no c";

    const double midnight = encode_date(2024, 1, 5);
    // At the top level each of the 200 c specifiers does expand, and at midnight each gives only
    // the date.
    EXPECT_EQ(format_date_time(repeated("c ", 200), midnight, FormatSettings::korean()),
        repeated("2024-01-05 ", 200));
    // A run of 1000 h's prints the hour once, as two digits, and the am/pm after it still applies,
    // so 13 becomes 01.
    const std::string hours
        = format_date_time(repeated("h", 1000) + " am/pm", sample(), FormatSettings::korean());
    EXPECT_EQ(hours, "01 pm") << "one run of h is one hour specifier";
}

TEST(FormatDateTime, InvalidSerialIsAnError)
{
    // 1e12 lies far beyond 2958465, the serial of 9999-12-31 in the date tests; this overload
    // takes no settings argument.
    EXPECT_THROW(format_date_time("yyyy", 1e12), std::invalid_argument);
}

} // namespace
} // namespace tavlo::base
