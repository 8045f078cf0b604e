#include "platform/com/date_text.h"

#include <cmath>
#include <cstdio>

#include "platform/com/number_text.h"

namespace tavlo::com {

namespace {

constexpr long long serial_of_1970 = 25569; // 1970-01-01 as a date serial
constexpr long long seconds_per_day = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
long long days_from_civil(long long year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<long long>(day_of_era) - 719468;
}

void civil_from_days(long long days, long long* year, unsigned* month, unsigned* day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned day_of_era = static_cast<unsigned>(days - era * 146097);
    const unsigned year_of_era
        = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const unsigned shifted_month = (5 * day_of_year + 2) / 153;
    *day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
    *month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
    *year = static_cast<long long>(year_of_era) + era * 400 + (*month <= 2);
}

unsigned days_in_month(long long year, unsigned month)
{
    static constexpr unsigned lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// Reads between min_digits and max_digits decimal digits.
bool read_number(std::u16string_view& text, std::size_t min_digits, std::size_t max_digits, unsigned* value)
{
    std::size_t count = 0;
    unsigned result = 0;
    while (count < text.size() && count < max_digits && text[count] >= u'0' && text[count] <= u'9') {
        result = result * 10 + static_cast<unsigned>(text[count] - u'0');
        ++count;
    }
    if (count < min_digits)
        return false;
    text.remove_prefix(count);
    *value = result;
    return true;
}

bool read_char(std::u16string_view& text, char16_t c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

bool parse_date_part(std::u16string_view& text, long long* days)
{
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    std::u16string_view rest = text;
    if (!read_number(rest, 4, 4, &year))
        return false;
    if (!rest.empty() && (rest[0] == u'-' || rest[0] == u'/' || rest[0] == u'.')) {
        const char16_t separator = rest[0];
        rest.remove_prefix(1);
        if (!read_number(rest, 1, 2, &month) || !read_char(rest, separator) || !read_number(rest, 1, 2, &day))
            return false;
    } else if (!read_number(rest, 2, 2, &month) || !read_number(rest, 2, 2, &day)) {
        return false;
    }
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
        return false;
    *days = days_from_civil(year, month, day) + serial_of_1970;
    text = rest;
    return true;
}

bool parse_time_part(std::u16string_view& text, long long* seconds)
{
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    std::u16string_view rest = text;
    if (!read_number(rest, 1, 2, &hour) || !read_char(rest, u':') || !read_number(rest, 1, 2, &minute))
        return false;
    if (read_char(rest, u':') && !read_number(rest, 1, 2, &second))
        return false;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    *seconds = hour * 3600LL + minute * 60LL + second;
    text = rest;
    return true;
}

} // namespace

bool is_valid_date_serial(double serial)
{
    return serial > -657435.0 && serial < 2958466.0;
}

bool parse_date_text(std::u16string_view text, double* serial)
{
    text = trim_text(text);
    long long days = 0;
    long long seconds = 0;
    const bool has_date = parse_date_part(text, &days);
    if (has_date) {
        if (!text.empty()) {
            if (text[0] != u' ' && text[0] != u'T')
                return false;
            while (!text.empty() && (text[0] == u' ' || text[0] == u'T'))
                text.remove_prefix(1);
            if (!parse_time_part(text, &seconds))
                return false;
        }
    } else if (!parse_time_part(text, &seconds)) {
        return false;
    }
    if (!text.empty())
        return false;
    // Before the epoch the fraction still counts forward from midnight of the day.
    const double fraction = static_cast<double>(seconds) / seconds_per_day;
    *serial = days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
    return true;
}

bool format_date_text(double serial, std::string* text)
{
    if (!is_valid_date_serial(serial))
        return false;
    const double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(serial - whole) * seconds_per_day);
    if (seconds >= seconds_per_day) {
        // Rounding up to midnight moves to the next day, except past the last one.
        if (days >= 2958465) {
            seconds = seconds_per_day - 1;
        } else {
            seconds = 0;
            ++days;
        }
    }
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civil_from_days(days - serial_of_1970, &year, &month, &day);
    char buffer[40];
    if (seconds == 0)
        std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", year, month, day);
    else
        std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02lld:%02lld:%02lld", year, month, day,
            seconds / 3600, seconds / 60 % 60, seconds % 60);
    *text = buffer;
    return true;
}

} // namespace tavlo::com
