/*
 * Parses automation number text into a DecimalNumber and formats doubles as text.
 * parse_number_text trims spaces and sends "&H" and "&O" literals to parse_radix_literal. Other
 * text is rewritten into plain ASCII with sign, digits, fraction and exponent for
 * DecimalNumber::from_chars_text, and the whole trimmed text must be used. format_real writes
 * doubles in general notation with an upper-case exponent.
 */
#include "platform/com/number_text.h"

#include <charconv>
#include <cmath>

#include "platform/text/blanks.h"

namespace tavlo::com {

namespace {

bool is_digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int digit_in_radix(char16_t c, int radix)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    // A digit at or above the radix is rejected too, so '8' or 'F' fails in an octal literal.
    return value < radix ? value : -1;
}

bool parse_radix_literal(std::u16string_view text, NumberText* number)
{
    // text starts after '&'
    if (text.empty())
        return false;
    int radix = 0;
    if (text[0] == u'H' || text[0] == u'h')
        radix = 16;
    else if (text[0] == u'O' || text[0] == u'o')
        radix = 8;
    else
        return false;
    text.remove_prefix(1);
    if (text.empty())
        return false;
    std::uint64_t value = 0;
    for (char16_t c : text) {
        const int digit = digit_in_radix(c, radix);
        if (digit < 0)
            return false;
        // Checks before multiplying that value * radix + digit still fits in 64 bits, otherwise
        // the literal is rejected; for example, &H followed by seventeen F digits fails.
        if (value > (UINT64_MAX - static_cast<unsigned>(digit)) / static_cast<unsigned>(radix))
            return false;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
    }
    number->radix_literal = true;
    number->bits = value;
    // The decimal value is the unsigned bit pattern; radix_literal and bits keep the raw pattern,
    // which may fill a signed type.
    number->value = DecimalNumber::from_scaled(false, value, 0);
    return true;
}

} // namespace

std::u16string_view trim_text(std::u16string_view text)
{
    return text::trim(text, text_spaces);
}

bool parse_number_text(std::u16string_view text, NumberText* number)
{
    text = trim_text(text);
    if (text.empty())
        return false;
    if (text[0] == u'&') {
        *number = NumberText {};
        return parse_radix_literal(text.substr(1), number);
    }
    // Rewrite into plain "[-]digits[.digits][e[-]digits]" for the exact reader.
    std::string plain;
    std::size_t i = 0;
    if (text[i] == u'-' || text[i] == u'+')
        plain.push_back(static_cast<char>(text[i++]));
    bool any_digit = false;
    // Integer digits. A comma is skipped only between a digit and another digit, so "1,234" reads
    // as 1234, while ",1", "1," and "1,,2" are rejected.
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (is_digit(c)) {
            plain.push_back(static_cast<char>(c));
            any_digit = true;
        } else if (c == u',' && any_digit && i + 1 < text.size() && is_digit(text[i + 1])) {
            // A thousands separator only ever sits between digits of the integer part.
        } else {
            break;
        }
    }
    // Fraction digits count as digits too, so ".5" is accepted while "." alone fails the any_digit
    // check.
    if (i < text.size() && text[i] == u'.') {
        plain.push_back('.');
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            plain.push_back(static_cast<char>(text[i]));
            any_digit = true;
        }
    }
    if (!any_digit)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            plain.push_back(static_cast<char>(text[i++]));
        // An exponent marker needs at least one digit after its optional sign, so "1e" and "1e-"
        // are rejected.
        if (i == text.size() || !is_digit(text[i]))
            return false;
        for (; i < text.size() && is_digit(text[i]); ++i)
            plain.push_back(static_cast<char>(text[i]));
    }
    // Any leftover character, such as a second '.', makes the whole text invalid.
    if (i != text.size())
        return false;
    NumberText result;
    // number is written only after a successful read, so a failed read leaves the caller's value
    // as it was.
    if (!DecimalNumber::from_chars_text(plain, &result.value))
        return false;
    *number = std::move(result);
    return true;
}

std::string format_real(double value, int significant_digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0"; // never "-0"
    char buffer[64];
    auto result = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::general, significant_digits);
    // Rounded to so few digits, the largest doubles read above the largest
    // double; then the fewest digits that read back to the value itself.
    double read_back = 0;
    if (std::from_chars(buffer, result.ptr, read_back).ec != std::errc())
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    std::string text(buffer, result.ptr);
    // The exponent marker is made upper case, so 1e+20 becomes 1E+20.
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::u16string ascii_to_utf16(std::string_view text)
{
    // Each char is widened to one UTF-16 unit, which matches ASCII text unit for unit.
    return std::u16string(text.begin(), text.end());
}

} // namespace tavlo::com
