#pragma once

#include <string>

#include "platform/grid/text_edit_properties.h"

namespace tavlo::grid {

// A currency editor ("TcxCurrencyEditProperties"). Values show through the
// display format (",0.##;-,0.##" shows 1234.5 as "1,234.5", see
// base::format_float); without one, with the decimal places and, when asked
// for, thousands separators. Edited texts become Currency values (exact to
// four decimals); thousands separators may be typed.
class CurrencyEditProperties : public TextEditProperties {
public:
    CurrencyEditProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::Currency; }
    std::unique_ptr<EditProperties> clone() const override;

    std::string display_text(const Value& value) const override;
    // Blank text is null; a text that is not a number, or a value outside
    // the limits, is refused.
    Value parse_edit_text(std::string_view text) const override;

    // Decimals shown when there is no display format (clamped to 0 ... 15).
    int decimal_places() const { return m_decimal_places; }
    void set_decimal_places(int places);
    const std::string& display_format() const { return m_display_format; }
    void set_display_format(const std::string& format);
    // Limits of accepted values. When both are 0 there is none; otherwise
    // the minimum holds, and the maximum too when it is above the minimum.
    double min_value() const { return m_min_value; }
    void set_min_value(double value);
    double max_value() const { return m_max_value; }
    void set_max_value(double value);
    bool use_display_format_when_editing() const { return m_use_display_format_when_editing; }
    bool edits_display_text() const override { return m_use_display_format_when_editing; }
    void set_use_display_format_when_editing(bool value);
    bool use_thousand_separator() const { return m_use_thousand_separator; }
    void set_use_thousand_separator(bool value);

    // The text of a number as a cell shows it.
    std::string format_number(double value) const;

private:
    CurrencyEditProperties(const CurrencyEditProperties& other) = default;

    int m_decimal_places = 2;
    std::string m_display_format;
    double m_min_value = 0.0;
    double m_max_value = 0.0;
    bool m_use_display_format_when_editing = false;
    bool m_use_thousand_separator = false;
};

} // namespace tavlo::grid
