/*
 * Maps a cell value to one of three check states and back. state_of decides the state from the
 * null style and the checked and unchecked values. toggled and display_text build on it, while
 * parse_edit_text matches typed text against the display texts before falling back to Boolean
 * parsing. Most setters go through update, but set_glyph assigns and calls changed itself.
 */
#include "platform/grid/check_box_properties.h"

#include <algorithm>

#include "platform/grid/grid_error.h"
#include "platform/grid/value_text.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view CheckBoxProperties::class_name() const
{
    return "TcxCheckBoxProperties";
}

std::unique_ptr<EditProperties> CheckBoxProperties::clone() const
{
    // Built with new here because the copy constructor is private, which std::make_unique could
    // not reach.
    return std::unique_ptr<EditProperties>(new CheckBoxProperties(*this));
}

CheckBoxProperties::State CheckBoxProperties::state_of(const Value& value) const
{
    // A null is judged by the null style straight away only when the grayed value is null too;
    // otherwise it is first compared with the checked and unchecked values. Inactive and
    // GrayedChecked both give Grayed.
    if (value.is_null() && m_value_grayed.is_null())
        return m_null_style == NullStyle::Unchecked ? State::Unchecked : State::Grayed;
    // Checked is tested first, so when the checked and unchecked values are equal the state is
    // Checked.
    if (same_value(value, m_value_checked))
        return State::Checked;
    if (same_value(value, m_value_unchecked))
        return State::Unchecked;
    if (value.is_null())
        return m_null_style == NullStyle::Unchecked ? State::Unchecked : State::Grayed;
    return State::Grayed;
}

std::optional<Value> CheckBoxProperties::toggled(const Value& value) const
{
    switch (state_of(value)) {
    case State::Checked:
        // Example without grayed allowed: checked gives the unchecked value, while grayed and
        // unchecked both give the checked value.
        return m_allow_grayed ? m_value_grayed : m_value_unchecked;
    case State::Grayed:
        return m_allow_grayed ? m_value_unchecked : m_value_checked;
    case State::Unchecked:
        break;
    }
    return m_value_checked;
}

std::string CheckBoxProperties::display_text(const Value& value) const
{
    switch (state_of(value)) {
    case State::Checked:
        return m_display_checked;
    case State::Unchecked:
        return m_display_unchecked;
    case State::Grayed:
        break;
    }
    return m_display_grayed;
}

Value CheckBoxProperties::parse_edit_text(std::string_view text) const
{
    std::string_view trimmed = text::trim_blanks(text);
    // The non-empty tests keep an empty display text from matching blank input, which falls to the
    // grayed branch instead.
    if (!trimmed.empty() && text::same_text_ignoring_case(trimmed, m_display_checked))
        return m_value_checked;
    if (!trimmed.empty() && text::same_text_ignoring_case(trimmed, m_display_unchecked))
        return m_value_unchecked;
    if (trimmed.empty()
        || (!m_display_grayed.empty() && text::same_text_ignoring_case(trimmed, m_display_grayed)))
        return m_allow_grayed ? m_value_grayed : m_value_unchecked;
    bool checked = false;
    // Any other text must read as a Boolean; a failure throws GridError naming the trimmed text.
    if (parse_boolean_text(trimmed, checked) != ParseStatus::Ok)
        throw GridError("'" + std::string(trimmed) + "' is not a valid check box value");
    return checked ? m_value_checked : m_value_unchecked;
}

void CheckBoxProperties::set_null_style(NullStyle style)
{
    update(m_null_style, style);
}

void CheckBoxProperties::set_allow_grayed(bool value)
{
    update(m_allow_grayed, value);
}

void CheckBoxProperties::set_value_checked(const Value& value)
{
    update(m_value_checked, value);
}

void CheckBoxProperties::set_value_unchecked(const Value& value)
{
    update(m_value_unchecked, value);
}

void CheckBoxProperties::set_value_grayed(const Value& value)
{
    update(m_value_grayed, value);
}

void CheckBoxProperties::set_display_checked(const std::string& text)
{
    update(m_display_checked, text);
}

void CheckBoxProperties::set_display_unchecked(const std::string& text)
{
    update(m_display_unchecked, text);
}

void CheckBoxProperties::set_display_grayed(const std::string& text)
{
    update(m_display_grayed, text);
}

void CheckBoxProperties::set_glyph(const ui::Picture& glyph)
{
    m_glyph = glyph;
    changed();
}

bool CheckBoxProperties::has_glyph() const
{
    return m_glyph.width() + m_glyph.height() != 0;
}

void CheckBoxProperties::set_glyph_count(int count)
{
    // Negative counts are stored as 0.
    update(m_glyph_count, std::max(count, 0));
}

} // namespace tavlo::grid
