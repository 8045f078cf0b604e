/*
 * Keeps a style's colour, text colour, font and tag, with flags recording which look values are
 * set. Every setter stores its value and calls changed(), which runs m_on_change when one is
 * installed.
 */
#include "platform/grid/style.h"

namespace tavlo::grid {

// Copies the look and the tag but not m_on_change, so a copy does not report to the original's
// listener.
Style::Style(const Style& other)
    : base::Persistent(other)
    , m_color(other.m_color)
    , m_text_color(other.m_text_color)
    , m_font(other.m_font)
    , m_tag(other.m_tag)
    , m_assigned(other.m_assigned)
{ }

Style& Style::operator=(const Style& other)
{
    // Assignment keeps this style's own handler and reports through it; assigning a style to
    // itself reports nothing.
    if (this != &other) {
        m_color = other.m_color;
        m_text_color = other.m_text_color;
        m_font = other.m_font;
        m_tag = other.m_tag;
        m_assigned = other.m_assigned;
        changed();
    }
    return *this;
}

std::string_view Style::class_name() const
{
    return "TcxStyle";
}

void Style::set_color(ui::Colour color)
{
    m_color = color;
    m_assigned |= svColor;
    changed();
}

void Style::set_text_color(ui::Colour color)
{
    m_text_color = color;
    m_assigned |= svTextColor;
    changed();
}

void Style::set_font(const ui::Font& font)
{
    m_font = font;
    m_assigned |= svFont;
    changed();
}

// Setting one font attribute marks the whole font as set, so apply_style then takes every
// attribute of m_font.
void Style::set_font_name(const std::string& name)
{
    m_font.set_name(name);
    m_assigned |= svFont;
    changed();
}

void Style::set_font_size(int points)
{
    m_font.set_size(points);
    m_assigned |= svFont;
    changed();
}

void Style::set_font_height(int pixels)
{
    m_font.set_height(pixels);
    m_assigned |= svFont;
    changed();
}

void Style::set_font_style(unsigned style)
{
    // Style bits other than bold, italic, underline and strike-out are dropped.
    m_font.set_style(style & (ui::fsBold | ui::fsItalic | ui::fsUnderline | ui::fsStrikeOut));
    m_assigned |= svFont;
    changed();
}

void Style::set_font_charset(int charset)
{
    m_font.set_charset(charset);
    m_assigned |= svFont;
    changed();
}

void Style::set_font_color(ui::Colour color)
{
    m_font.set_color(color);
    m_assigned |= svFont;
    changed();
}

void Style::set_tag(std::int64_t tag)
{
    // The tag sets no assigned flag.
    m_tag = tag;
    changed();
}

void Style::reset(unsigned values)
{
    // Only the flags are cleared; the stored values stay as they were.
    m_assigned &= ~values;
    changed();
}

bool Style::same_look(const Style& other) const
{
    // Compares the values even for parts that are not set, and ignores the tag.
    return m_assigned == other.m_assigned && m_color == other.m_color && m_text_color == other.m_text_color
        && m_font.same_look(other.m_font);
}

void Style::changed()
{
    if (m_on_change)
        m_on_change();
}

} // namespace tavlo::grid
