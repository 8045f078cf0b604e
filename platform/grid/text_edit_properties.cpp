/*
 * Settings of a plain text editor and the parsing of its typed text into a text Value. Parsing
 * first checks the text against the maximum length counted in UTF-8 characters, and subclasses
 * reuse that check through check_length. Every setter passes its field and new value to the base's
 * update.
 */
#include "platform/grid/text_edit_properties.h"

#include <algorithm>

#include "platform/grid/grid_error.h"
#include "platform/text/utf8.h"

namespace tavlo::grid {

std::string_view TextEditProperties::class_name() const
{
    return "TcxTextEditProperties";
}

std::unique_ptr<EditProperties> TextEditProperties::clone() const
{
    // new rather than make_unique, because the copy constructor is protected.
    return std::unique_ptr<EditProperties>(new TextEditProperties(*this));
}

Value TextEditProperties::parse_edit_text(std::string_view text) const
{
    check_length(text);
    return Value::from_text(std::string(text));
}

void TextEditProperties::check_length(std::string_view text) const
{
    // Counts UTF-8 characters, not bytes, so a limit of 3 accepts three two-byte letters; a limit
    // of 0 accepts any length.
    if (m_max_length > 0 && text::utf8_length(text) > static_cast<std::size_t>(m_max_length))
        throw GridError("The text is longer than " + std::to_string(m_max_length) + " characters");
}

void TextEditProperties::set_auto_select(bool value)
{
    update(m_auto_select, value);
}

void TextEditProperties::set_hide_selection(bool value)
{
    update(m_hide_selection, value);
}

void TextEditProperties::set_max_length(int length)
{
    // Negative lengths are stored as 0, that is no limit: -5 becomes 0.
    update(m_max_length, std::max(length, 0));
}

void TextEditProperties::set_use_left_alignment_on_editing(bool value)
{
    update(m_use_left_alignment_on_editing, value);
}

void TextEditProperties::set_validate_on_enter(bool value)
{
    update(m_validate_on_enter, value);
}

} // namespace tavlo::grid
