/*
 * Turns one record-string field into a column value according to its rule, and supplies the date
 * parse and error texts used around it. field_value reports an unreadable date as an empty result
 * rather than an error.
 */
#include "gerlo/adapter/record_field.h"

#include "platform/base/date_parse.h"
#include "platform/text/blanks.h"

namespace tavlo::gerlo {

std::optional<grid::ValueView> field_value(FieldRule rule, std::string_view field)
{
    switch (rule) {
    case FieldRule::Verbatim:
        return grid::ValueView::string(field);
    case FieldRule::Radio:
        return grid::ValueView::boolean(false);
    case FieldRule::Typed:
    case FieldRule::Date:
        break;
    }
    // Only Typed and Date reach here. Blanks are trimmed, so "  12.5 " becomes "12.5" and an
    // all-blank field stores null.
    const std::string_view trimmed = text::trim_blanks(field);
    if (trimmed.empty())
        return grid::ValueView::null();
    if (rule == FieldRule::Typed)
        return grid::ValueView::string(trimmed);
    const std::optional<double> serial = base::try_text_to_date_time(trimmed);
    if (!serial)
        return std::nullopt;
    return grid::ValueView::date(*serial);
}

double date_serial_from_text(std::string_view text)
{
    const std::optional<double> serial = base::try_text_to_date_time(text);
    // Unlike field_value, a text no rule reads raises an error here.
    if (!serial)
        throw not_a_date(text);
    return *serial;
}

com::ComError not_a_date(std::string_view text)
{
    return com::ComError(
        DISP_E_TYPEMISMATCH, "Type mismatch: '" + std::string(text) + "' is not a valid date");
}

std::string field_error_place(int record_index, int item_index, std::string_view caption)
{
    return "Record " + std::to_string(record_index) + ", column " + std::to_string(item_index) + " ("
        + std::string(caption) + "): ";
}

} // namespace tavlo::gerlo
