#pragma once
// How the page settings dialog writes and reads its centimetre fields.

#include <string>
#include <string_view>

namespace tavlo::karvo {

// Two decimals when the value has a fraction ("29.70"), else a plain number
// ("21"); the decimal separator is the system's.
std::string format_settings_number(double value);

// Every "," and "." read as the system's decimal separator, blanks ignored.
// Throws std::invalid_argument ("'x' is not a valid floating point value").
double read_settings_number(std::string_view text);

} // namespace tavlo::karvo
