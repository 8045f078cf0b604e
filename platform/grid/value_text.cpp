/*
 * Reads and writes the text forms of values. Every numeric parser runs scan_decimal, which trims
 * blanks and honours the locale's decimal and thousands separators. It builds an exact decimal: up
 * to 38 significant digits in a 128-bit mantissa, with a sticky flag for nonzero digits dropped
 * beyond that. Integer and currency parsing then scale that decimal and round it half to even.
 * Float parsing instead feeds the plain ASCII form that scan_decimal wrote to std::from_chars.
 */
#include "platform/grid/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/base/date_format.h"
#include "platform/base/date_parse.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

namespace {

using u128 = unsigned __int128;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// mantissa * 10^exponent, with the digits that did not fit remembered as
// "sticky" so that rounding a dropped tail still rounds correctly.
struct Decimal {
    bool negative = false;
    u128 mantissa = 0;
    int exponent = 0;
    bool sticky = false;
};

constexpr u128 pow10_u128(int n)
{
    u128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// Digits are appended only while the mantissa is below 10^37, so it always stays below 10^38 and
// well under 2^128.
constexpr u128 k_mantissa_limit = pow10_u128(37);

// Collects the plain ASCII form of a number in a buffer the caller sized.
struct PlainWriter {
    char* data;
    std::size_t size = 0;
    void push_back(char c) { data[size++] = c; }
};

// The number syntax shared by every numeric parser; also writes the plain
// ASCII form ("-1234.5e3") that from_chars reads.
bool scan_decimal(std::string_view text, Decimal& out, PlainWriter* plain)
{
    const base::FormatSettings& settings = base::format_settings();
    const char decimal_separator = settings.decimal_separator;
    const char thousands_separator = settings.thousand_separator;
    text = text::trim_blanks(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        if (plain && out.negative)
            plain->push_back('-');
        ++i;
    }
    bool any_digit = false;
    bool in_fraction = false;
    auto take_digit = [&](char c) {
        any_digit = true;
        if (plain)
            plain->push_back(c);
        int d = c - '0';
        // Once the mantissa is full, integer-part digits raise the exponent and fraction digits
        // are dropped, and any dropped nonzero digit sets sticky. For example, forty 1s followed
        // by ".5" keep 38 ones, with exponent 2 and sticky set.
        if (out.mantissa < k_mantissa_limit) {
            out.mantissa = out.mantissa * 10 + u128(d);
            if (in_fraction)
                --out.exponent;
        } else {
            if (!in_fraction)
                ++out.exponent;
            if (d != 0)
                out.sticky = true;
        }
    };
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (is_digit(c)) {
            take_digit(c);
        } else if (c == thousands_separator && c != decimal_separator && !in_fraction && any_digit
            && i + 1 < text.size() && is_digit(text[i + 1])) {
            continue;
        } else if (c == decimal_separator && !in_fraction) {
            in_fraction = true;
            if (plain)
                plain->push_back('.');
        } else {
            break;
        }
    }
    if (!any_digit)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exp_negative = text[i] == '-';
            ++i;
        }
        if (i >= text.size() || !is_digit(text[i]))
            return false;
        int e = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            // Accumulation stops once e reaches 100000, which keeps e below 1,000,000. An int
            // cannot overflow, and the at most six digits fit the eight-byte buffer below.
            if (e < 100000)
                e = e * 10 + (text[i] - '0');
        }
        out.exponent += exp_negative ? -e : e;
        if (plain) {
            plain->push_back('e');
            if (exp_negative)
                plain->push_back('-');
            char digits[8];
            auto written = std::to_chars(digits, digits + sizeof digits, e);
            for (const char* c = digits; c < written.ptr; ++c)
                plain->push_back(*c);
        }
    }
    // Any trailing characters other than blanks make the whole text invalid, so "12abc" is refused
    // rather than read as 12.
    return i == text.size();
}

// The decimal times 10^scale rounded half to even to a signed 64-bit integer.
ParseStatus decimal_to_scaled(const Decimal& d, int scale, std::int64_t& out)
{
    u128 magnitude = d.mantissa;
    int e = d.exponent + scale;
    // Scaling up checks for more than 2^64 before each multiply, so the u128 cannot overflow; the
    // final limit check still rejects anything above 2^63. For example, currency "12.5" has
    // mantissa 125, exponent -1 and scale 4, so e is 3 and the result is 125000.
    if (magnitude != 0 && e > 0) {
        if (e > 38)
            return ParseStatus::OutOfRange;
        for (int k = 0; k < e; ++k) {
            if (magnitude > (u128(1) << 64))
                return ParseStatus::OutOfRange;
            magnitude *= 10;
        }
    } else if (e < 0) {
        bool sticky = d.sticky;
        if (-e > 38) {
            sticky = sticky || magnitude != 0;
            magnitude = 0;
        } else {
            u128 divisor = pow10_u128(-e);
            u128 quotient = magnitude / divisor;
            u128 remainder = magnitude % divisor;
            u128 half = divisor / 2;
            // Scaling down divides by 10^-e and rounds half to even, with sticky turning a tie
            // into a round-up. Integer "2.5" gives 2 and "3.5" gives 4. Currency "0.00005" has
            // mantissa 5 and e -1, so the quotient is 0 and the remainder is a tie, which stays at
            // 0.
            bool round_up = remainder > half || (remainder == half && (sticky || (quotient & 1) != 0));
            magnitude = quotient + (round_up ? 1 : 0);
        }
    }
    // A negative result may reach 2^63 so that INT64_MIN parses. That case is assigned directly
    // because negating 2^63 as an int64 would overflow.
    u128 limit = d.negative ? (u128(1) << 63) : (u128(1) << 63) - 1;
    if (magnitude > limit)
        return ParseStatus::OutOfRange;
    if (d.negative)
        out = magnitude == (u128(1) << 63) ? std::numeric_limits<std::int64_t>::min()
                                           : -static_cast<std::int64_t>(magnitude);
    else
        out = static_cast<std::int64_t>(magnitude);
    return ParseStatus::Ok;
}

// The common "yyyy-MM-dd" form without a time, read without the general
// parser: bulk loads are mostly such dates.
std::optional<double> parse_iso_date(std::string_view text)
{
    // Only exactly ten characters with dashes at indexes 4 and 7 take this path. Anything else,
    // such as a date with a time, goes to the general parsers, as does a nullopt from
    // try_encode_date.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const std::size_t starts[3] = { 0, 5, 8 };
    const std::size_t lengths[3] = { 4, 2, 2 };
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            char c = text[starts[p] + i];
            if (!is_digit(c))
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    return base::try_encode_date(parts[0], parts[1], parts[2]);
}

} // namespace

ParseStatus parse_integer_text(std::string_view text, std::int64_t& out)
{
    Decimal d;
    if (!scan_decimal(text, d, nullptr))
        return ParseStatus::Invalid;
    // Scale 0 rounds any fraction half to even, so "7.5" gives 8.
    return decimal_to_scaled(d, 0, out);
}

ParseStatus parse_currency_text(std::string_view text, std::int64_t& scaled)
{
    Decimal d;
    if (!scan_decimal(text, d, nullptr))
        return ParseStatus::Invalid;
    // Scale 4 keeps four decimals, so "12.5" gives 125000 and a fifth decimal is rounded away.
    return decimal_to_scaled(d, 4, scaled);
}

ParseStatus parse_float_text(std::string_view text, double& out)
{
    Decimal d;
    // At most the text's characters plus an exponent of six digits and its
    // marks; on the stack for all but very long texts.
    char small[128];
    std::string large;
    char* buffer = small;
    if (text.size() + 16 > sizeof small) {
        large.resize(text.size() + 16);
        buffer = large.data();
    }
    PlainWriter plain { buffer };
    if (!scan_decimal(text, d, &plain))
        return ParseStatus::Invalid;
    double value = 0.0;
    auto [end, ec] = std::from_chars(plain.data, plain.data + plain.size, value);
    // result_out_of_range covers both directions. A zero mantissa or a negative decimal exponent
    // is taken as the underflow case, and the sign is kept.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is out of range.
        if (d.mantissa == 0 || d.exponent < 0) {
            out = d.negative ? -0.0 : 0.0;
            return ParseStatus::Ok;
        }
        return ParseStatus::OutOfRange;
    }
    if (ec != std::errc() || end != plain.data + plain.size || !std::isfinite(value))
        return ParseStatus::Invalid;
    out = value;
    return ParseStatus::Ok;
}

ParseStatus parse_boolean_text(std::string_view text, bool& out)
{
    text = text::trim_blanks(text);
    // "true" and "false" match in any case after trimming. Anything else must be a number, where
    // nonzero means true: "0.0" is false and "0.1" is true.
    if (text::same_text_ignoring_case(text, "true")) {
        out = true;
        return ParseStatus::Ok;
    }
    if (text::same_text_ignoring_case(text, "false")) {
        out = false;
        return ParseStatus::Ok;
    }
    Decimal d;
    if (!scan_decimal(text, d, nullptr))
        return ParseStatus::Invalid;
    out = d.mantissa != 0 || d.sticky;
    return ParseStatus::Ok;
}

ParseStatus parse_date_text(std::string_view text, double& serial)
{
    text = text::trim_blanks(text);
    // Tried in order: the fixed ISO form, then the locale's date-time format, then the general
    // date-time parser. The first one that reads the text wins.
    std::optional<double> value = parse_iso_date(text);
    if (!value)
        value = base::try_parse_locale_date_time(text);
    if (!value)
        value = base::try_str_to_date_time(text);
    if (!value)
        return ParseStatus::Invalid;
    serial = *value;
    return ParseStatus::Ok;
}

void append_float_text(double value, std::string& out)
{
    out += base::float_to_str(value == 0.0 ? 0.0 : value);
}

void append_currency_text(std::int64_t scaled, std::string& out)
{
    // The magnitude is taken in unsigned arithmetic so that INT64_MIN negates without overflow.
    std::uint64_t magnitude = scaled < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(scaled)
                                         : static_cast<std::uint64_t>(scaled);
    if (scaled < 0)
        out.push_back('-');
    out.append(std::to_string(magnitude / 10000));
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        char digits[5];
        // The fraction is padded to four digits and its trailing zeros are cut. Scaled 125000
        // gives "12.5" with '.' as the separator, 10001 gives "1.0001", and 120000 gives "12" with
        // no separator.
        std::snprintf(digits, sizeof digits, "%04u", fraction);
        int len = 4;
        while (len > 0 && digits[len - 1] == '0')
            --len;
        out.push_back(base::format_settings().decimal_separator);
        out.append(digits, static_cast<std::size_t>(len));
    }
}

void append_date_text(double serial, std::string& out)
{
    // A serial outside the valid date range is written as a plain number rather than formatted as
    // a date.
    if (!base::is_valid_date_serial(serial)) {
        append_float_text(serial, out);
        return;
    }
    out += base::date_time_to_str(serial);
}

// Appends rather than replaces, and appends nothing for null. Callers that want only this value
// clear the buffer first, as convert() does with scratch.
void append_value_text(const ValueView& value, std::string& out)
{
    switch (value.kind) {
    case ValueKind::Null:
        break;
    case ValueKind::Boolean:
        out.append(value.integer != 0 ? "True" : "False");
        break;
    case ValueKind::Integer:
        out.append(std::to_string(value.integer));
        break;
    case ValueKind::Float:
        append_float_text(value.real, out);
        break;
    case ValueKind::Currency:
        append_currency_text(value.integer, out);
        break;
    case ValueKind::Date:
        append_date_text(value.real, out);
        break;
    case ValueKind::Text:
        out.append(value.text);
        break;
    }
}

} // namespace tavlo::grid
