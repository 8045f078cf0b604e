#pragma once

#include <string>

#include "platform/grid/summary_kind.h"
#include "platform/grid/value.h"

namespace tavlo::grid {

// The text a footer or group footer shows for a summary value. Null gives
// the empty text. Numbers (and currency, and counts) go through the format
// (base::format_float: ",0.##" or "합계 #,##0"); an empty format gives the
// number's plain text. Dates of any kind but Count are the format text
// followed by the short date, the short time (a date of 0) or both. Texts and
// Booleans show as they are. A format that cannot be applied gives the empty
// text rather than an error, as a painter needs.
std::string summary_display_text(const Value& value, SummaryKind kind, const std::string& format);

} // namespace tavlo::grid
