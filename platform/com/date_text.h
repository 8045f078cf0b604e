#pragma once
// Automation dates (days since 1899-12-30, the fraction being the time of
// day) as text in the Korean default format "yyyy-MM-dd hh:nn:ss".
// Internal to the runtime.

#include <string>
#include <string_view>

namespace tavlo::com {

// Automation dates cover 0100-01-01 (-657434) to 9999-12-31 (2958465), each
// with any time of day; before 1899-12-30 the fraction counts as a positive time.
bool is_valid_date_serial(double serial);

// Accepts yyyy-MM-dd, yyyy/MM/dd, yyyy.MM.dd or yyyyMMdd, each optionally
// followed by " hh:nn" or " hh:nn:ss", or a time alone.
bool parse_date_text(std::u16string_view text, double* serial);

// "yyyy-MM-dd", plus " hh:nn:ss" when there is a time part (to the nearest second).
bool format_date_text(double serial, std::string* text);

} // namespace tavlo::com
