#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/value_view.h"

namespace tavlo::grid {

// Values as text: the grid pack's parsing and formatting of numbers, currency,
// dates and Booleans. Every parser trims blanks at both ends and never throws;
// the caller names the value and type in its error.
//
// FIXME: separators and the short date format are the Korean defaults
// ("." decimal, "," thousands, "yyyy-MM-dd") until the runtime library's
// process format settings land; this file is the one place to wire them.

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

// A date "yyyy-MM-dd" (the separator may also be "/", "." or the process's
// date separator) or "yyyymmdd", optionally followed by a time "hh:nn[:ss[.zzz]]";
// or a time alone. Gives the date serial.
ParseStatus parse_date_text(std::string_view text, double& serial);

// Dates from 0001-01-01 to 9999-12-31 inclusive.
bool date_serial_in_range(double serial);

// The serial of a calendar date and time of day (no range check).
double encode_date_serial(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
    int millisecond = 0);

// Shortest decimal form with at most 15 significant digits ("1E20" beyond).
void append_float_text(double value, std::string& out);
// Plain decimal form with up to four decimals, no trailing zeros ("1234.5").
void append_currency_text(std::int64_t scaled, std::string& out);
// The short date format, followed by " hh:nn:ss" when the time is not midnight.
void append_date_text(double serial, std::string& out);
// Any value's text form; null gives nothing, Booleans "True"/"False".
void append_value_text(const ValueView& value, std::string& out);

}  // namespace tavlo::grid
