/*
 * Turns a summary value into the text a footer shows, choosing among plain text, a formatted date
 * and a number formatted by base::format_float. Dates get the format text as a prefix, while
 * numbers use it as the number format. Any std::exception raised on the way gives an empty string.
 */
#include "platform/grid/summary_text.h"

#include <cmath>
#include <exception>

#include "platform/base/date_format.h"
#include "platform/base/date_time.h"
#include "platform/base/number_format.h"

namespace tavlo::grid {

namespace {

std::string date_text(double serial)
{
    // The serial is split into its date and its time of day, and the zero part is left out of the
    // text.
    const double date = base::date_of(serial);
    const double time = base::time_of(serial);
    if (time == 0.0)
        return base::format_date_time("ddddd", serial);
    if (date == 0.0)
        return base::format_date_time("t", serial);
    return base::format_date_time("ddddd t", serial);
}

} // namespace

std::string summary_display_text(const Value& value, SummaryKind kind, const std::string& format)
{
    try {
        switch (value.kind()) {
        case ValueKind::Null:
            return {};
        case ValueKind::Text:
        case ValueKind::Boolean:
            return value.to_text();
        case ValueKind::Date:
            // A Date value of a Count summary skips the date text and is formatted as a number in
            // the code below.
            if (kind != SummaryKind::Count)
                return format + date_text(value.date_serial());
            [[fallthrough]];
        default:
            break;
        }
        double number = 0.0;
        switch (value.kind()) {
        case ValueKind::Integer:
            number = static_cast<double>(value.as_integer());
            break;
        case ValueKind::Currency:
            // Currency is held scaled by 10000; dividing gives units, so 123450 formats as 12.345.
            number = static_cast<double>(value.currency_scaled()) / 10000.0;
            break;
        case ValueKind::Date:
            number = value.date_serial();
            break;
        default:
            number = value.as_float();
            break;
        }
        // An infinite or NaN number, or an empty format, falls back to the value's own text.
        if (format.empty() || !std::isfinite(number))
            return value.to_text();
        return base::format_float(format, number);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tavlo::grid
