/*
 * Formats and parses numbers the way the classic formatting routines do. A double is first turned
 * into a Decimal (a digit string and a decimal exponent) through std::to_chars in scientific form.
 * It is then rounded half away from zero on those digits and laid out by general_form,
 * exponent_form, fixed_digits, or the format-string path (split_sections, scan_section,
 * round_for_section, apply_section). Parsing rewrites the text into a form std::from_chars reads.
 * Every overload without a FormatSettings argument uses the process's current settings.
 */
#include "platform/base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::base {

namespace {

// Values are taken to 15 significant digits. E.g. 0.1 + 0.2 becomes digits "3" with exponent 0 and
// prints as "0.3".
constexpr int reliable_digits = 15;
// Beyond this many integer digits a format's fixed layout makes no sense and
// the general form is used instead, as the classic formatter does.
constexpr int largest_fixed_exponent = 18;

// value = 0.d1d2d3... × 10^exponent. `digits` has no trailing zeros; empty
// digits mean zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool is_zero() const { return digits.empty(); }

    // The digit at a decimal place: 0 is the units, -1 the tenths.
    char digit_at(int place) const
    {
        // E.g. digits "125" with exponent 2 (12.5): place 1 gives '1', place 0 gives '2', place -1
        // gives '5', and places 2 or -2 give '0'.
        const int index = exponent - 1 - place;
        if (index < 0 || index >= static_cast<int>(digits.size()))
            return '0';
        return digits[static_cast<std::size_t>(index)];
    }

    void strip_trailing_zeros()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        // A value with no digits left is zero, and its exponent is reset to 0.
        if (digits.empty())
            exponent = 0;
    }

    // Keeps the first `keep` digits, rounding half away from zero.
    void round_to(int keep)
    {
        if (keep >= static_cast<int>(digits.size()))
            return;
        // A negative keep lies wholly beyond the digits, so the value becomes zero. E.g. 0.0006
        // kept to 2 decimals gives keep -1.
        if (keep < 0) {
            digits.clear();
            exponent = 0;
            return;
        }
        // Only the first dropped digit decides. E.g. "1249" kept to 2 gives "12", and "125" kept
        // to 2 gives "13".
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Trailing nines carry. E.g. "1995" kept to 3 gives "2" at the same exponent (2000),
            // and "9995" gives "1" with the exponent one higher (10000).
            while (!digits.empty() && digits.back() == '9')
                digits.pop_back();
            // E.g. 0.006 kept to 2 decimals: keep is 0, every digit is dropped and rounded up, so
            // the result is "1" with exponent -1, which is 0.01.
            if (digits.empty()) {
                digits = "1";
                ++exponent;
            } else {
                ++digits.back();
            }
        }
        strip_trailing_zeros();
    }
};

// The digits of a scientific text of to_chars ("1.25e+03").
Decimal scientific_decimal(bool negative, const char* buffer, const char* end)
{
    Decimal decimal;
    decimal.negative = negative;
    const char* at = buffer;
    for (; at < end && *at != 'e'; ++at)
        if (*at >= '0' && *at <= '9')
            decimal.digits.push_back(*at);
    int exponent = 0;
    // from_chars accepts a '-' but not a '+', so a '+' is stepped over here.
    if (at < end)
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);
    // to_chars writes d.ddd×10^e, while a Decimal means 0.dddd×10^exponent, hence the +1. E.g.
    // "1.25e+03" gives digits "125" and exponent 4.
    decimal.exponent = exponent + 1;
    decimal.strip_trailing_zeros();
    return decimal;
}

Decimal to_decimal(double value, int precision)
{
    Decimal decimal;
    decimal.negative = std::signbit(value);
    // Zero and non-finite values give the empty digits of zero; every caller handles non-finite
    // values before this.
    if (value == 0 || !std::isfinite(value))
        return decimal;
    char buffer[64];
    // precision - 1 digits after the point give precision significant digits.
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision - 1);
    return scientific_decimal(decimal.negative, buffer, result.ptr);
}

// The fewest digits that read back to the value itself (at most 17).
Decimal to_shortest_decimal(double value)
{
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back to the same double.
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return scientific_decimal(std::signbit(value), buffer, result.ptr);
}

// Whether the digits read back as a finite double. Rounded to 15 digits,
// the largest doubles (up to 1.79769313486232E308) read above the largest
// double, and a text of them could not be read again.
bool reads_back(const Decimal& decimal)
{
    // Exponents up to 308 mean values below 1e308, well under the largest double. Only exponent
    // 309 needs a trial parse, and there from_chars reports an overflow as an error.
    constexpr int largest_double_exponent = std::numeric_limits<double>::max_exponent10 + 1;
    if (decimal.exponent < largest_double_exponent)
        return true;
    const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
    double parsed = 0;
    return std::from_chars(text.data(), text.data() + text.size(), parsed).ec == std::errc();
}

std::string special_value_text(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

void append_padded(std::string& out, unsigned value, int min_digits)
{
    // E.g. 7 with a minimum of 3 gives "007"; longer numbers are never cut.
    const std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < min_digits)
        out.append(static_cast<std::size_t>(min_digits) - text.size(), '0');
    out += text;
}

// Integer digits, grouped by thousands when a separator is given.
void append_integer_part(std::string& out, const Decimal& decimal, char thousand_separator)
{
    // Values below 1 show a single '0' before the point.
    if (decimal.exponent <= 0) {
        out.push_back('0');
        return;
    }
    for (int place = decimal.exponent - 1; place >= 0; --place) {
        out.push_back(decimal.digit_at(place));
        // E.g. 1234567 with ',' gives "1,234,567": separators follow places 6 and 3.
        if (thousand_separator != 0 && place > 0 && place % 3 == 0)
            out.push_back(thousand_separator);
    }
}

std::string general_form(Decimal decimal, int precision, int exponent_digits, const FormatSettings& settings)
{
    decimal.round_to(precision);
    if (decimal.is_zero())
        return "0";
    std::string out;
    if (decimal.negative)
        out.push_back('-');
    if (decimal.exponent > precision || decimal.exponent < -4) {
        out.push_back(decimal.digits[0]);
        if (decimal.digits.size() > 1) {
            out.push_back(settings.decimal_separator);
            out.append(decimal.digits, 1);
        }
        const int exponent = decimal.exponent - 1;
        out.push_back('E');
        if (exponent < 0)
            out.push_back('-');
        append_padded(out, static_cast<unsigned>(std::abs(exponent)), exponent_digits);
        return out;
    }
    append_integer_part(out, decimal, 0);
    // E.g. digits "125" with exponent 2 leave one fraction digit, giving "12.5".
    const int fraction_digits = static_cast<int>(decimal.digits.size()) - decimal.exponent;
    if (fraction_digits > 0) {
        out.push_back(settings.decimal_separator);
        for (int place = -1; place >= -fraction_digits; --place)
            out.push_back(decimal.digit_at(place));
    }
    return out;
}

// The mantissa always has precision digits, padded with zeros, and the exponent always has a sign.
// E.g. 1234.5 at precision 3 with 2 exponent digits gives "1.23E+03", and zero gives "0.00E+00".
std::string exponent_form(Decimal decimal, int precision, int exponent_digits, const FormatSettings& settings)
{
    decimal.round_to(precision);
    std::string out;
    if (decimal.negative && !decimal.is_zero())
        out.push_back('-');
    const int exponent = decimal.is_zero() ? 0 : decimal.exponent - 1;
    // An exponent of 1 puts the first digit in the units place, so digit_at reads the mantissa
    // digits in order.
    decimal.exponent = 1;
    out.push_back(decimal.digit_at(0));
    if (precision > 1) {
        out.push_back(settings.decimal_separator);
        for (int place = -1; place > -precision; --place)
            out.push_back(decimal.digit_at(place));
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    append_padded(out, static_cast<unsigned>(std::abs(exponent)), exponent_digits);
    return out;
}

// The unsigned fixed-point text of a value rounded to `decimals` places.
std::string fixed_digits(
    Decimal& decimal, int decimals, char thousand_separator, const FormatSettings& settings)
{
    // The digits kept are the integer digits plus the decimals. E.g. 2.345 (exponent 1) with 2
    // decimals keeps 3 digits and gives "2.35".
    decimal.round_to(decimal.exponent + decimals);
    std::string out;
    append_integer_part(out, decimal, thousand_separator);
    if (decimals > 0) {
        out.push_back(settings.decimal_separator);
        for (int place = -1; place >= -decimals; --place)
            out.push_back(decimal.digit_at(place));
    }
    return out;
}

// Positive layouts 1 to 3 and negative layouts 0 to 15 follow the numbering in FormatSettings.
// Other values fall back to the symbol before the amount, and for negatives to '-' then the
// symbol. E.g. with english() settings, -1.5 at 2 digits gives "($1.50)".
std::string currency_layout(const std::string& amount, bool negative, const FormatSettings& settings)
{
    const std::string& symbol = settings.currency_string;
    if (!negative) {
        switch (settings.currency_format) {
        case 1:
            return amount + symbol;
        case 2:
            return symbol + " " + amount;
        case 3:
            return amount + " " + symbol;
        default:
            return symbol + amount;
        }
    }
    switch (settings.negative_currency_format) {
    case 0:
        return "(" + symbol + amount + ")";
    case 2:
        return symbol + "-" + amount;
    case 3:
        return symbol + amount + "-";
    case 4:
        return "(" + amount + symbol + ")";
    case 5:
        return "-" + amount + symbol;
    case 6:
        return amount + "-" + symbol;
    case 7:
        return amount + symbol + "-";
    case 8:
        return "-" + amount + " " + symbol;
    case 9:
        return "-" + symbol + " " + amount;
    case 10:
        return amount + " " + symbol + "-";
    case 11:
        return symbol + " " + amount + "-";
    case 12:
        return symbol + " -" + amount;
    case 13:
        return amount + "- " + symbol;
    case 14:
        return "(" + symbol + " " + amount + ")";
    case 15:
        return "(" + amount + " " + symbol + ")";
    default:
        return "-" + symbol + amount;
    }
}

// What a section of a number format asks for, found in one scan.
struct SectionLayout {
    int integer_places = 0;
    int fraction_places = 0;
    bool fraction_has_zero = false;
    bool thousands = false;
    bool scientific = false;
    // False for a section of literals only, such as "\"none\""; format_float then does not swap a
    // value that rounds to zero for the zero section.
    bool has_digits() const { return integer_places + fraction_places > 0 || scientific; }
};

bool is_quote(char c)
{
    return c == '"' || c == '\'';
}

// Index just past a quoted literal that starts at `at`.
std::size_t skip_quoted(std::string_view text, std::size_t at)
{
    // An unclosed quote runs to the end of the text.
    const std::size_t close = text.find(text[at], at + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
}

bool is_exponent_at(std::string_view text, std::size_t at)
{
    // 'E' counts as an exponent only when a sign follows it; a bare 'E' is a literal.
    return (text[at] == 'E' || text[at] == 'e') && at + 1 < text.size()
        && (text[at + 1] == '+' || text[at + 1] == '-');
}

// Splits at no more than two unquoted ';' into the positive, negative and zero sections. E.g.
// "0.00;(0.00);\"-\"" gives three sections and "#,##0" one.
std::vector<std::string_view> split_sections(std::string_view format)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < format.size() && sections.size() < 2) {
        if (is_quote(format[at])) {
            at = skip_quoted(format, at);
        } else if (format[at] == ';') {
            sections.push_back(format.substr(start, at - start));
            start = ++at;
        } else {
            ++at;
        }
    }
    std::size_t end = format.size();
    // A third ';' ends the zero section; the rest is ignored.
    for (std::size_t scan = start; scan < format.size();) {
        if (is_quote(format[scan])) {
            scan = skip_quoted(format, scan);
        } else if (format[scan] == ';') {
            end = scan;
            break;
        } else {
            ++scan;
        }
    }
    sections.push_back(format.substr(start, end - start));
    return sections;
}

SectionLayout scan_section(std::string_view section)
{
    SectionLayout layout;
    bool seen_point = false;
    // Counts the placeholders before and after the first '.' and notes any ',' and any exponent.
    // E.g. "#,##0.0#" gives 4 integer places, 2 fraction places, a fraction zero, and thousands.
    for (std::size_t at = 0; at < section.size();) {
        const char c = section[at];
        if (is_quote(c)) {
            at = skip_quoted(section, at);
            continue;
        }
        // Placeholders after the exponent belong to it and are not counted as digit places.
        if (layout.scientific) {
            ++at;
            continue;
        }
        if (c == '0' || c == '#') {
            if (seen_point) {
                ++layout.fraction_places;
                layout.fraction_has_zero |= c == '0';
            } else {
                ++layout.integer_places;
            }
        } else if (c == '.') {
            seen_point = true;
        } else if (c == ',') {
            layout.thousands = true;
        } else if (is_exponent_at(section, at)) {
            layout.scientific = true;
        }
        ++at;
    }
    return layout;
}

// Walks the section once, copying literals and replacing each placeholder with the digit at its
// place. The first integer placeholder also emits the integer digits the format has no room for.
// E.g. 12345 with "#0" gives "12345", and with "#,##0" and ',' it gives "12,345".
std::string apply_section(std::string_view section, const SectionLayout& layout, Decimal decimal,
    int shown_exponent, bool minus, const FormatSettings& settings)
{
    std::string out;
    if (minus)
        out.push_back('-');
    const char separator = layout.thousands ? settings.thousand_separator : 0;
    const int integer_digits = std::max(decimal.exponent, 0);
    const int significant_fraction = std::max(0, static_cast<int>(decimal.digits.size()) - decimal.exponent);
    // The point appears only when some fraction digit will follow it. E.g. 5 with "0.##" gives
    // "5", but with "0.0#" it gives "5.0".
    const bool show_point
        = layout.fraction_places > 0 && (significant_fraction > 0 || layout.fraction_has_zero);
    bool integer_done = false;
    auto emit_extra_integer_digits = [&](int first_place) {
        for (int place = integer_digits - 1; place >= first_place; --place) {
            out.push_back(decimal.digit_at(place));
            if (separator != 0 && place > 0 && place % 3 == 0)
                out.push_back(separator);
        }
        integer_done = true;
    };
    int integer_index = 0;
    int fraction_index = 0;
    bool seen_point = false;
    bool exponent_done = false;
    for (std::size_t at = 0; at < section.size();) {
        const char c = section[at];
        if (is_quote(c)) {
            const std::size_t end = skip_quoted(section, at);
            const std::size_t close = end > at + 1 && section[end - 1] == c ? end - 1 : end;
            out.append(section.substr(at + 1, close - at - 1));
            at = end;
            continue;
        }
        if ((c == '0' || c == '#') && !exponent_done) {
            if (!seen_point) {
                const int place = layout.integer_places - 1 - integer_index;
                if (integer_index == 0)
                    emit_extra_integer_digits(layout.integer_places);
                bool emitted = true;
                // Integer places beyond the value's digits print a '0' for a "0" placeholder and
                // nothing for a "#". E.g. 5 with "000" gives "005", and 0.5 with "#.0" gives ".5".
                if (place < integer_digits)
                    out.push_back(decimal.digit_at(place));
                else if (c == '0')
                    out.push_back('0');
                else
                    emitted = false;
                if (emitted && separator != 0 && place > 0 && place % 3 == 0)
                    out.push_back(separator);
                ++integer_index;
            } else {
                const int position = ++fraction_index;
                if (position <= significant_fraction)
                    out.push_back(decimal.digit_at(-position));
                else if (c == '0')
                    out.push_back('0');
            }
            ++at;
            continue;
        }
        if (c == '.' && !exponent_done) {
            if (!seen_point) {
                seen_point = true;
                // With no integer placeholders at all, as in ".00", the integer digits go before
                // the point so they are not lost. E.g. 12.5 gives "12.50".
                if (!integer_done && layout.integer_places == 0)
                    emit_extra_integer_digits(0);
                if (show_point)
                    out.push_back(settings.decimal_separator);
            }
            ++at;
            continue;
        }
        if (c == ',' && !exponent_done) {
            ++at;
            continue;
        }
        if (!exponent_done && layout.scientific && is_exponent_at(section, at)) {
            out.push_back(c);
            const char sign = section[at + 1];
            // A "-" in the format shows only a negative exponent's sign, while a "+" shows both
            // signs.
            if (shown_exponent < 0)
                out.push_back('-');
            else if (sign == '+')
                out.push_back('+');
            at += 2;
            int min_digits = 0;
            // Up to four '0's after the sign set the exponent's minimum number of digits.
            while (at < section.size() && section[at] == '0' && min_digits < 4) {
                ++min_digits;
                ++at;
            }
            append_padded(out, static_cast<unsigned>(std::abs(shown_exponent)), min_digits);
            exponent_done = true;
            continue;
        }
        // Anything else is copied as it stands, including ',' and '.' after the exponent.
        out.push_back(c);
        ++at;
    }
    return out;
}

// Rounds as the section asks and returns the exponent to show (scientific).
int round_for_section(Decimal& decimal, const SectionLayout& layout)
{
    // A fixed layout rounds to the section's fraction places. A scientific layout keeps as many
    // significant digits as it has placeholders (at least one) and moves the point behind the
    // integer placeholders. E.g. 1234.5 with "0.00E+00" keeps "123", shows exponent 4 - 1 = 3, and
    // gives "1.23E+03".
    if (!layout.scientific) {
        decimal.round_to(decimal.exponent + layout.fraction_places);
        return 0;
    }
    if (decimal.is_zero())
        return 0;
    decimal.round_to(std::max(layout.integer_places + layout.fraction_places, 1));
    const int shown = decimal.exponent - layout.integer_places;
    decimal.exponent = layout.integer_places;
    return shown;
}

// Accepts leading blanks, one sign, and '$' or "0x" for hex; after that, only digits of the base
// may follow, up to the end. With wrap_32bit_hex, hex values up to FFFFFFFF read as 32-bit two's
// complement, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1.
std::optional<std::int64_t> parse_integer(std::string_view text, bool wrap_32bit_hex)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at >= text.size())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    // Parsing into an unsigned type refuses a second sign, so "--1" and "-+1" fail.
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), magnitude, base);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    if (base == 16 && wrap_32bit_hex && magnitude <= 0xFFFFFFFFu) {
        const auto value
            = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude)));
        return negative ? -value : value;
    }
    if (negative) {
        // The negative range reaches one further: "-9223372036854775808" gives the minimum int64
        // through unsigned negation.
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
            return std::nullopt;
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

} // namespace

std::string format_float(std::string_view format, double value)
{
    return format_float(format, value, format_settings());
}

// Non-finite values give NAN or INF text, and an empty format gives the general text. Otherwise
// the value is taken to 15 digits and laid out by the section for its sign, or by the zero section
// when it is zero or rounds to zero.
std::string format_float(std::string_view format, double value, const FormatSettings& settings)
{
    if (!std::isfinite(value))
        return special_value_text(value);
    if (format.empty())
        return float_to_str(value, settings);
    const std::vector<std::string_view> sections = split_sections(format);
    const Decimal decimal = to_decimal(value, reliable_digits);
    // An absent or empty negative or zero section falls back to the first. E.g. with
    // "0.0;;\"zero\"", -1 uses "0.0" and gets an automatic minus, giving "-1.0". With
    // "0.00;(0.00)", -1 gives "(1.00)" with no minus.
    auto section_for = [&](std::size_t index) -> std::pair<std::string_view, bool> {
        // The second value tells whether the first section stands in.
        if (index < sections.size() && !sections[index].empty())
            return { sections[index], index == 0 };
        return { sections[0], true };
    };
    auto format_zero = [&]() {
        const auto [section, first] = section_for(2);
        // Reached only when the first section is empty too, as in the format ";".
        if (section.empty())
            return std::string("0");
        const SectionLayout layout = scan_section(section);
        Decimal zero;
        return apply_section(section, layout, zero, 0, false, settings);
    };
    if (decimal.is_zero())
        return format_zero();
    const auto [section, first] = section_for(decimal.negative ? 1 : 0);
    // An empty first section, as in ";x", falls back to the general text for a positive value.
    if (section.empty())
        return float_to_str(value, settings);
    const SectionLayout layout = scan_section(section);
    // E.g. 1e20 with "0.00" has exponent 21 and gives the general "1E20".
    if (!layout.scientific && decimal.exponent > largest_fixed_exponent)
        return float_to_str(value, settings);
    Decimal rounded = decimal;
    const int shown_exponent = round_for_section(rounded, layout);
    if (rounded.is_zero() && layout.has_digits())
        return format_zero();
    return apply_section(section, layout, rounded, shown_exponent, decimal.negative && first, settings);
}

std::string float_to_str(double value)
{
    return float_to_str(value, format_settings());
}

std::string float_to_str(double value, const FormatSettings& settings)
{
    if (!std::isfinite(value))
        return special_value_text(value);
    const Decimal decimal = to_decimal(value, reliable_digits);
    // If the 15-digit rounding would overflow the double range, the shortest round-trip digits (up
    // to 17) are used instead.
    if (!reads_back(decimal))
        return general_form(
            to_shortest_decimal(value), std::numeric_limits<double>::max_digits10, 0, settings);
    // E.g. 1/3 gives "0.333333333333333", 1e14 gives "100000000000000", and 1e15 gives "1E15".
    return general_form(decimal, reliable_digits, 0, settings);
}

std::string float_to_str_f(double value, FloatFormat format, int precision, int digits)
{
    return float_to_str_f(value, format, precision, digits, format_settings());
}

std::string float_to_str_f(
    double value, FloatFormat format, int precision, int digits, const FormatSettings& settings)
{
    if (!std::isfinite(value))
        return special_value_text(value);
    // Held to 1 to 15 digits, which is all to_decimal keeps.
    precision = std::clamp(precision, 1, reliable_digits);
    Decimal decimal = to_decimal(value, reliable_digits);
    switch (format) {
    case FloatFormat::general:
        // For general and exponent, digits is the exponent's minimum width (0 to 4); for the fixed
        // forms below, it is the number of decimals (0 to 18).
        return general_form(decimal, precision, std::clamp(digits, 0, 4), settings);
    case FloatFormat::exponent:
        return exponent_form(decimal, precision, std::clamp(digits, 0, 4), settings);
    case FloatFormat::fixed:
    case FloatFormat::number:
    case FloatFormat::currency:
        break;
    }
    digits = std::clamp(digits, 0, largest_fixed_exponent);
    // Rounds to precision first and then to the decimals. E.g. 1.23456 at precision 3 with 4
    // digits gives "1.2300".
    decimal.round_to(precision);
    // Fixed and number switch to exponent form when the integer part needs more digits than
    // precision, and currency never does. E.g. 123456 at precision 4 gives "1.235E+5".
    if (format != FloatFormat::currency && decimal.exponent > precision)
        return exponent_form(decimal, precision, 0, settings);
    const char separator = format == FloatFormat::fixed ? 0 : settings.thousand_separator;
    const std::string amount = fixed_digits(decimal, digits, separator, settings);
    // A value that rounds to zero drops its sign. E.g. -0.001 with 2 digits gives "0.00".
    const bool negative = decimal.negative && !decimal.is_zero();
    if (format == FloatFormat::currency)
        return currency_layout(amount, negative, settings);
    return negative ? "-" + amount : amount;
}

std::optional<double> try_str_to_float(std::string_view text)
{
    return try_str_to_float(text, format_settings());
}

std::optional<double> try_str_to_float(std::string_view text, const FormatSettings& settings)
{
    // Takes trimmed text with one sign, digits with at most one separator, and an optional
    // exponent. E.g. with ',' as the separator, "-1,5e3" is rewritten as "1.5e3" and gives -1500.
    // Thousand separators, INF and NAN fail.
    text = text::trim_spaces_and_tabs(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rewritten with '.' so that from_chars, which ignores the C locale,
    // reads it; anything but digits, one separator and an exponent fails.
    std::string plain;
    plain.reserve(text.size());
    bool seen_point = false;
    bool seen_digit = false;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            seen_digit = true;
        } else if (c == settings.decimal_separator && !seen_point) {
            plain.push_back('.');
            seen_point = true;
        } else {
            break;
        }
    }
    if (!seen_digit)
        return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E')
            return std::nullopt;
        plain.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            plain.push_back(text[at++]);
        const std::size_t exponent_start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            plain.push_back(text[at++]);
        // An exponent needs digits and must end the text, so "1e" and "1e5x" fail.
        if (at == exponent_start || at != text.size())
            return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A value beyond the double range, such as "1e999", fails here.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double str_to_float(std::string_view text)
{
    return str_to_float(text, format_settings());
}

double str_to_float(std::string_view text, const FormatSettings& settings)
{
    if (const auto value = try_str_to_float(text, settings))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value");
}

std::string int_to_str(std::int64_t value)
{
    return std::to_string(value);
}

std::string int_to_hex(std::int64_t value, int digits)
{
    char buffer[32];
    // Negative values print as their 64-bit two's complement, e.g. -1 gives "FFFFFFFFFFFFFFFF".
    // digits pads with zeros up to 16 places and never cuts the text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
    std::string text(buffer, result.ptr);
    text = text::upper_ascii(text);
    digits = std::clamp(digits, 0, 16);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::optional<std::int32_t> try_str_to_int(std::string_view text)
{
    // Hex wraps to 32 bits here, so "$FFFFFFFF" is -1, while a decimal text outside the int32
    // range fails.
    const auto value = parse_integer(text, true);
    if (!value || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> try_str_to_int64(std::string_view text)
{
    // No 32-bit wrap here, so "$FFFFFFFF" is 4294967295.
    return parse_integer(text, false);
}

std::int32_t str_to_int(std::string_view text)
{
    if (const auto value = try_str_to_int(text))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
}

std::int64_t str_to_int64(std::string_view text)
{
    if (const auto value = try_str_to_int64(text))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace tavlo::base
