#include "platform/base/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace tavlo::base {

namespace {

// 1899-12-30 counted from 1970-01-01.
constexpr long long serial_epoch_in_unix_days = -25569;

long long days_from_civil(long long year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<long long>(day_of_era) - 719468;
}

void civil_from_days(long long days, int& year, int& month, int& day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto day_of_era = static_cast<unsigned>(days - era * 146097);
    const unsigned year_of_era
        = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const unsigned shifted_month = (5 * day_of_year + 2) / 153;
    day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    year = static_cast<int>(static_cast<long long>(year_of_era) + era * 400 + (month <= 2));
}

} // namespace

bool is_leap_year(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int days_in_month(int year, int month)
{
    static constexpr int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

std::optional<double> try_encode_date(int year, int month, int day)
{
    if (year < 1 || year > 9999 || day < 1 || day > days_in_month(year, month))
        return std::nullopt;
    return static_cast<double>(days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))
        - serial_epoch_in_unix_days);
}

std::optional<double> try_encode_time(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        return std::nullopt;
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
    return date < 0 ? date - time : date + time;
}

bool is_valid_date_serial(double serial)
{
    return std::isfinite(serial) && serial > min_date_serial - 1 && serial < max_date_serial;
}

DateTimeParts decode_date_time(double serial)
{
    if (!is_valid_date_serial(serial))
        throw std::invalid_argument(std::to_string(serial) + " is not a valid date and time");
    const double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    long long milliseconds = std::llround(std::fabs(serial - whole) * milliseconds_per_day);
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
    civil_from_days(days + serial_epoch_in_unix_days, parts.year, parts.month, parts.day);
    parts.millisecond = static_cast<int>(milliseconds % 1000);
    parts.second = static_cast<int>(milliseconds / 1000 % 60);
    parts.minute = static_cast<int>(milliseconds / 60000 % 60);
    parts.hour = static_cast<int>(milliseconds / 3600000);
    return parts;
}

int day_of_week(double serial)
{
    const auto parts = decode_date_time(serial);
    const long long days
        = days_from_civil(parts.year, static_cast<unsigned>(parts.month), static_cast<unsigned>(parts.day))
        - serial_epoch_in_unix_days;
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
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
    const auto milliseconds
        = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch - seconds).count();
    const std::time_t unix_seconds = static_cast<std::time_t>(seconds.count());
    std::tm local {};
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

int current_year()
{
    return decode_date_time(now()).year;
}

} // namespace tavlo::base
