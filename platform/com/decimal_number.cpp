/*
 * Implements the exact decimal as a sign, a string of significant digits and a power-of-ten
 * exponent. A value can be built from a scaled 128-bit integer, from std::to_chars text, or from a
 * binary float through its shortest round-trip text. Each of these ends in normalize, so the
 * digits carry no leading or trailing zeros, and comparison and rounding rely on that. Binary
 * conversion goes back through std::from_chars text. round_scaled produces scaled 128-bit
 * magnitudes, rounding half to even.
 */
#include "platform/com/decimal_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavlo::com {

namespace {

constexpr int max_digits = 38; // 10^38 - 1 still fits 128 bits

std::string digits_of(uint128 value)
{
    std::string text;
    while (value) {
        // Digits come out least significant first and are then reversed; zero gives an empty
        // string, which is the form of zero.
        text.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return std::string(text.rbegin(), text.rend());
}

// Position of the most significant digit: 10^(position-1) <= |value| < 10^position.
long long magnitude_position(const DecimalNumber& number)
{
    // Example: digits "125" with exponent -1 (12.5) give position 2.
    return static_cast<long long>(number.digits.size()) + number.exponent;
}

template <typename Real> DecimalNumber shortest_decimal(Real value)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back to the same value; 64 bytes
    // hold any double or float.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    DecimalNumber number;
    DecimalNumber::from_chars_text(
        std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), &number);
    return number;
}

template <typename Real> bool to_binary(const DecimalNumber& number, Real* value)
{
    if (number.is_zero()) {
        *value = 0;
        return true;
    }
    std::string text = number.negative ? "-" : "";
    text += number.digits;
    text += 'e';
    text += std::to_string(number.exponent);
    Real result = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars reports both overflow and underflow this way. For example, 1e-400 has position
    // -399 and becomes a signed zero, while 1e400 gives false.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Decide by the decimal magnitude whether it was too large or too small.
        if (magnitude_position(number) > 0)
            return false;
        *value = number.negative ? -Real(0) : Real(0);
        return true;
    }
    if (parsed.ec != std::errc() || !std::isfinite(result))
        return false;
    *value = result;
    return true;
}

} // namespace

void DecimalNumber::normalize()
{
    // Digits that are all zeros collapse to the single form of zero, with the sign cleared, so -0
    // compares equal to 0.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        exponent = 0;
        negative = false;
        return;
    }
    std::size_t last = digits.find_last_not_of('0');
    // Each trailing zero dropped raises the exponent by one: "12500" with exponent 0 becomes "125"
    // with exponent 2.
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(first, last - first + 1);
}

DecimalNumber DecimalNumber::from_scaled(bool negative, uint128 magnitude, int scale)
{
    DecimalNumber number;
    number.negative = negative;
    number.digits = digits_of(magnitude);
    // Example: magnitude 12345 at scale 2 is 123.45, that is digits "12345" with exponent -2.
    number.exponent = -scale;
    number.normalize();
    return number;
}

bool DecimalNumber::from_chars_text(std::string_view text, DecimalNumber* number)
{
    DecimalNumber result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        result.negative = text[i++] == '-';
    bool any_digit = false;
    long long fraction_digits = 0;
    bool in_fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            result.digits.push_back(c);
            any_digit = true;
            // Integer and fraction digits go into one string, and each fraction digit lowers the
            // exponent: "12.5" gives "125" with exponent -1.
            if (in_fraction)
                ++fraction_digits;
        } else if (c == '.' && !in_fraction) {
            in_fraction = true;
        } else {
            break;
        }
    }
    if (!any_digit)
        return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative_exponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative_exponent = text[i++] == '-';
        // An exponent marker with no digits after it, as in "1e" or "1e-", is rejected.
        if (i == text.size())
            return false;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            // Saturate: anything this far out overflows or vanishes anyway.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative_exponent)
            exponent = -exponent;
    }
    // Any character left after the number rejects the whole text.
    if (i != text.size())
        return false;
    result.exponent = exponent - fraction_digits;
    result.normalize();
    *number = std::move(result);
    return true;
}

DecimalNumber DecimalNumber::from_double(double value)
{
    return shortest_decimal(value);
}

DecimalNumber DecimalNumber::from_float(float value)
{
    return shortest_decimal(value);
}

bool DecimalNumber::round_scaled(int scale, uint128* magnitude) const
{
    if (is_zero()) {
        *magnitude = 0;
        return true;
    }
    // shift is how many places the digits move left once scaled: 12.5 ("125", exponent -1) at
    // scale 4 gives shift 3 and magnitude 125000.
    const long long shift = exponent + scale;
    const long long count = static_cast<long long>(digits.size());
    if (shift >= 0) {
        // The 38-digit limit is checked before multiplying, so the 128-bit value never overflows.
        if (count + shift > max_digits)
            return false;
        uint128 result = 0;
        for (char c : digits)
            result = result * 10 + static_cast<unsigned>(c - '0');
        for (long long i = 0; i < shift; ++i)
            result *= 10;
        *magnitude = result;
        return true;
    }
    // When shift is negative, keep is the number of digits kept. It is zero or below when every
    // digit falls under the rounding place: 0.0012 at scale 2 gives keep 0, first dropped '1', and
    // rounds to 0. When keep is below zero, the value is treated as rounding down.
    const long long keep = count + shift;
    if (keep > max_digits)
        return false;
    uint128 result = 0;
    for (long long i = 0; i < keep; ++i)
        result = result * 10 + static_cast<unsigned>(digits[static_cast<std::size_t>(i)] - '0');
    // Digits carry no trailing zeros, so anything after the first dropped digit is non-zero.
    const char first_dropped = keep >= 0 ? digits[static_cast<std::size_t>(keep)] : '0';
    const bool more_after = keep >= 0 ? keep + 1 < count : true;
    bool round_up = false;
    // Half to even: 2.5 at scale 0 keeps 2, drops a lone '5' and stays 2 because 2 is even; 3.5
    // rounds to 4.
    if (first_dropped > '5' || (first_dropped == '5' && more_after))
        round_up = true;
    else if (first_dropped == '5')
        round_up = (result & 1) != 0;
    *magnitude = result + (round_up ? 1 : 0);
    return true;
}

bool DecimalNumber::to_double(double* value) const
{
    return to_binary(*this, value);
}

bool DecimalNumber::to_float(float* value) const
{
    return to_binary(*this, value);
}

std::string DecimalNumber::to_text() const
{
    if (is_zero())
        return "0";
    std::string text = negative ? "-" : "";
    // A non-negative exponent means an integer, printed as the digits followed by that many zeros.
    if (exponent >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent), '0');
        return text;
    }
    const long long integer_digits = magnitude_position(*this);
    // Example: digits "5" with exponent -3 have position -2, which prints "0.005".
    if (integer_digits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integer_digits), '0');
        text += digits;
    } else {
        // Example: "12345" with exponent -2 has position 3, which prints "123.45".
        text.append(digits, 0, static_cast<std::size_t>(integer_digits));
        text += '.';
        text.append(digits, static_cast<std::size_t>(integer_digits), std::string::npos);
    }
    return text;
}

int DecimalNumber::compare(const DecimalNumber& a, const DecimalNumber& b)
{
    const int sign_a = a.is_zero() ? 0 : (a.negative ? -1 : 1);
    const int sign_b = b.is_zero() ? 0 : (b.negative ? -1 : 1);
    if (sign_a != sign_b)
        return sign_a < sign_b ? -1 : 1;
    if (sign_a == 0)
        return 0;
    // With the same sign, the position of the leading digit decides first, then the digit strings
    // compare as text. This holds because the digits are normalised: "12" and "125" at the same
    // position order as 1.2 < 1.25.
    int magnitude_order = 0;
    const long long position_a = magnitude_position(a);
    const long long position_b = magnitude_position(b);
    if (position_a != position_b)
        magnitude_order = position_a < position_b ? -1 : 1;
    else
        magnitude_order = a.digits.compare(b.digits) < 0 ? -1 : (a.digits == b.digits ? 0 : 1);
    // For negative values, the larger magnitude is the smaller number.
    return sign_a < 0 ? -magnitude_order : magnitude_order;
}

} // namespace tavlo::com
