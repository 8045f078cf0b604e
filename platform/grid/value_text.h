#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/value_view.h"

namespace tavlo::grid {

// Values as text: the grid pack's parsing and formatting of numbers, currency,
// dates and Booleans under the process's format settings (decimal, thousands
// and date separators, short date and long time formats). Every parser trims
// blanks at both ends and never throws; the caller names the value and type
// in its error.

enum class ParseStatus : std::uint8_t {
    Ok,
    Invalid,
    OutOfRange,
};

// A decimal number, optionally with thousands separators in its integer part
// and an exponent, rounded half to even to a whole number.
ParseStatus parse_integer_text(std::string_view text, std::int64_t& out);

// A decimal number as currency (scaled by 10,000), exact to four decimals and
// rounded half to even beyond them.
ParseStatus parse_currency_text(std::string_view text, std::int64_t& scaled);

// A decimal number as a finite double.
ParseStatus parse_float_text(std::string_view text, double& out);

// "True"/"False" in any case, or a number (non-zero is true: "-1", "1", "0").
ParseStatus parse_boolean_text(std::string_view text, bool& out);

// A date and optional time as the system's locale reads it (2024-01-15,
// 2024/01/15, 20240115, "2024년 1월 15일", ...), or else in the process's short
// date format; or a time alone. Gives the date serial. A bare number is not
// a date.
ParseStatus parse_date_text(std::string_view text, double& serial);

// Shortest decimal form with at most 15 significant digits ("1E20" beyond).
void append_float_text(double value, std::string& out);
// Plain decimal form with up to four decimals, no trailing zeros ("1234.5").
void append_currency_text(std::int64_t scaled, std::string& out);
// The short date format, followed by the long time format when the time is
// not midnight.
void append_date_text(double serial, std::string& out);
// Any value's text form; null gives nothing, Booleans "True"/"False".
void append_value_text(const ValueView& value, std::string& out);

} // namespace tavlo::grid
