#pragma once
// How AddRecords reads one field of a record string into its column. Hosts
// send NULL dates as empty text and numbers in fixed width, so in every typed
// column a field that is empty or all blanks stores no value, and blanks
// around a number or a date are dropped; text columns take the field
// verbatim. A field that is still not readable names where it stood.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/com_error.h"
#include "platform/grid/value_view.h"

namespace tavlo::gerlo {

enum class FieldRule : std::uint8_t {
    Verbatim, // text columns: the field as it stands
    Typed, // number, currency and Boolean columns: the grid converts the trimmed field
    Radio, // radio columns: always false
    Date, // date columns: the trimmed field by the date rules of SetValue
};

// The value a field stores under its rule (the text may point into `field`);
// empty for a date that no rule reads.
std::optional<grid::ValueView> field_value(FieldRule rule, std::string_view field);

// A date text as date columns take it (the locale's parser, the process's
// short date format, a serial). Throws not_a_date(text) when no rule reads it.
double date_serial_from_text(std::string_view text);
// The error of a date text that no rule reads (DISP_E_TYPEMISMATCH).
com::ComError not_a_date(std::string_view text);

// "Record 3, column 1 (Amount): " for the message of a field that failed.
std::string field_error_place(int record_index, int item_index, std::string_view caption);

} // namespace tavlo::gerlo
