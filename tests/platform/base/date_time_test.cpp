/*
 * Checks serial dates: days counted from 1899-12-30 as 0, with the time of day as the fraction,
 * valid from year 1 to 9999. Encoding validates each field, and the try_ forms return empty
 * instead of throwing. Decoding rounds to the millisecond and throws for serials out of range or
 * not a number. Also covered are negative dates combined with times, weekday numbering and the
 * conversion of a clock instant to local wall time.
 */
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// An empty serial means the date is invalid and try_encode_date must return nothing.
struct EncodeCase {
    const char* name;
    int year, month, day;
    std::optional<double> serial;
};

class EncodeDateTest : public testing::TestWithParam<EncodeCase> { };

TEST_P(EncodeDateTest, CountsDaysFromTheEpochAndValidates)
{
    const auto& c = GetParam();
    EXPECT_EQ(try_encode_date(c.year, c.month, c.day), c.serial);
    // A valid date must also decode back to itself at midnight.
    if (c.serial) {
        const DateTimeParts parts = decode_date_time(*c.serial);
        EXPECT_EQ(parts, (DateTimeParts { c.year, c.month, c.day, 0, 0, 0, 0 }));
    }
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 does; 1900-01-01
// is serial 2 because day 0 is 1899-12-30.
INSTANTIATE_TEST_SUITE_P(Cases, EncodeDateTest,
    testing::Values(EncodeCase { "Epoch", 1899, 12, 30, 0.0 }, EncodeCase { "FirstOf1900", 1900, 1, 1, 2.0 },
        EncodeCase { "Recent", 2024, 1, 15, 45306.0 }, EncodeCase { "LeapDay2000", 2000, 2, 29, 36585.0 },
        EncodeCase { "FirstValid", 1, 1, 1, -693593.0 }, EncodeCase { "LastValid", 9999, 12, 31, 2958465.0 },
        EncodeCase { "NoLeapDay1900", 1900, 2, 29, std::nullopt },
        EncodeCase { "NoLeapDay2023", 2023, 2, 29, std::nullopt },
        EncodeCase { "Month13", 2024, 13, 1, std::nullopt },
        EncodeCase { "DayZero", 2024, 1, 0, std::nullopt }, EncodeCase { "YearZero", 0, 1, 1, std::nullopt },
        EncodeCase { "Year10000", 10000, 1, 1, std::nullopt }),
    tavlo::test::RowName());

struct DecodeCase {
    const char* name;
    double serial;
    DateTimeParts parts;
};

class DecodeDateTimeTest : public testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeDateTimeTest, SplitsDateAndTime)
{
    EXPECT_EQ(decode_date_time(GetParam().serial), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeDateTimeTest,
    testing::Values(DecodeCase { "Noon", 45306.5, { 2024, 1, 15, 12, 0, 0, 0 } },
        // Before the epoch the fraction still counts forward from midnight.
        DecodeCase { "NegativeSerialKeepsPositiveTime", -1.25, { 1899, 12, 29, 6, 0, 0, 0 } },
        DecodeCase { "NegativeFractionOfDayZero", -0.5, { 1899, 12, 30, 12, 0, 0, 0 } },
        DecodeCase { "RoundsUpToNextMidnight", 0.99999999999, { 1899, 12, 31, 0, 0, 0, 0 } },
        DecodeCase { "Milliseconds", 1.0 + 1234.0 / milliseconds_per_day, { 1899, 12, 31, 0, 0, 1, 234 } },
        DecodeCase { "LastMomentStaysInYear9999", 2958465.999999995, { 9999, 12, 31, 23, 59, 59, 999 } }),
    tavlo::test::RowName());

TEST(DateTime, EncodeAndDecodeRoundTripToTheMillisecond)
{
    // Steps of 12345.678901 days cross the whole range with a different time of day each time; 0.6
    // ms allows for the half millisecond that decoding's rounding can move the value.
    for (double serial = min_date_serial; serial < 2958465.0; serial += 12345.678901) {
        const DateTimeParts parts = decode_date_time(serial);
        const double back = encode_date_time(parts);
        EXPECT_NEAR(back, serial, 0.6 / milliseconds_per_day) << serial;
        EXPECT_EQ(decode_date_time(back), parts);
    }
}

TEST(DateTime, CombinesNegativeDatesWithTimes)
{
    // A negative date is combined by sign: date -1 (1899-12-29) plus 06:00 is -1.25, not -0.75,
    // and date_of and time_of split it back the same way.
    EXPECT_DOUBLE_EQ(combine_date_time(encode_date(1899, 12, 29), 0.25), -1.25);
    EXPECT_DOUBLE_EQ(combine_date_time(encode_date(2024, 1, 15), 0.25), 45306.25);
    EXPECT_DOUBLE_EQ(date_of(-1.25), -1.0);
    EXPECT_DOUBLE_EQ(time_of(-1.25), 0.25);
}

TEST(DateTime, RejectsInvalidPartsAndSerials)
{
    EXPECT_EQ(try_encode_time(24, 0, 0), std::nullopt);
    EXPECT_EQ(try_encode_time(0, 60, 0), std::nullopt);
    EXPECT_EQ(try_encode_time(0, 0, 0, 1000), std::nullopt);
    EXPECT_THROW(encode_date(2024, 2, 30), std::invalid_argument);
    EXPECT_THROW(decode_date_time(std::nan("")), std::invalid_argument);
    EXPECT_THROW(decode_date_time(1e300), std::invalid_argument);
    EXPECT_THROW(decode_date_time(-700000.0), std::invalid_argument);
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    // Sunday is 1 and Saturday is 7: serial 0, 1899-12-30, is a Saturday, and -1.5 falls on Friday
    // 1899-12-29.
    EXPECT_EQ(day_of_week(encode_date(2024, 1, 14)), 1);
    EXPECT_EQ(day_of_week(encode_date(2024, 1, 15)), 2);
    EXPECT_EQ(day_of_week(0.0), 7);
    EXPECT_EQ(day_of_week(-1.5), 6);
}

TEST(DateTime, NowIsLocalWallClockTime)
{
    // The zone is set just for local_serial and cleared afterwards, so now() and today() below run
    // under the process default.
    setenv("TZ", "Asia/Seoul", 1);
    tzset();
    // 2024-01-15 04:30:00 UTC is 13:30 in Seoul.
    const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1705293000));
    EXPECT_EQ(decode_date_time(local_serial(instant)), (DateTimeParts { 2024, 1, 15, 13, 30, 0, 0 }));
    unsetenv("TZ");
    tzset();
    const double before = now();
    EXPECT_GT(before, encode_date(2024, 1, 1));
    EXPECT_DOUBLE_EQ(today(), std::floor(now()));
}

} // namespace
} // namespace tavlo::base
