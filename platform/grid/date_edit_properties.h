#pragma once

#include <string>

#include "platform/base/format_settings.h"
#include "platform/grid/edit_properties.h"

namespace tavlo::grid {

// A date editor ("TcxDateEditProperties"). Without a display format a date
// shows in the short date format, followed by the long time format when the
// kind is DateTime and the time is not midnight. The formats are the
// process's (base::format_settings(), which the host may change) unless the
// process-wide switch says to use the system's own Korean defaults instead.
// Edited texts are read as the locale reads dates, then by the short date
// format, then as a serial number.
class DateEditProperties : public EditProperties {
public:
    enum class Kind : std::uint8_t {
        Date,
        DateTime,
    };
    // Buttons under the drop-down calendar.
    enum Button : unsigned {
        btnClear = 1,
        btnNow = 2,
        btnToday = 4,
    };

    DateEditProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::Date; }
    std::unique_ptr<EditProperties> clone() const override;

    std::string display_text(const Value& value) const override;
    // Blank text is null; a text that is no date, or a date outside the
    // limits, is refused. Without "save time" the time of day is dropped.
    Value parse_edit_text(std::string_view text) const override;

    Kind date_kind() const { return m_kind; }
    void set_date_kind(Kind kind);
    // A date format (base::format_date_time); empty: the rule above.
    const std::string& display_format() const { return m_display_format; }
    void set_display_format(const std::string& format);
    bool show_time() const { return m_show_time; }
    void set_show_time(bool value);
    bool save_time() const { return m_save_time; }
    void set_save_time(bool value);
    // The calendar's arrows step by year.
    bool arrows_for_year() const { return m_arrows_for_year; }
    void set_arrows_for_year(bool value);
    bool years_in_month_list() const { return m_years_in_month_list; }
    void set_years_in_month_list(bool value);
    unsigned date_buttons() const { return m_buttons; }
    void set_date_buttons(unsigned buttons);
    bool clear_button() const { return (m_buttons & btnClear) != 0; }
    // Limits as serials; 0 means none.
    double min_date() const { return m_min_date; }
    void set_min_date(double serial);
    double max_date() const { return m_max_date; }
    void set_max_date(double serial);

    // Process-wide: date editors use the process's format settings (on, the
    // default) or the system's Korean defaults (off).
    static bool use_process_formats();
    static void set_use_process_formats(bool use);
    // The settings date editors format and read with; valid until the
    // process's settings change.
    static const base::FormatSettings& effective_settings();

private:
    DateEditProperties(const DateEditProperties& other) = default;

    Kind m_kind = Kind::Date;
    std::string m_display_format;
    bool m_show_time = true;
    bool m_save_time = true;
    bool m_arrows_for_year = true;
    bool m_years_in_month_list = true;
    unsigned m_buttons = btnClear | btnToday;
    double m_min_date = 0.0;
    double m_max_date = 0.0;
};

} // namespace tavlo::grid
