#pragma once
// Calendar arithmetic on serial days: the proleptic Gregorian calendar, day 0
// being 30 December 1899 (the whole part of a date serial). Exact for every
// year a 64-bit day count holds; ranges of valid dates are the callers' rule.

namespace tavlo::text {

struct CivilDate {
    long long year = 1899;
    int month = 12;
    int day = 30;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool is_leap_year(long long year);
// 0 for a month outside 1 to 12.
int days_in_month(long long year, int month);

// The serial day of a date; `month` 1 to 12, `day` 1 to 31 (a day past the
// month's end counts on into the next).
long long serial_day(long long year, int month, int day);
CivilDate civil_date(long long serial_day);

} // namespace tavlo::text
