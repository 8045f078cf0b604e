#pragma once

#include <string>

#include "platform/grid/edit_properties.h"
#include "platform/ui/picture.h"

namespace tavlo::grid {

// A check box editor ("TcxCheckBoxProperties"). A value is checked when it
// matches the checked value, unchecked when it matches the unchecked value,
// and grayed otherwise (also the grayed value itself); a null shows as the
// null style says. The box sits where alignment_horz() says.
//
// A glyph strip replaces the standard box when set (the radio-style marker
// columns use one): glyph_count() pictures side by side.
class CheckBoxProperties : public EditProperties {
public:
    // How a cell without a value is drawn (0, 1, 2 as hosts number them).
    enum class NullStyle : std::uint8_t {
        Unchecked = 0,
        Inactive = 1,
        GrayedChecked = 2,
    };
    enum class State : std::uint8_t {
        Unchecked,
        Checked,
        Grayed,
    };

    CheckBoxProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::CheckBox; }
    std::unique_ptr<EditProperties> clone() const override;

    State state_of(const Value& value) const;
    bool edits_text() const override { return false; }
    // Checked goes to grayed (when allowed) or unchecked, grayed to
    // unchecked (or checked when grayed is no longer allowed), unchecked to
    // checked.
    std::optional<Value> toggled(const Value& value) const override;
    // The display text of the value's state.
    std::string display_text(const Value& value) const override;
    // A display text (ignoring case), "True"/"False" or a number; blank text
    // is the grayed value when grayed is allowed, else the unchecked value.
    Value parse_edit_text(std::string_view text) const override;

    NullStyle null_style() const { return m_null_style; }
    void set_null_style(NullStyle style);
    bool allow_grayed() const { return m_allow_grayed; }
    void set_allow_grayed(bool value);

    const Value& value_checked() const { return m_value_checked; }
    void set_value_checked(const Value& value);
    const Value& value_unchecked() const { return m_value_unchecked; }
    void set_value_unchecked(const Value& value);
    const Value& value_grayed() const { return m_value_grayed; }
    void set_value_grayed(const Value& value);

    const std::string& display_checked() const { return m_display_checked; }
    void set_display_checked(const std::string& text);
    const std::string& display_unchecked() const { return m_display_unchecked; }
    void set_display_unchecked(const std::string& text);
    const std::string& display_grayed() const { return m_display_grayed; }
    void set_display_grayed(const std::string& text);

    const ui::Picture& glyph() const { return m_glyph; }
    void set_glyph(const ui::Picture& glyph);
    // Whether a glyph strip is set (its width plus height is not 0).
    bool has_glyph() const;
    int glyph_count() const { return m_glyph_count; }
    void set_glyph_count(int count);

private:
    CheckBoxProperties(const CheckBoxProperties& other) = default;

    NullStyle m_null_style = NullStyle::GrayedChecked;
    bool m_allow_grayed = false;
    Value m_value_checked = Value::from_bool(true);
    Value m_value_unchecked = Value::from_bool(false);
    Value m_value_grayed;
    std::string m_display_checked = "True";
    std::string m_display_unchecked = "False";
    std::string m_display_grayed;
    ui::Picture m_glyph;
    int m_glyph_count = 0;
};

} // namespace tavlo::grid
