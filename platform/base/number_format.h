#pragma once
// Numbers to text and back, in the manner of the classic FormatFloat,
// FloatToStr and StrToFloat. Functions without a settings argument use the
// process's settings (format_settings()). Texts are UTF-8.
//
// Rounding is decimal and half away from zero, applied to the value's
// shortest 15-digit decimal form: a double holds 15 reliable digits, so
// 1.005 is taken as 1.005 (not 1.00499999999999989) and formats with "0.00"
// as "1.01", the way a user reading the value expects.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/format_settings.h"

namespace tavlo::base {

// Formats a value by a format of up to three sections separated by ';'
// (positive; negative; zero): '0' a digit, '#' an optional digit, the first
// '.' the decimal point, any ',' groups the integer part by thousands,
// "E+"/"E-" (or "e+"/"e-") switch to scientific form with the following '0's
// as the least exponent digits, text in '...' or "..." and any other
// character are copied. A negative value shown by the first section gets a
// leading '-'; the negative section must write its own sign. A value that
// rounds to zero is shown by the zero section, or by the first without sign.
// An empty format, or an empty chosen section, gives float_to_str(value).
// Examples: ",0.##;-,0.##" shows 1234.5 as "1,234.5" and -1234.567 as
// "-1,234.57"; "#,##0원" shows 1500 as "1,500원".
std::string format_float(std::string_view format, double value);
std::string format_float(std::string_view format, double value, const FormatSettings& settings);

// The shortest decimal form with at most 15 significant digits: fixed
// notation when the value has at most 15 integer digits and is at least
// 0.00001, otherwise scientific notation with a bare exponent ("1E20",
// "1.5E-6"). The largest doubles, which 15 digits round beyond the double
// range, take the fewest digits that read back ("1.7976931348623157E308").
// Not-a-number and infinities read "NAN", "INF" and "-INF".
std::string float_to_str(double value);
std::string float_to_str(double value, const FormatSettings& settings);

// The classic FloatToStrF forms. `precision` is the number of significant
// digits (1 to 15); `digits` is the least number of exponent digits for
// general and exponent, and the number of decimals for fixed, number and
// currency (the currency form takes its symbol and layout from the settings).
enum class FloatFormat { general, exponent, fixed, number, currency };
std::string float_to_str_f(double value, FloatFormat format, int precision, int digits);
std::string float_to_str_f(
    double value, FloatFormat format, int precision, int digits, const FormatSettings& settings);

// Reads a decimal number: optional blanks, sign, digits with the settings'
// decimal separator, optional exponent, optional blanks; nothing else (no
// thousands separators). Out-of-range values fail.
std::optional<double> try_str_to_float(std::string_view text);
std::optional<double> try_str_to_float(std::string_view text, const FormatSettings& settings);
// As try_str_to_float; throws std::invalid_argument
// ("'abc' is not a valid floating point value") when the text is not a number.
double str_to_float(std::string_view text);
double str_to_float(std::string_view text, const FormatSettings& settings);

std::string int_to_str(std::int64_t value);
// Upper-case hexadecimal with at least `digits` digits; negative values show
// their two's complement.
std::string int_to_hex(std::int64_t value, int digits = 0);

// Reads an integer: optional leading blanks, sign, then decimal digits or a
// hexadecimal number written "$1F" or "0x1F". 32-bit hexadecimal values up to
// $FFFFFFFF wrap to negative numbers, as colours are written.
std::optional<std::int32_t> try_str_to_int(std::string_view text);
std::optional<std::int64_t> try_str_to_int64(std::string_view text);
// Throws std::invalid_argument ("'abc' is not a valid integer value").
std::int32_t str_to_int(std::string_view text);
std::int64_t str_to_int64(std::string_view text);

} // namespace tavlo::base
