#include "platform/grid/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tavlo::grid {

namespace {

constexpr char k_decimal_separator = '.';
constexpr char k_thousands_separator = ',';
constexpr char k_date_separator = '-';

using u128 = unsigned __int128;

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

constexpr u128 k_mantissa_limit = pow10_u128(37);

// The number syntax shared by every numeric parser; also writes the plain
// ASCII form ("-1234.5e3") that from_chars reads.
bool scan_decimal(std::string_view text, Decimal& out, std::string* plain)
{
    text = trim(text);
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
        } else if (c == k_thousands_separator && !in_fraction && any_digit && i + 1 < text.size()
            && is_digit(text[i + 1])) {
            continue;
        } else if (c == k_decimal_separator && !in_fraction) {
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
            if (e < 100000)
                e = e * 10 + (text[i] - '0');
        }
        out.exponent += exp_negative ? -e : e;
        if (plain) {
            plain->push_back('e');
            if (exp_negative)
                plain->push_back('-');
            plain->append(std::to_string(e));
        }
    }
    return i == text.size();
}

// The decimal times 10^scale rounded half to even to a signed 64-bit integer.
ParseStatus decimal_to_scaled(const Decimal& d, int scale, std::int64_t& out)
{
    u128 magnitude = d.mantissa;
    int e = d.exponent + scale;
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
            bool round_up = remainder > half || (remainder == half && (sticky || (quotient & 1) != 0));
            magnitude = quotient + (round_up ? 1 : 0);
        }
    }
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

std::int64_t days_from_civil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(year + (m <= 2 ? 1 : 0));
}

// Days from 1970-01-01 to the serial's day zero, 1899-12-30.
constexpr std::int64_t k_serial_epoch_days = -25569;

constexpr double k_min_serial = -693593.0;  // 0001-01-01
constexpr double k_max_serial = 2958466.0;  // 10000-01-01, exclusive

bool leap_year(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m)
{
    static constexpr int k_days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return m == 2 && leap_year(y) ? 29 : k_days[m - 1];
}

// Reads 1..max_digits digits; false when there are none.
bool read_number(std::string_view text, std::size_t& i, int max_digits, int& value, int& digits)
{
    value = 0;
    digits = 0;
    while (i < text.size() && is_digit(text[i]) && digits < max_digits) {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    return digits > 0;
}

bool is_date_separator(char c)
{
    return c == '-' || c == '/' || c == '.' || c == k_date_separator;
}

bool parse_time_part(std::string_view text, std::size_t& i, double& fraction)
{
    int h = 0, n = 0, s = 0, ms = 0, digits = 0;
    if (!read_number(text, i, 2, h, digits))
        return false;
    if (i >= text.size() || text[i] != ':')
        return false;
    ++i;
    if (!read_number(text, i, 2, n, digits) || digits != 2)
        return false;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!read_number(text, i, 2, s, digits) || digits != 2)
            return false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            int raw = 0;
            if (!read_number(text, i, 3, raw, digits))
                return false;
            ms = digits == 1 ? raw * 100 : digits == 2 ? raw * 10 : raw;
        }
    }
    if (h > 23 || n > 59 || s > 59)
        return false;
    fraction = (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / 86400000.0;
    return true;
}

}  // namespace

ParseStatus parse_integer_text(std::string_view text, std::int64_t& out)
{
    Decimal d;
    if (!scan_decimal(text, d, nullptr))
        return ParseStatus::Invalid;
    return decimal_to_scaled(d, 0, out);
}

ParseStatus parse_currency_text(std::string_view text, std::int64_t& scaled)
{
    Decimal d;
    if (!scan_decimal(text, d, nullptr))
        return ParseStatus::Invalid;
    return decimal_to_scaled(d, 4, scaled);
}

ParseStatus parse_float_text(std::string_view text, double& out)
{
    Decimal d;
    std::string plain;
    if (!scan_decimal(text, d, &plain))
        return ParseStatus::Invalid;
    double value = 0.0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is out of range.
        if (d.mantissa == 0 || d.exponent < 0) {
            out = d.negative ? -0.0 : 0.0;
            return ParseStatus::Ok;
        }
        return ParseStatus::OutOfRange;
    }
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return ParseStatus::Invalid;
    out = value;
    return ParseStatus::Ok;
}

ParseStatus parse_boolean_text(std::string_view text, bool& out)
{
    text = trim(text);
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (equals("true")) {
        out = true;
        return ParseStatus::Ok;
    }
    if (equals("false")) {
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
    text = trim(text);
    std::size_t i = 0;
    int y = 0, m = 0, d = 0, digits = 0;
    double time = 0.0;
    bool have_date = false;
    std::size_t probe = 0;
    int first = 0;
    read_number(text, probe, 8, first, digits);
    if (digits == 8 && (probe == text.size() || is_blank(text[probe]) || text[probe] == 'T')) {
        y = first / 10000;
        m = first / 100 % 100;
        d = first % 100;
        i = probe;
        have_date = true;
    } else if (digits == 4 && probe < text.size() && is_date_separator(text[probe])) {
        char separator = text[probe];
        i = probe + 1;
        y = first;
        if (!read_number(text, i, 2, m, digits) || i >= text.size() || text[i] != separator)
            return ParseStatus::Invalid;
        ++i;
        if (!read_number(text, i, 2, d, digits))
            return ParseStatus::Invalid;
        have_date = true;
    }
    if (have_date) {
        if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m))
            return ParseStatus::Invalid;
        if (i < text.size()) {
            if (!(is_blank(text[i]) || text[i] == 'T'))
                return ParseStatus::Invalid;
            while (i < text.size() && (is_blank(text[i]) || text[i] == 'T'))
                ++i;
            if (!parse_time_part(text, i, time))
                return ParseStatus::Invalid;
        }
    } else {
        i = 0;
        if (!parse_time_part(text, i, time))
            return ParseStatus::Invalid;
        y = 1899;
        m = 12;
        d = 30;
    }
    if (i != text.size())
        return ParseStatus::Invalid;
    double day = static_cast<double>(days_from_civil(y, m, d) - k_serial_epoch_days);
    serial = day >= 0 ? day + time : day - time;
    return ParseStatus::Ok;
}

bool date_serial_in_range(double serial)
{
    return std::isfinite(serial) && serial > k_min_serial - 1.0 && serial < k_max_serial;
}

double encode_date_serial(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    double days = static_cast<double>(days_from_civil(year, month, day) - k_serial_epoch_days);
    double time = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
    return days >= 0 ? days + time : days - time;
}

void append_float_text(double value, std::string& out)
{
    if (value == 0.0) {
        out.push_back('0');
        return;
    }
    char buffer[40];
    int n = std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string_view text(buffer, static_cast<std::size_t>(n));
    std::size_t e = text.find('E');
    std::string_view mantissa = text.substr(0, e);
    for (char c : mantissa)
        out.push_back(c == '.' ? k_decimal_separator : c);
    if (e != std::string_view::npos) {
        out.push_back('E');
        std::string_view exponent = text.substr(e + 1);
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
            if (exponent.front() == '-')
                out.push_back('-');
            exponent.remove_prefix(1);
        }
        while (exponent.size() > 1 && exponent.front() == '0')
            exponent.remove_prefix(1);
        out.append(exponent);
    }
}

void append_currency_text(std::int64_t scaled, std::string& out)
{
    std::uint64_t magnitude
        = scaled < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    if (scaled < 0)
        out.push_back('-');
    out.append(std::to_string(magnitude / 10000));
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04u", fraction);
        int len = 4;
        while (len > 0 && digits[len - 1] == '0')
            --len;
        out.push_back(k_decimal_separator);
        out.append(digits, static_cast<std::size_t>(len));
    }
}

void append_date_text(double serial, std::string& out)
{
    if (!date_serial_in_range(serial)) {
        append_float_text(serial, out);
        return;
    }
    double day = std::trunc(serial);
    double fraction = std::fabs(serial - day);
    auto ms = static_cast<std::int64_t>(std::llround(fraction * 86400000.0));
    auto day_number = static_cast<std::int64_t>(day);
    if (ms >= 86400000) {
        ms = 0;
        ++day_number;
    }
    int y = 0, m = 0, d = 0;
    civil_from_days(day_number + k_serial_epoch_days, y, m, d);
    char buffer[40];
    int n = std::snprintf(buffer, sizeof buffer, "%04d%c%02d%c%02d", y, k_date_separator, m, k_date_separator, d);
    out.append(buffer, static_cast<std::size_t>(n));
    auto seconds = ms / 1000;
    if (seconds != 0) {
        n = std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
            int(seconds % 60));
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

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

}  // namespace tavlo::grid
