/*
 * Converts between calendar parts and day serials, where the whole part counts days and the
 * fraction gives the time of day. Encoding checks each part's range, and combine_date_time joins a
 * date and a time, subtracting the time for negative dates. Decoding rounds to the millisecond and
 * splits the parts back out. day_of_week, date_of and time_of all go through decode_date_time, so
 * they share its rounding, and now, today and current_year read the local wall clock through
 * local_serial.
 */
#include "platform/base/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/text/civil_date.h"

namespace tavlo::base {

bool is_leap_year(int year)
{
    return text::is_leap_year(year);
}

int days_in_month(int year, int month)
{
    return text::days_in_month(year, month);
}

std::optional<double> try_encode_date(int year, int month, int day)
{
    // A month outside 1 to 12 has 0 days, so every day fails and no separate month check is
    // needed.
    if (year < 1 || year > 9999 || day < 1 || day > days_in_month(year, month))
        return std::nullopt;
    return static_cast<double>(text::serial_day(year, month, day));
}

std::optional<double> try_encode_time(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        return std::nullopt;
    // Example: 06:00 is 6*60*60*1000 = 21,600,000 ms, a quarter of 86,400,000, so it gives 0.25.
    const long long total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(total) / milliseconds_per_day;
}

std::optional<double> try_encode_date_time(const DateTimeParts& parts)
{
    const auto date = try_encode_date(parts.year, parts.month, parts.day);
    const auto time = try_encode_time(parts.hour, parts.minute, parts.second, parts.millisecond);
    if (!date || !time)
        return std::nullopt;
    return combine_date_time(*date, *time);
}

double encode_date(int year, int month, int day)
{
    if (const auto serial = try_encode_date(year, month, day))
        return *serial;
    throw std::invalid_argument("Invalid argument to date encode");
}

double encode_time(int hour, int minute, int second, int millisecond)
{
    if (const auto serial = try_encode_time(hour, minute, second, millisecond))
        return *serial;
    throw std::invalid_argument("Invalid argument to time encode");
}

double encode_date_time(const DateTimeParts& parts)
{
    if (const auto serial = try_encode_date_time(parts))
        return *serial;
    throw std::invalid_argument("Invalid argument to date encode");
}

double combine_date_time(double date, double time)
{
    // The fraction always runs forward from midnight, but below zero the whole part is negative,
    // so the time is subtracted: date -1 and time 0.25 give -1.25.
    return date < 0 ? date - time : date + time;
}

bool is_valid_date_serial(double serial)
{
    // The lower bound admits the time fractions of 0001-01-01, which reach toward -693594. The
    // upper bound excludes the end of 9999-12-31. NaN and infinities fail isfinite.
    return std::isfinite(serial) && serial > min_date_serial - 1 && serial < max_date_serial;
}

DateTimeParts decode_date_time(double serial)
{
    if (!is_valid_date_serial(serial))
        throw std::invalid_argument(std::to_string(serial) + " is not a valid date and time");
    // Truncating toward zero matches the sign convention: for -1.25 the day is -1, and the
    // fraction's magnitude of 0.25 gives 21,600,000 ms, which is 06:00.
    const double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    long long milliseconds = std::llround(std::fabs(serial - whole) * milliseconds_per_day);
    // A fraction that rounds to a full day becomes midnight of the following day.
    if (milliseconds >= static_cast<long long>(milliseconds_per_day)) {
        // The last moment of 9999-12-31 has no next day to round up to.
        if (days + 1 >= static_cast<long long>(max_date_serial)) {
            milliseconds = static_cast<long long>(milliseconds_per_day) - 1;
        } else {
            milliseconds -= static_cast<long long>(milliseconds_per_day);
            ++days;
        }
    }
    DateTimeParts parts;
    const text::CivilDate date = text::civil_date(days);
    parts.year = static_cast<int>(date.year);
    parts.month = date.month;
    parts.day = date.day;
    parts.millisecond = static_cast<int>(milliseconds % 1000);
    parts.second = static_cast<int>(milliseconds / 1000 % 60);
    parts.minute = static_cast<int>(milliseconds / 60000 % 60);
    parts.hour = static_cast<int>(milliseconds / 3600000);
    return parts;
}

int day_of_week(double serial)
{
    const auto parts = decode_date_time(serial);
    // Days come from the decoded parts, not a truncated serial, so a time that rounds up to
    // midnight counts as the next day. days % 7 can be negative; adding 7 lifts it, and 6 makes
    // day 0 give 7 (Saturday), day 1 give 1 (Sunday) and day -1 give 6.
    const long long days = text::serial_day(parts.year, parts.month, parts.day);
    // Day 0 was a Saturday.
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

double date_of(double serial)
{
    const auto parts = decode_date_time(serial);
    return encode_date(parts.year, parts.month, parts.day);
}

double time_of(double serial)
{
    const auto parts = decode_date_time(serial);
    return encode_time(parts.hour, parts.minute, parts.second, parts.millisecond);
}

double local_serial(std::chrono::system_clock::time_point time)
{
    const auto since_epoch = time.time_since_epoch();
    // Flooring instead of truncating keeps the millisecond remainder non-negative for times before
    // 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
    const auto milliseconds
        = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch - seconds).count();
    const std::time_t unix_seconds = static_cast<std::time_t>(seconds.count());
    std::tm local {};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    if (localtime_r(&unix_seconds, &local) == nullptr)
        throw std::runtime_error("the local time cannot be determined");
    const double date = encode_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second reads as the last second of its minute.
    const double time_of_day = encode_time(
        local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(milliseconds));
    return combine_date_time(date, time_of_day);
}

double now()
{
    return local_serial(std::chrono::system_clock::now());
}

double today()
{
    return date_of(now());
}

// Reads the clock on every call, so the result changes when the year changes.
int current_year()
{
    return decode_date_time(now()).year;
}

} // namespace tavlo::base
