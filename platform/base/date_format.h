#pragma once
// Date serials to text, in the manner of the classic FormatDateTime.
// Functions without a settings argument use the process's settings.

#include <string>
#include <string_view>

#include "platform/base/format_settings.h"

namespace tavlo::base {

// Specifiers, matched ignoring case: y or yy two-digit year, yyy or yyyy
// four-digit year; m, mm month (or minute right after an h or hh), mmm,
// mmmm month names; d, dd day, ddd, dddd day names, ddddd short date format,
// dddddd long date format; h, hh hour (12-hour clock when an am/pm specifier
// stands between it and the hour specifiers before and after it: "ampm h:nn"
// and "h:nn am/pm" alike); n, nn minute; s, ss second; z, zzz millisecond;
// t short time format, tt long time format; c short date format and, when the
// time is not midnight, a blank and the long time format; am/pm and a/p copy
// the letters as written, ampm gives the settings' am and pm texts; '/' the
// date separator, ':' the time separator; text in '...' or "..." and any
// other character are copied. An empty format means "c". So "yyyy-MM-dd"
// gives 2024-01-15 and "hh:mm" gives the time. The settings' formats that c,
// t, tt, ddddd and dddddd name are expanded one level deep: in them, those
// specifiers give nothing. Text and time grow linearly with the format.
// Throws std::invalid_argument for a serial outside the valid dates.
std::string format_date_time(std::string_view format, double serial);
std::string format_date_time(std::string_view format, double serial, const FormatSettings& settings);

// The short date, the long time, and both as "c" gives them.
std::string date_to_str(double serial);
std::string time_to_str(double serial);
std::string date_time_to_str(double serial);

} // namespace tavlo::base
