#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/persistent.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace tavlo::grid {

// How a part of the view looks: background colour, text colour, font and a
// free tag. Each of colour, text colour and font counts only once it is set
// (assigned_values()); an unset value leaves the painter's default, so a
// style can change one thing and inherit the rest.
//
// Copying copies the values and marks, never the change notice.
class Style : public base::Persistent {
public:
    enum AssignedValue : unsigned {
        svColor = 1,
        svTextColor = 2,
        svFont = 4,
    };

    Style() = default;
    Style(const Style& other);
    Style& operator=(const Style& other);

    std::string_view class_name() const override;

    ui::Colour color() const { return m_color; }
    void set_color(ui::Colour color);
    ui::Colour text_color() const { return m_text_color; }
    void set_text_color(ui::Colour color);

    // The font; setting any part of it marks the font as set.
    const ui::Font& font() const { return m_font; }
    void set_font(const ui::Font& font);
    void set_font_name(const std::string& name);
    void set_font_size(int points);
    void set_font_height(int pixels);
    // Bits of ui::FontStyle; others are dropped.
    void set_font_style(unsigned style);
    void set_font_charset(int charset);
    void set_font_color(ui::Colour color);

    std::int64_t tag() const { return m_tag; }
    void set_tag(std::int64_t tag);

    unsigned assigned_values() const { return m_assigned; }
    bool has(AssignedValue value) const { return (m_assigned & value) != 0; }
    // Unsets values (the value itself stays, unused).
    void reset(unsigned values);

    bool same_look(const Style& other) const;

    // Told after every change (the view repaints).
    void set_on_change(std::function<void()> on_change) { m_on_change = std::move(on_change); }

private:
    void changed();

    ui::Colour m_color = ui::clWindow;
    ui::Colour m_text_color = ui::clWindowText;
    ui::Font m_font;
    std::int64_t m_tag = 0;
    unsigned m_assigned = 0;
    std::function<void()> m_on_change;
};

} // namespace tavlo::grid
