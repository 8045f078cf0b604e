#pragma once
// Text to date serials. Functions without a settings argument use the
// process's settings. All accept surrounding blanks and never throw unless
// their name says so.

#include <optional>
#include <string_view>

#include "platform/base/format_settings.h"

namespace tavlo::base {

// A date written in the order of the short date format (year-month-day,
// month-day-year or day-month-year, by which of y, m, d it names first) with
// the date separator: "2024-01-15" under "yyyy-MM-dd" and '-'. Two numbers
// are month and day (day and month) of the current year; a first number of
// more than two digits is always the year; a year of one or two digits is
// placed by the two-digit year window.
std::optional<double> try_str_to_date(std::string_view text);
std::optional<double> try_str_to_date(std::string_view text, const FormatSettings& settings);

// A time: hours, then optionally minutes and seconds joined by the time
// separator and a fraction of a second after the decimal separator, with an
// optional am or pm text (the settings' or AM/PM) before or after it; a bare
// hour needs the am or pm text.
std::optional<double> try_str_to_time(std::string_view text);
std::optional<double> try_str_to_time(std::string_view text, const FormatSettings& settings);

// A date as try_str_to_date reads it, optionally followed by blanks and a time.
std::optional<double> try_str_to_date_time(std::string_view text);
std::optional<double> try_str_to_date_time(std::string_view text, const FormatSettings& settings);

// As above; throw std::invalid_argument ("'x' is not a valid date",
// "'x' is not a valid date and time").
double str_to_date(std::string_view text);
double str_to_date_time(std::string_view text);

// The system locale's own date parser, independent of the process settings:
// the Korean and ISO forms 2024-01-15, 2024/01/15, 2024.01.15 (also
// "2024. 1. 15."), 20240115 and "2024년 1월 15일", each optionally followed
// (after a blank or 'T') by a time hh:mm[:ss[.fff]] with an optional
// 오전/오후 or AM/PM; or such a time alone.
std::optional<double> try_parse_locale_date_time(std::string_view text);

// Text to a date value the way date columns take it: the locale's parser,
// then the process's short date format and separator (with an optional
// time), then a number taken as a serial. Empty when all three fail.
std::optional<double> try_text_to_date_time(std::string_view text);
std::optional<double> try_text_to_date_time(std::string_view text, const FormatSettings& settings);

} // namespace tavlo::base
