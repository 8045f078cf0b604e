#include "platform/base/date_format.h"

#include "platform/base/date_time.h"
#include "platform/text/ascii_case.h"

namespace tavlo::base {

namespace {

// Formats nest through c, t, tt, ddddd and dddddd; a settings format that
// names itself must not recurse for ever.
constexpr int max_nesting = 3;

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

// Whether the hour at `at` is on the 12-hour clock: an am/pm specifier lies
// between the previous hour specifier and the next one. Korean formats put
// it before the hour ("ampm h:nn"), English ones after it.
bool uses_12_hour_clock(std::string_view format, std::size_t at)
{
    bool am_pm_before = false;
    bool am_pm_after = false;
    bool past_this_hour = false;
    for (std::size_t scan = 0; scan < format.size();) {
        const char c = format[scan];
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, scan + 1);
            scan = close == std::string_view::npos ? format.size() : close + 1;
            continue;
        }
        if (c == 'h' || c == 'H') {
            if (past_this_hour && scan > at)
                break;
            if (scan == at)
                past_this_hour = true;
            else
                am_pm_before = false;
            while (scan < format.size() && (format[scan] == 'h' || format[scan] == 'H'))
                ++scan;
            continue;
        }
        if ((c == 'a' || c == 'A') && is_am_pm_at(format, scan)) {
            (past_this_hour ? am_pm_after : am_pm_before) = true;
        }
        ++scan;
    }
    return am_pm_before || am_pm_after;
}

class DateFormatter {
public:
    DateFormatter(const DateTimeParts& parts, int day_of_week, const FormatSettings& settings)
        : m_parts(parts)
        , m_day_of_week(day_of_week)
        , m_settings(settings)
    { }

    void format(std::string& out, std::string_view pattern, int depth)
    {
        if (depth > max_nesting)
            return;
        if (pattern.empty()) {
            format_c(out, depth);
            return;
        }
        char last_token = 0;
        std::size_t at = 0;
        while (at < pattern.size()) {
            const char c = pattern[at];
            if (c == '\'' || c == '"') {
                const std::size_t close = pattern.find(c, at + 1);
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
                if (count <= 2)
                    append_number(out, m_parts.year % 100, 2);
                else
                    append_number(out, m_parts.year, 4);
                at += count;
                break;
            case 'M':
                if (count <= 2)
                    append_number(out, m_parts.month, static_cast<int>(count));
                else if (count == 3)
                    out += m_settings.short_month_names[static_cast<std::size_t>(m_parts.month - 1)];
                else
                    out += m_settings.long_month_names[static_cast<std::size_t>(m_parts.month - 1)];
                at += count;
                break;
            case 'D':
                if (count <= 2)
                    append_number(out, m_parts.day, static_cast<int>(count));
                else if (count == 3)
                    out += m_settings.short_day_names[static_cast<std::size_t>(m_day_of_week - 1)];
                else if (count == 4)
                    out += m_settings.long_day_names[static_cast<std::size_t>(m_day_of_week - 1)];
                else if (count == 5)
                    format(out, m_settings.short_date_format, depth + 1);
                else
                    format(out, m_settings.long_date_format, depth + 1);
                at += count;
                break;
            case 'H': {
                int hour = m_parts.hour;
                if (uses_12_hour_clock(pattern, at)) {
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
                append_number(out, m_parts.millisecond, count >= 3 ? 3 : 1);
                at += count;
                break;
            case 'T':
                format(
                    out, count == 1 ? m_settings.short_time_format : m_settings.long_time_format, depth + 1);
                at += count;
                break;
            case 'C':
                format_c(out, depth);
                at += count;
                break;
            case 'A':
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
            default:
                out.push_back(c);
                ++at;
                break;
            }
        }
    }

private:
    static std::size_t run_length(std::string_view format, std::size_t at)
    {
        const char letter = text::upper_ascii(format[at]);
        std::size_t end = at + 1;
        while (end < format.size() && text::upper_ascii(format[end]) == letter)
            ++end;
        return end - at;
    }

    void format_c(std::string& out, int depth)
    {
        format(out, m_settings.short_date_format, depth + 1);
        if (m_parts.hour != 0 || m_parts.minute != 0 || m_parts.second != 0 || m_parts.millisecond != 0) {
            out.push_back(' ');
            format(out, m_settings.long_time_format, depth + 1);
        }
    }

    // Returns the number of format characters used.
    std::size_t append_am_pm(std::string& out, std::string_view format, std::size_t at)
    {
        const bool pm = m_parts.hour >= 12;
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
    formatter.format(out, format, 0);
    return out;
}

std::string date_to_str(double serial)
{
    return format_date_time("ddddd", serial);
}

std::string time_to_str(double serial)
{
    return format_date_time("tt", serial);
}

std::string date_time_to_str(double serial)
{
    return format_date_time("c", serial);
}

} // namespace tavlo::base
