/*
 * Builds the two preset setting sets and keeps the process's current settings in one
 * function-local static, which is filled from korean() on first use. format_settings() hands out a
 * reference to that object, and set_format_settings() replaces it whole, so a reference a caller
 * already holds sees later changes.
 */
#include "platform/base/format_settings.h"

#include <utility>

namespace tavlo::base {

FormatSettings FormatSettings::korean()
{
    // The Korean values are the member defaults, so a value-initialised object already is this
    // preset.
    return FormatSettings {};
}

FormatSettings FormatSettings::english()
{
    // Starts from the Korean defaults. The fields not set below keep those values: the time,
    // decimal and thousand separators and the two-digit year window.
    FormatSettings settings;
    settings.date_separator = '/';
    settings.short_date_format = "M/d/yyyy";
    settings.long_date_format = "dddd, MMMM d, yyyy";
    settings.short_time_format = "h:nn AMPM";
    settings.long_time_format = "h:nn:ss AMPM";
    settings.time_am_string = "AM";
    settings.time_pm_string = "PM";
    settings.currency_string = "$";
    settings.currency_format = 0;
    settings.negative_currency_format = 0;
    settings.currency_decimals = 2;
    settings.short_month_names
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    settings.long_month_names = { "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    settings.short_day_names = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    settings.long_day_names
        = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    return settings;
}

namespace {

FormatSettings& process_settings()
{
    // A function-local static is built on the first call, so the settings exist before anyone
    // reads them, whatever order static objects are initialised in.
    static FormatSettings settings = FormatSettings::korean();
    return settings;
}

} // namespace

const FormatSettings& format_settings()
{
    return process_settings();
}

void set_format_settings(FormatSettings settings)
{
    process_settings() = std::move(settings);
}

} // namespace tavlo::base
