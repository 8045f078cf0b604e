/*
 * Converts automation date serials to and from text. Parsing reads an optional date part and an
 * optional time part with small readers that advance a string_view only on success. The date
 * becomes a day count through the civil-date helpers, and the time is added as a fraction of a
 * day. Formatting splits a serial back into whole days and rounded seconds and prints them.
 */
#include "platform/com/date_text.h"

#include <cmath>
#include <cstdio>

#include "platform/com/number_text.h"
#include "platform/text/civil_date.h"

namespace tavlo::com {

namespace {

constexpr long long seconds_per_day = 86400;

// Reads between min_digits and max_digits decimal digits.
bool read_number(std::u16string_view& text, std::size_t min_digits, std::size_t max_digits, unsigned* value)
{
    std::size_t count = 0;
    unsigned result = 0;
    // The reader stops after max_digits even when more digits follow and leaves them for the next
    // read: "20240105" read with 4 and 4 gives 2024 and leaves "0105".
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
    // The reader works on a copy, so text advances only when the whole date is valid.
    std::u16string_view rest = text;
    if (!read_number(rest, 4, 4, &year))
        return false;
    // Without a separator, the compact form needs exactly two digits for the month and two for the
    // day.
    if (!rest.empty() && (rest[0] == u'-' || rest[0] == u'/' || rest[0] == u'.')) {
        // The same separator must appear twice: "2024-1-5" is accepted, but "2024-1/5" is not.
        const char16_t separator = rest[0];
        rest.remove_prefix(1);
        if (!read_number(rest, 1, 2, &month) || !read_char(rest, separator) || !read_number(rest, 1, 2, &day))
            return false;
    } else if (!read_number(rest, 2, 2, &month) || !read_number(rest, 2, 2, &day)) {
        return false;
    }
    // Four digits can still give a year below 100 through leading zeros, as in "0099-01-01", and
    // such a year is rejected.
    if (year < 100 || month < 1 || month > 12 || day < 1
        || day > static_cast<unsigned>(text::days_in_month(year, static_cast<int>(month))))
        return false;
    *days = text::serial_day(year, static_cast<int>(month), static_cast<int>(day));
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
    // Seconds are optional, but a second colon must be followed by digits; "9:05" gives 32700
    // seconds.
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
    // Both bounds are open, so every fraction of the first and last valid days passes.
    return serial > -657435.0 && serial < 2958466.0;
}

bool parse_date_text(std::u16string_view text, double* serial)
{
    text = trim_text(text);
    long long days = 0;
    long long seconds = 0;
    // A time with no date leaves days at 0, so "12:00" alone gives the serial 0.5.
    const bool has_date = parse_date_part(text, &days);
    if (has_date) {
        // After a date, any run of spaces or 'T' may come before the time: "2024-01-05T10:30" and
        // "2024-01-05 10:30" are both accepted.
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
    // Example: "1899-12-29 12:00" gives days -1 and a fraction of 0.5, so the serial is -1.5.
    return true;
}

bool format_date_text(double serial, std::string* text)
{
    if (!is_valid_date_serial(serial))
        return false;
    const double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    // The fraction is taken as a positive amount even for negative serials: -1.25 gives whole -1
    // and 21600 seconds (06:00).
    long long seconds = std::llround(std::fabs(serial - whole) * seconds_per_day);
    // A fraction just below 1, such as 0.9999999, rounds to 86400 seconds, a full day.
    if (seconds >= seconds_per_day) {
        // Rounding up to midnight moves to the next day, except past the last one.
        if (days >= 2958465) {
            seconds = seconds_per_day - 1;
        } else {
            seconds = 0;
            ++days;
        }
    }
    const text::CivilDate date = text::civil_date(days);
    char buffer[40];
    // At exactly midnight only the date is printed.
    if (seconds == 0)
        std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d", date.year, date.month, date.day);
    else
        std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d %02lld:%02lld:%02lld", date.year, date.month,
            date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    *text = buffer;
    return true;
}

} // namespace tavlo::com
