#pragma once
// Date serials: a date and time is a double counting days since 30 December
// 1899, the fraction being the time of day. Before that day the whole part
// counts back while the fraction still runs forward from midnight: -1.25 is
// 29 December 1899 at 06:00. Valid dates are 0001-01-01 to 9999-12-31.

#include <chrono>
#include <optional>

namespace tavlo::base {

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

inline constexpr double min_date_serial = -693593.0; // 0001-01-01
inline constexpr double max_date_serial = 2958466.0; // the end of 9999-12-31
inline constexpr double milliseconds_per_day = 86400000.0;

bool is_leap_year(int year);
// 0 for a month outside 1 to 12.
int days_in_month(int year, int month);

// Empty when a part is out of range (February 30, hour 24, ...).
std::optional<double> try_encode_date(int year, int month, int day);
std::optional<double> try_encode_time(int hour, int minute, int second, int millisecond = 0);
std::optional<double> try_encode_date_time(const DateTimeParts& parts);
// Throw std::invalid_argument on a part out of range.
double encode_date(int year, int month, int day);
double encode_time(int hour, int minute, int second, int millisecond = 0);
double encode_date_time(const DateTimeParts& parts);

// Joins a date serial and a time of day (0 <= time < 1) the way negative
// serials require.
double combine_date_time(double date, double time);

// Splits a serial, rounded to the millisecond (a time that rounds up to
// midnight moves to the next day). Throws std::invalid_argument for a value
// outside the valid dates or not a number.
DateTimeParts decode_date_time(double serial);
bool is_valid_date_serial(double serial);

// 1 = Sunday ... 7 = Saturday.
int day_of_week(double serial);
// The date part (midnight) and the time of day (0 <= t < 1) of a serial.
double date_of(double serial);
double time_of(double serial);

// Local wall-clock time, to the millisecond.
double now();
double today();
double local_serial(std::chrono::system_clock::time_point time);
// The current local year (two-digit year windows).
int current_year();

} // namespace tavlo::base
