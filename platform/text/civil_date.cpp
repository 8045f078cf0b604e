/*
 * Converts between calendar dates and serial days by counting days from 1970-01-01 with era
 * arithmetic, then shifting by that day's serial. serial_day and civil_date undo each other for
 * valid dates, and days_in_month and is_leap_year give the month lengths that callers check dates
 * against.
 */
#include "platform/text/civil_date.h"

namespace tavlo::text {

namespace {

// 1970-01-01, the day the era arithmetic below counts from, as a serial day.
constexpr long long serial_day_of_1970 = 25569;

// Days since 1970-01-01, by whole 400-year eras (146097 days each) and the
// year starting in March, so that the leap day falls at its end.
long long days_from_civil(long long year, unsigned month, unsigned day)
{
    // A January or February date belongs to the previous March-based year. For example, 1970-01-01
    // becomes year 1969, era 4, year of era 369, day of year 306 and day of era 135080, and 4 ×
    // 146097 + 135080 − 719468 = 0.
    year -= month <= 2;
    // Division truncates toward zero, so a negative year is first moved down by 399 to round its
    // era down.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<long long>(day_of_era) - 719468;
}

CivilDate civil_from_days(long long days)
{
    days += 719468;
    // The same floor rule as above, here for negative day counts.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto day_of_era = static_cast<unsigned>(days - era * 146097);
    const unsigned year_of_era
        = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const unsigned shifted_month = (5 * day_of_year + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    date.month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    date.year = static_cast<long long>(year_of_era) + era * 400 + (date.month <= 2);
    return date;
}

} // namespace

bool is_leap_year(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int days_in_month(long long year, int month)
{
    static constexpr int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

long long serial_day(long long year, int month, int day)
{
    return days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))
        + serial_day_of_1970;
}

CivilDate civil_date(long long serial_day)
{
    return civil_from_days(serial_day - serial_day_of_1970);
}

} // namespace tavlo::text
