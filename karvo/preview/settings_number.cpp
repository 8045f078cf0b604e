/*
 * Converts centimetre values to and from the page settings dialog's text using the system's
 * decimal separator.
 */
#include "karvo/preview/settings_number.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"

namespace tavlo::karvo {

// A value within 1e-9 of a whole number prints as that integer, so 21.0000000001 gives "21".
std::string format_settings_number(double value)
{
    // Centimetres from millimetres carry binary noise (29.7 / 10 * 10).
    if (std::abs(value - std::round(value)) < 1e-9)
        return std::to_string(static_cast<long long>(std::llround(value)));
    // Any other value gets two decimals.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%2.2f", value);
    std::string text = buffer;
    const auto point = text.find('.');
    // The '.' is swapped for the system separator, so 29.7 gives "29,70" where the separator is
    // ','.
    if (point != std::string::npos)
        text[point] = base::format_settings().decimal_separator;
    return text;
}

double read_settings_number(std::string_view text)
{
    const char separator = base::format_settings().decimal_separator;
    std::string cleaned;
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        // Both marks map to the system separator, so "29.7" and "29,7" read alike, and a thousands
        // separator would also be taken as a decimal mark.
        cleaned += (c == ',' || c == '.') ? separator : c;
    }
    if (auto value = base::try_str_to_float(cleaned))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace tavlo::karvo
