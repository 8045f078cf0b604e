/*
 * Turns currency values into cell text and typed text back into Currency values. display_text
 * formats numbers through format_number, which uses the display format when one is set, or else
 * builds a pattern from the decimal places and the separator flag. parse_edit_text parses to a
 * count of ten-thousandths and checks it against the limits.
 */
#include "platform/grid/currency_edit_properties.h"

#include <algorithm>
#include <cmath>

#include "platform/base/number_format.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value_text.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view CurrencyEditProperties::class_name() const
{
    return "TcxCurrencyEditProperties";
}

std::unique_ptr<EditProperties> CurrencyEditProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new CurrencyEditProperties(*this));
}

std::string CurrencyEditProperties::format_number(double value) const
{
    if (!m_display_format.empty())
        return base::format_float(m_display_format, value);
    // Example: two places with separators build ",0.00"; zero places without them build "0".
    std::string format = m_use_thousand_separator ? ",0" : "0";
    const int places = std::clamp(m_decimal_places, 0, 15);
    if (places > 0)
        format += "." + std::string(static_cast<std::size_t>(places), '0');
    return base::format_float(format, value);
}

std::string CurrencyEditProperties::display_text(const Value& value) const
{
    if (value.is_null())
        return {};
    std::optional<double> number = number_of(value);
    // Values with no number, and infinities or NaN, show as their plain text.
    if (!number || !std::isfinite(*number))
        return value.to_text();
    return format_number(*number);
}

Value CurrencyEditProperties::parse_edit_text(std::string_view text) const
{
    check_length(text);
    std::string_view trimmed = text::trim_blanks(text);
    // Blank text gives a null value.
    if (trimmed.empty())
        return {};
    std::int64_t scaled = 0;
    switch (parse_currency_text(trimmed, scaled)) {
    case ParseStatus::Ok:
        break;
    case ParseStatus::OutOfRange:
        throw GridError("'" + std::string(trimmed) + "' is out of range for a currency value");
    case ParseStatus::Invalid:
        throw GridError("'" + std::string(trimmed) + "' is not a valid currency value");
    }
    if (m_min_value != 0.0 || m_max_value != 0.0) {
        // The parsed value is in ten-thousandths, so 12345 means 1.2345.
        const double amount = static_cast<double>(scaled) / 10000.0;
        // Example: min 5 and max 0 refuse only values below 5; min 0 and max 100 refuse -1 with
        // "between 0 and 100".
        const bool has_max = m_max_value > m_min_value;
        if (amount < m_min_value || (has_max && amount > m_max_value)) {
            std::string range = "at least " + base::float_to_str(m_min_value);
            if (has_max)
                range = "between " + base::float_to_str(m_min_value) + " and "
                    + base::float_to_str(m_max_value);
            throw GridError("The value must be " + range);
        }
    }
    return Value::from_currency(scaled);
}

void CurrencyEditProperties::set_decimal_places(int places)
{
    update(m_decimal_places, places);
}

void CurrencyEditProperties::set_display_format(const std::string& format)
{
    update(m_display_format, format);
}

void CurrencyEditProperties::set_min_value(double value)
{
    // Infinite or NaN limits are ignored, and the old limit stays.
    if (std::isfinite(value))
        update(m_min_value, value);
}

void CurrencyEditProperties::set_max_value(double value)
{
    if (std::isfinite(value))
        update(m_max_value, value);
}

void CurrencyEditProperties::set_use_display_format_when_editing(bool value)
{
    update(m_use_display_format_when_editing, value);
}

void CurrencyEditProperties::set_use_thousand_separator(bool value)
{
    update(m_use_thousand_separator, value);
}

} // namespace tavlo::grid
