/*
 * Formats a date-time serial as text by a pattern of classic specifiers. format_date_time decodes
 * the serial into parts and a weekday, and a DateFormatter walks the pattern once from left to
 * right. Before each walk, HourClocks scans the same pattern to mark which hour runs use the
 * 12-hour clock. Specifiers that stand for the settings' own formats (c, ddddd, dddddd, t, tt) go
 * through append_named, which formats each settings format at most once per call and copies the
 * cached text. Quoted text is copied as is; '/' and ':' become the settings' separators.
 */
#include "platform/base/date_format.h"

#include "platform/base/date_time.h"
#include "platform/text/ascii_case.h"

#include <array>
#include <optional>
#include <vector>

namespace tavlo::base {

namespace {

// Pads with zeros up to min_digits but never cuts: 7 with 2 digits gives "07", and 2024 with 2
// gives "2024".
void append_number(std::string& out, int value, int min_digits)
{
    const std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < min_digits)
        out.append(static_cast<std::size_t>(min_digits) - text.size(), '0');
    out += text;
}

bool is_am_pm_at(std::string_view format, std::size_t at)
{
    return text::starts_with_ignoring_case(format.substr(at), "AM/PM")
        || text::starts_with_ignoring_case(format.substr(at), "A/P")
        || text::starts_with_ignoring_case(format.substr(at), "AMPM");
}

// Position just past a quoted text that opens at `at` (the format's end when
// it is not closed).
std::size_t past_quote(std::string_view format, std::size_t at)
{
    // The closing quote must be the same character that opened it; an unclosed quote runs to the
    // end.
    const std::size_t close = format.find(format[at], at + 1);
    return close == std::string_view::npos ? format.size() : close + 1;
}

// Which hour specifiers of a format use the 12-hour clock: those with an
// am/pm specifier between them and the hour specifiers before and after
// them. Korean formats put it before the hour ("ampm h:nn"), English ones
// after it. Found in one pass, so that a format of many hours stays linear.
class HourClocks {
public:
    explicit HourClocks(std::string_view format)
    {
        // Gap 0 lies before the first hour. For "hh ampm hh" the hours are at 0 and 8 and the gaps
        // come out false, true, false, so both hours read gap 1 and use the 12-hour clock. For
        // "h:nn" the gaps stay false, false and the hour runs 0 to 23.
        m_am_pm_in_gap.push_back(false);
        for (std::size_t scan = 0; scan < format.size();) {
            const char c = format[scan];
            // Quoted text is skipped the same way format skips it, so an h or am/pm inside quotes
            // counts for nothing.
            if (c == '\'' || c == '"') {
                scan = past_quote(format, scan);
                continue;
            }
            if (c == 'h' || c == 'H') {
                m_hours.push_back(scan);
                m_am_pm_in_gap.push_back(false);
                // A run of h and H in any mix is one specifier, keyed by its first position, as
                // format's run_length treats it.
                while (scan < format.size() && (format[scan] == 'h' || format[scan] == 'H'))
                    ++scan;
                continue;
            }
            if ((c == 'a' || c == 'A') && is_am_pm_at(format, scan))
                m_am_pm_in_gap.back() = true;
            ++scan;
        }
    }

    // For the hour specifier at `at`; asked in increasing order of `at`.
    bool twelve_hour(std::size_t at)
    {
        // m_next only moves forward, which is why calls must come in increasing order; a position
        // that starts no hour run gives false.
        while (m_next < m_hours.size() && m_hours[m_next] < at)
            ++m_next;
        if (m_next == m_hours.size() || m_hours[m_next] != at)
            return false;
        // m_next + 1 is in range because there is one more gap than there are hours.
        return m_am_pm_in_gap[m_next] || m_am_pm_in_gap[m_next + 1];
    }

private:
    std::vector<std::size_t> m_hours;
    // Gap i lies before hour i; the last one after the last hour.
    std::vector<bool> m_am_pm_in_gap;
    std::size_t m_next = 0;
};

// The settings' own formats that specifiers name.
enum class Named : std::uint8_t { short_date, long_date, short_time, long_time };

class DateFormatter {
public:
    DateFormatter(const DateTimeParts& parts, int day_of_week, const FormatSettings& settings)
        : m_parts(parts)
        , m_day_of_week(day_of_week)
        , m_settings(settings)
    { }

    void format_top(std::string& out, std::string_view pattern)
    {
        if (pattern.empty())
            append_c(out);
        else
            format(out, pattern, false);
    }

private:
    // A named settings format is expanded one level deep only: specifiers
    // inside it that name settings formats give nothing. Deeper expansion
    // would multiply the output at every level ("c c c" as the short date
    // format); one level keeps text and time linear in the format's length.
    void format(std::string& out, std::string_view pattern, bool named)
    {
        HourClocks clocks(pattern);
        // Holds the last letter specifier across non-letters, so the m of "hh:mm" reads as minutes
        // while the m of "dd/mm" stays the month.
        char last_token = 0;
        std::size_t at = 0;
        while (at < pattern.size()) {
            const char c = pattern[at];
            if (c == '\'' || c == '"') {
                const std::size_t close = pattern.find(c, at + 1);
                // An unclosed quote copies the rest of the pattern.
                const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                out.append(pattern.substr(at + 1, end - at - 1));
                at = end == pattern.size() ? end : end + 1;
                continue;
            }
            char token = text::upper_ascii(c);
            const bool letter = token >= 'A' && token <= 'Z';
            if (token == 'M' && last_token == 'H')
                token = 'N';
            if (letter)
                last_token = token;
            const std::size_t count = run_length(pattern, at);
            switch (token) {
            case 'Y':
                // y and yy give the last two digits (2024 gives "24"); three or more give at least
                // four digits.
                if (count <= 2)
                    append_number(out, m_parts.year % 100, 2);
                else
                    append_number(out, m_parts.year, 4);
                at += count;
                break;
            case 'M':
                // For March, m gives "3" and mm gives "03"; mmm gives the short name and four or
                // more give the long name.
                if (count <= 2)
                    append_number(out, m_parts.month, static_cast<int>(count));
                else if (count == 3)
                    out += m_settings.short_month_names[static_cast<std::size_t>(m_parts.month - 1)];
                else
                    out += m_settings.long_month_names[static_cast<std::size_t>(m_parts.month - 1)];
                at += count;
                break;
            case 'D':
                // d and dd give the day, ddd and dddd the day's names, ddddd the short date format
                // and six or more the long date format; inside a named format the last two give
                // nothing.
                if (count <= 2)
                    append_number(out, m_parts.day, static_cast<int>(count));
                else if (count == 3)
                    out += m_settings.short_day_names[static_cast<std::size_t>(m_day_of_week - 1)];
                else if (count == 4)
                    out += m_settings.long_day_names[static_cast<std::size_t>(m_day_of_week - 1)];
                else if (!named)
                    append_named(out, count == 5 ? Named::short_date : Named::long_date);
                at += count;
                break;
            case 'H': {
                int hour = m_parts.hour;
                // On the 12-hour clock 0 becomes 12 and 13 becomes 1, while 12 stays 12.
                if (clocks.twelve_hour(at)) {
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                append_number(out, hour, count >= 2 ? 2 : 1);
                at += count;
                break;
            }
            case 'N':
                append_number(out, m_parts.minute, count >= 2 ? 2 : 1);
                at += count;
                break;
            case 'S':
                append_number(out, m_parts.second, count >= 2 ? 2 : 1);
                at += count;
                break;
            case 'Z':
                // Only three or more z pad: a millisecond of 7 gives "007" for zzz but "7" for z
                // or zz.
                append_number(out, m_parts.millisecond, count >= 3 ? 3 : 1);
                at += count;
                break;
            case 'T':
                if (!named)
                    append_named(out, count == 1 ? Named::short_time : Named::long_time);
                at += count;
                break;
            case 'C':
                if (!named)
                    append_c(out);
                at += count;
                break;
            case 'A':
                // An a that starts no am/pm specifier is copied and takes one character.
                at += append_am_pm(out, pattern, at);
                break;
            case '/':
                out.push_back(m_settings.date_separator);
                ++at;
                break;
            case ':':
                out.push_back(m_settings.time_separator);
                ++at;
                break;
            // Other characters, unknown letters included, are copied one at a time in their own
            // case.
            default:
                out.push_back(c);
                ++at;
                break;
            }
        }
    }

    static std::size_t run_length(std::string_view format, std::size_t at)
    {
        const char letter = text::upper_ascii(format[at]);
        std::size_t end = at + 1;
        while (end < format.size() && text::upper_ascii(format[end]) == letter)
            ++end;
        return end - at;
    }

    void append_c(std::string& out)
    {
        // The time follows only when the serial is not exactly midnight, so a whole-day serial
        // shows the date alone.
        append_named(out, Named::short_date);
        if (m_parts.hour != 0 || m_parts.minute != 0 || m_parts.second != 0 || m_parts.millisecond != 0) {
            out.push_back(' ');
            append_named(out, Named::long_time);
        }
    }

    // Each named format is expanded once per call and then copied.
    void append_named(std::string& out, Named which)
    {
        std::optional<std::string>& expanded = m_named[static_cast<std::size_t>(which)];
        if (!expanded) {
            // The slot is filled before the inner format runs with named set, and that inner
            // format cannot reach append_named again.
            expanded.emplace();
            format(*expanded, named_format(which), true);
        }
        out += *expanded;
    }

    const std::string& named_format(Named which) const
    {
        switch (which) {
        case Named::short_date:
            return m_settings.short_date_format;
        case Named::long_date:
            return m_settings.long_date_format;
        case Named::short_time:
            return m_settings.short_time_format;
        case Named::long_time:
            break;
        }
        return m_settings.long_time_format;
    }

    // Returns the number of format characters used.
    std::size_t append_am_pm(std::string& out, std::string_view format, std::size_t at)
    {
        const bool pm = m_parts.hour >= 12;
        // AMPM uses the settings' strings, while AM/PM and A/P copy the pattern's own letters and
        // keep their case: "am/pm" at 15:00 gives "pm", and "A/P" at 9:00 gives "A".
        if (text::starts_with_ignoring_case(format.substr(at), "AMPM")) {
            out += pm ? m_settings.time_pm_string : m_settings.time_am_string;
            return 4;
        }
        if (text::starts_with_ignoring_case(format.substr(at), "AM/PM")) {
            out.append(format.substr(pm ? at + 3 : at, 2));
            return 5;
        }
        if (text::starts_with_ignoring_case(format.substr(at), "A/P")) {
            out.push_back(format[pm ? at + 2 : at]);
            return 3;
        }
        out.push_back(format[at]);
        return 1;
    }

    const DateTimeParts& m_parts;
    int m_day_of_week;
    const FormatSettings& m_settings;
    std::array<std::optional<std::string>, 4> m_named;
};

} // namespace

std::string format_date_time(std::string_view format, double serial)
{
    return format_date_time(format, serial, format_settings());
}

std::string format_date_time(std::string_view format, double serial, const FormatSettings& settings)
{
    const DateTimeParts parts = decode_date_time(serial);
    DateFormatter formatter(parts, day_of_week(serial), settings);
    std::string out;
    // An empty format behaves as "c".
    formatter.format_top(out, format);
    return out;
}

std::string date_to_str(double serial)
{
    // ddddd expands to the settings' short date format.
    return format_date_time("ddddd", serial);
}

std::string time_to_str(double serial)
{
    // tt expands to the long time format.
    return format_date_time("tt", serial);
}

std::string date_time_to_str(double serial)
{
    // c gives the short date, plus the long time when the serial is not midnight.
    return format_date_time("c", serial);
}

} // namespace tavlo::base
