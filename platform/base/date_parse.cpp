/*
 * Turns date and time text into day serials by scanning it by hand. A Scanner walks a string_view
 * with one cursor and skips blanks before most tokens. The scan_ helpers read numbers, separators
 * and am/pm texts from it, and rewind to saved positions when an alternative fails. scan_date
 * orders its numbers by the short date format and windows short years, scan_time applies the
 * twelve-hour adjustment, and scan_locale_date reads fixed four-digit-year forms. Each public
 * function runs a scan, demands that only blanks remain, and combines a date and a time when it
 * has read both.
 */
#include "platform/base/date_parse.h"

#include <stdexcept>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/number_format.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::base {

namespace {

// The three orders a short date format can name; whichever of y, m or d appears first in it
// decides.
enum class DateOrder { month_day_year, day_month_year, year_month_day };

// Quoted text is jumped over so that a literal letter inside it cannot decide, and an unclosed
// quote ends the search. A format naming none of y, m, d, or an empty one, gives month_day_year.
// Example: "dd.MM.yyyy" gives day_month_year at its first character.
DateOrder date_order(std::string_view short_date_format)
{
    for (std::size_t at = 0; at < short_date_format.size(); ++at) {
        const char c = short_date_format[at];
        if (c == '\'' || c == '"') {
            const std::size_t close = short_date_format.find(c, at + 1);
            if (close == std::string_view::npos)
                break;
            at = close;
            continue;
        }
        switch (text::upper_ascii(c)) {
        case 'Y':
            return DateOrder::year_month_day;
        case 'M':
            return DateOrder::month_day_year;
        case 'D':
            return DateOrder::day_month_year;
        default:
            break;
        }
    }
    return DateOrder::month_day_year;
}

// Places a one- or two-digit year; longer years pass unchanged. With no positive window the year
// lands in the current century: in 2024, 5 gives 2005. Otherwise the year falls in the hundred
// years that start at current minus window. In 2024 with window 50 the pivot is 1974, so 80 gives
// 1980, while 30 gives 1930, which is below the pivot and becomes 2030.
int apply_year_window(int year, int digits, int window)
{
    if (digits > 2)
        return year;
    const int current = current_year();
    if (window <= 0)
        return year + current - current % 100;
    const int pivot = current - window;
    year += pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A read cursor over borrowed text, which must outlive the scanner. Callers save position() and
// call set_position() to backtrack after a failed alternative.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    { }

    std::size_t position() const { return m_at; }
    void set_position(std::size_t at) { m_at = at; }

    void skip_blanks()
    {
        while (m_at < m_text.size() && text::is_space_or_tab(m_text[m_at]))
            ++m_at;
    }

    // Not const: it consumes trailing blanks, so text that ends in blanks still counts as fully
    // read.
    bool at_end()
    {
        skip_blanks();
        return m_at == m_text.size();
    }

    bool peek_digit() const { return m_at < m_text.size() && is_digit(m_text[m_at]); }

    // Reads up to `max_digits` digits; `digits` tells how many were read.
    bool number(int& value, int& digits, int max_digits = 9)
    {
        value = 0;
        digits = 0;
        // The nine-digit default keeps value within int.
        while (m_at < m_text.size() && is_digit(m_text[m_at]) && digits < max_digits) {
            value = value * 10 + (m_text[m_at] - '0');
            ++digits;
            ++m_at;
        }
        // Too many digits for one number is not a date.
        return digits > 0 && !peek_digit();
    }

    // Skips blanks before matching unless the wanted character is itself a blank. On a mismatch
    // the skipped blanks stay consumed; the cursor is not restored.
    bool character(char c)
    {
        if (!text::is_space_or_tab(c))
            skip_blanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Matches after blanks, ignoring ASCII case, by prefix. An empty text never matches, so an
    // empty am or pm setting is passed over instead of matching everywhere.
    bool word(std::string_view text)
    {
        skip_blanks();
        if (text.empty() || !text::starts_with_ignoring_case(m_text.substr(m_at), text))
            return false;
        m_at += text.size();
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Reads two or three numbers joined by the date separator, with blanks allowed around each. A
// separator with no third number after it is put back, so the caller finds it left over and
// rejects the text.
std::optional<double> scan_date(Scanner& scanner, const FormatSettings& settings)
{
    int first = 0;
    int second = 0;
    int third = 0;
    int first_digits = 0;
    int second_digits = 0;
    int third_digits = 0;
    scanner.skip_blanks();
    if (!scanner.number(first, first_digits) || !scanner.character(settings.date_separator))
        return std::nullopt;
    scanner.skip_blanks();
    if (!scanner.number(second, second_digits))
        return std::nullopt;
    const std::size_t after_second = scanner.position();
    bool has_third = false;
    if (scanner.character(settings.date_separator)) {
        scanner.skip_blanks();
        if (scanner.number(third, third_digits))
            has_third = true;
        else
            scanner.set_position(after_second);
    }
    const DateOrder order = date_order(settings.short_date_format);
    int year = 0;
    int month = 0;
    int day = 0;
    // A two-number date takes the current year, which must not be windowed, hence four digits
    // here.
    int year_digits = 4;
    // With only two numbers, a year_month_day format reads month then day, the same as
    // month_day_year.
    if (!has_third) {
        year = current_year();
        if (order == DateOrder::day_month_year) {
            day = first;
            month = second;
        } else {
            month = first;
            day = second;
        }
    } else if (first_digits > 2 || order == DateOrder::year_month_day) {
        year = first;
        year_digits = first_digits;
        month = second;
        day = third;
    } else if (order == DateOrder::month_day_year) {
        month = first;
        day = second;
        year = third;
        year_digits = third_digits;
    } else {
        day = first;
        month = second;
        year = third;
        year_digits = third_digits;
    }
    // Example: "15/01/24" under "dd/MM/yy" gives day 15, month 1, and year 24 with two digits,
    // which the window then places.
    year = apply_year_window(year, year_digits, settings.two_digit_year_century_window);
    // Out-of-range months and days, such as 31 April, make this empty.
    return try_encode_date(year, month, day);
}

// Which half of the day an am/pm text names, if one is next.
std::optional<bool> scan_am_pm(Scanner& scanner, const FormatSettings& settings)
{
    // Each candidate starts from the same position. The settings' texts come first, so they win
    // over the built-in AM/PM and Korean texts.
    const std::size_t start = scanner.position();
    for (const auto& [text, pm] : { std::pair<std::string_view, bool> { settings.time_am_string, false },
             { settings.time_pm_string, true }, { "AM", false }, { "PM", true }, { "오전", false },
             { "오후", true } }) {
        scanner.set_position(start);
        if (scanner.word(text))
            return pm;
    }
    scanner.set_position(start);
    return std::nullopt;
}

// The separators are passed apart from the settings so that the locale parser can force ':' and
// '.' while still using the settings' am and pm texts.
std::optional<double> scan_time(
    Scanner& scanner, char time_separator, char decimal_separator, const FormatSettings& settings)
{
    std::optional<bool> pm = scan_am_pm(scanner, settings);
    scanner.skip_blanks();
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int digits = 0;
    // At most two digits per field; a third digit makes number fail, so "123:00" is rejected.
    if (!scanner.number(hour, digits, 2))
        return std::nullopt;
    bool has_minutes = false;
    if (scanner.character(time_separator)) {
        scanner.skip_blanks();
        if (!scanner.number(minute, digits, 2))
            return std::nullopt;
        has_minutes = true;
        if (scanner.character(time_separator)) {
            scanner.skip_blanks();
            if (!scanner.number(second, digits, 2))
                return std::nullopt;
            if (scanner.character(decimal_separator)) {
                int fraction = 0;
                if (!scanner.number(fraction, digits, 3))
                    return std::nullopt;
                // The fraction is scaled to milliseconds by its digit count: ".5" gives 500, ".25"
                // gives 250, ".125" gives 125. A fourth digit fails.
                millisecond = digits == 1 ? fraction * 100 : digits == 2 ? fraction * 10 : fraction;
            }
        }
    }
    // An am/pm text before the time takes priority; one after it is looked for only if none came
    // first.
    if (!pm)
        pm = scan_am_pm(scanner, settings);
    // A bare hour such as "9" is not a time, but "9 PM" is.
    if (!has_minutes && !pm)
        return std::nullopt;
    if (pm) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // Converts to the 24-hour clock: 12 AM gives 0, 12 PM gives 12, 1 PM gives 13.
        hour = hour % 12 + (*pm ? 12 : 0);
    }
    return try_encode_time(hour, minute, second, millisecond);
}

// Korean and ISO date forms; the year always has four digits.
std::optional<double> scan_locale_date(Scanner& scanner)
{
    scanner.skip_blanks();
    const std::size_t start = scanner.position();
    int year = 0;
    int month = 0;
    int day = 0;
    int digits = 0;
    // Tries a compact yyyymmdd first: exactly eight digits with no ninth. 20240115 splits into
    // 2024, 1 and 15. Fewer digits fall through to the separated forms; more digits fail both
    // reads.
    if (scanner.number(year, digits, 8) && digits == 8) {
        return try_encode_date(year / 10000, year / 100 % 100, year % 100);
    }
    scanner.set_position(start);
    // Exactly four year digits; number fails on a fifth.
    if (!scanner.number(year, digits, 4) || digits != 4)
        return std::nullopt;
    const std::size_t after_year = scanner.position();
    // The Korean form, with its year, month and day markers after each number.
    if (scanner.word("년")) {
        if (!(scanner.skip_blanks(), scanner.number(month, digits, 2)) || !scanner.word("월"))
            return std::nullopt;
        if (!(scanner.skip_blanks(), scanner.number(day, digits, 2)) || !scanner.word("일"))
            return std::nullopt;
        return try_encode_date(year, month, day);
    }
    scanner.set_position(after_year);
    // The first separator found after the year joins both parts. Once one matches, any later
    // failure ends the parse instead of trying the next separator.
    for (const char separator : { '-', '/', '.' }) {
        scanner.set_position(after_year);
        if (!scanner.character(separator))
            continue;
        scanner.skip_blanks();
        if (!scanner.number(month, digits, 2) || !scanner.character(separator))
            return std::nullopt;
        scanner.skip_blanks();
        if (!scanner.number(day, digits, 2))
            return std::nullopt;
        if (separator == '.') {
            // "2024. 1. 15." ends with a dot, as Korean writes dates.
            const std::size_t before_dot = scanner.position();
            if (!scanner.character('.'))
                scanner.set_position(before_dot);
        }
        return try_encode_date(year, month, day);
    }
    return std::nullopt;
}

} // namespace

std::optional<double> try_str_to_date(std::string_view text)
{
    return try_str_to_date(text, format_settings());
}

// The date must be the whole text apart from surrounding blanks, so "2024-01-15x" gives empty.
std::optional<double> try_str_to_date(std::string_view text, const FormatSettings& settings)
{
    Scanner scanner(text);
    const auto date = scan_date(scanner, settings);
    if (!date || !scanner.at_end())
        return std::nullopt;
    return date;
}

std::optional<double> try_str_to_time(std::string_view text)
{
    return try_str_to_time(text, format_settings());
}

std::optional<double> try_str_to_time(std::string_view text, const FormatSettings& settings)
{
    Scanner scanner(text);
    const auto time = scan_time(scanner, settings.time_separator, settings.decimal_separator, settings);
    if (!time || !scanner.at_end())
        return std::nullopt;
    return time;
}

std::optional<double> try_str_to_date_time(std::string_view text)
{
    return try_str_to_date_time(text, format_settings());
}

// The time after the date is optional, and scan_time skips the blanks between them. Anything after
// the date that is not a complete time rejects the whole text.
std::optional<double> try_str_to_date_time(std::string_view text, const FormatSettings& settings)
{
    Scanner scanner(text);
    const auto date = scan_date(scanner, settings);
    if (!date)
        return std::nullopt;
    if (scanner.at_end())
        return date;
    const auto time = scan_time(scanner, settings.time_separator, settings.decimal_separator, settings);
    if (!time || !scanner.at_end())
        return std::nullopt;
    return combine_date_time(*date, *time);
}

// The message quotes the text exactly as given.
double str_to_date(std::string_view text)
{
    if (const auto date = try_str_to_date(text))
        return *date;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid date");
}

double str_to_date_time(std::string_view text)
{
    if (const auto date = try_str_to_date_time(text))
        return *date;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid date and time");
}

std::optional<double> try_parse_locale_date_time(std::string_view text)
{
    // Built once on the first call and shared by all later calls; only its am and pm texts are
    // used, through scan_time.
    static const FormatSettings locale = FormatSettings::korean();
    Scanner scanner(text);
    const std::size_t start = scanner.position();
    if (const auto date = scan_locale_date(scanner)) {
        if (scanner.at_end())
            return date;
        // An optional 'T', matched exactly, so both "2024-01-15T10:30" and "2024-01-15 10:30"
        // read.
        scanner.character('T');
        const auto time = scan_time(scanner, ':', '.', locale);
        // Once a date has been read, a bad remainder fails outright; the time-alone reading is
        // tried only when no date was found.
        if (!time || !scanner.at_end())
            return std::nullopt;
        return combine_date_time(*date, *time);
    }
    scanner.set_position(start);
    const auto time = scan_time(scanner, ':', '.', locale);
    if (!time || !scanner.at_end())
        return std::nullopt;
    return time;
}

std::optional<double> try_text_to_date_time(std::string_view text)
{
    return try_text_to_date_time(text, format_settings());
}

// The locale parser runs first, so ISO and yyyymmdd texts read the same whatever the short date
// format is. A plain number is kept only if it is a valid serial.
std::optional<double> try_text_to_date_time(std::string_view text, const FormatSettings& settings)
{
    if (const auto value = try_parse_locale_date_time(text))
        return value;
    if (const auto value = try_str_to_date_time(text, settings))
        return value;
    if (const auto value = try_str_to_float(text, settings); value && is_valid_date_serial(*value))
        return value;
    return std::nullopt;
}

} // namespace tavlo::base
