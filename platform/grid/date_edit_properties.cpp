/*
 * Implements the date editor settings. Cell values become display text, and edited text is read
 * back into a date that must fall within the min/max limits. Setters go through update(), so the
 * change notice fires only on a real change. One process-wide flag picks the format settings that
 * display and parsing both get from effective_settings(). Flipping that flag changes every date
 * editor at once.
 */
#include "platform/grid/date_edit_properties.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/date_format.h"
#include "platform/base/date_parse.h"
#include "platform/base/date_time.h"
#include "platform/grid/grid_error.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

namespace {

// Shared by every DateEditProperties; starts on, so the process's format settings are used.
bool g_use_process_formats = true;

} // namespace

std::string_view DateEditProperties::class_name() const
{
    return "TcxDateEditProperties";
}

std::unique_ptr<EditProperties> DateEditProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new DateEditProperties(*this));
}

bool DateEditProperties::use_process_formats()
{
    return g_use_process_formats;
}

void DateEditProperties::set_use_process_formats(bool use)
{
    g_use_process_formats = use;
}

const base::FormatSettings& DateEditProperties::effective_settings()
{
    // By reference: every date cell painted or read back as text asks, and
    // a copy of the settings is a handful of strings.
    static const base::FormatSettings korean = base::FormatSettings::korean();
    // The Korean set is a function-local static built on the first call and kept for the process,
    // so the reference returned for it stays valid.
    return g_use_process_formats ? base::format_settings() : korean;
}

std::string DateEditProperties::display_text(const Value& value) const
{
    if (value.is_null())
        return {};
    std::optional<double> serial = date_serial_of(value);
    // Values with no serial, or a serial outside the valid date range, show their plain text, so
    // display never fails.
    if (!serial || !base::is_valid_date_serial(*serial))
        return value.to_text();
    const base::FormatSettings& settings = effective_settings();
    try {
        if (!m_display_format.empty())
            return base::format_date_time(m_display_format, *serial, settings);
        // Without a display format, a DateTime value uses "c" only when its time part is nonzero:
        // 45000.5 shows with its time, 45000.0 shows only the date.
        const bool with_time = m_kind == Kind::DateTime && base::time_of(*serial) != 0.0;
        return base::format_date_time(with_time ? "c" : "ddddd", *serial, settings);
    } catch (const std::invalid_argument&) {
        return value.to_text();
    }
}

Value DateEditProperties::parse_edit_text(std::string_view text) const
{
    std::string_view trimmed = text::trim_blanks(text);
    if (trimmed.empty())
        return {};
    std::optional<double> serial = base::try_text_to_date_time(trimmed, effective_settings());
    if (!serial || !base::is_valid_date_serial(*serial))
        throw GridError("'" + std::string(trimmed) + "' is not a valid date");
    // Without save time, the time part is dropped first, so both the limit check and the stored
    // value see only the date.
    double date = m_save_time ? *serial : base::date_of(*serial);
    // A limit of 0 means none. The upper test is "< max + 1" so that any time on the last day
    // passes: with max 45010, 45010.9 is accepted and 45011 is refused.
    if ((m_min_date != 0.0 && date < m_min_date) || (m_max_date != 0.0 && date >= m_max_date + 1.0))
        throw GridError("'" + std::string(trimmed) + "' is outside the allowed dates");
    return Value::from_date(date);
}

void DateEditProperties::set_date_kind(Kind kind)
{
    update(m_kind, kind);
}

void DateEditProperties::set_display_format(const std::string& format)
{
    update(m_display_format, format);
}

void DateEditProperties::set_show_time(bool value)
{
    update(m_show_time, value);
}

void DateEditProperties::set_save_time(bool value)
{
    update(m_save_time, value);
}

void DateEditProperties::set_arrows_for_year(bool value)
{
    update(m_arrows_for_year, value);
}

void DateEditProperties::set_years_in_month_list(bool value)
{
    update(m_years_in_month_list, value);
}

void DateEditProperties::set_date_buttons(unsigned buttons)
{
    // Bits other than the three known buttons are masked off: 0xFF stores 7.
    update(m_buttons, buttons & (btnClear | btnNow | btnToday));
}

void DateEditProperties::set_min_date(double serial)
{
    // Zero clears the limit. Any other serial outside the valid range is ignored, and the old
    // limit stays.
    if (serial == 0.0 || base::is_valid_date_serial(serial))
        update(m_min_date, serial);
}

void DateEditProperties::set_max_date(double serial)
{
    if (serial == 0.0 || base::is_valid_date_serial(serial))
        update(m_max_date, serial);
}

} // namespace tavlo::grid
