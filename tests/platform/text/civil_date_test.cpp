#include <gtest/gtest.h>

#include "platform/text/civil_date.h"

namespace tavlo::text {
namespace {

TEST(CivilDate, SerialDaysBothWays)
{
    // The epoch, the Unix epoch, leap days of century years, the first and
    // last valid dates of a date serial, and a year before the common era.
    const std::pair<CivilDate, long long> rows[] = {
        { { 1899, 12, 30 }, 0 },
        { { 1899, 12, 29 }, -1 },
        { { 1900, 1, 1 }, 2 },
        { { 1900, 3, 1 }, 61 }, // 1900 has no 29 February
        { { 1970, 1, 1 }, 25569 },
        { { 2000, 2, 29 }, 36585 },
        { { 2000, 3, 1 }, 36586 },
        { { 2024, 12, 31 }, 45657 },
        { { 1, 1, 1 }, -693593 },
        { { 9999, 12, 31 }, 2958465 },
        { { 0, 3, 1 }, -693899 },
        { { -1, 12, 31 }, -693960 },
    };
    for (const auto& [date, serial] : rows) {
        EXPECT_EQ(serial_day(date.year, date.month, date.day), serial) << date.year << '-' << date.month;
        EXPECT_EQ(civil_date(serial), date) << serial;
    }
    // A day past the month's end counts on.
    EXPECT_EQ(serial_day(2023, 2, 29), serial_day(2023, 3, 1));
}

TEST(CivilDate, LeapYearsAndMonthLengths)
{
    const std::pair<long long, bool> years[] = { { 2024, true }, { 2023, false }, { 1900, false },
        { 2000, true }, { 2100, false }, { 0, true }, { -4, true }, { -1, false } };
    for (const auto& [year, leap] : years) {
        EXPECT_EQ(is_leap_year(year), leap) << year;
        EXPECT_EQ(days_in_month(year, 2), leap ? 29 : 28) << year;
    }
    const int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(days_in_month(2023, month), lengths[month - 1]) << month;
    EXPECT_EQ(days_in_month(2023, 0), 0);
    EXPECT_EQ(days_in_month(2023, 13), 0);
}

} // namespace
} // namespace tavlo::text
