/*
 * Stores a font description and converts between point sizes and pixel heights at a fixed 96 DPI.
 * Each setter ignores an unchanged value and otherwise calls the change notice, so an owner hears
 * of every real change once. Copy construction and assignment move only the description fields.
 */
#include "platform/ui/font.h"

#include <cmath>

namespace tavlo::ui {

namespace {
// FontMap sets pango to the same 96, so pixel sizes agree between the two.
constexpr int k_dpi = 96;

// Converts points to a negative character height with rounding: 9 pt gives -lround(12) = -12, and
// 10 pt gives -lround(13.33) = -13.
int points_to_height(int points)
{
    return -static_cast<int>(std::lround(points * static_cast<double>(k_dpi) / 72.0));
}
} // namespace

Font::Font()
    : m_name("굴림")
    , m_height(points_to_height(9))
    , m_charset(HANGEUL_CHARSET_ID)
{ }

Font::Font(std::string name, int size_points, unsigned style, Colour color)
    : m_name(std::move(name))
    , m_height(points_to_height(size_points))
    , m_style(style)
    , m_color(color)
{ }

Font::Font(const Font& other)
    : m_name(other.m_name)
    , m_height(other.m_height)
    , m_style(other.m_style)
    , m_charset(other.m_charset)
    , m_color(other.m_color)
{ }

Font& Font::operator=(const Font& other)
{
    // Going through assign means the target keeps its own notice and fires it once.
    assign(other);
    return *this;
}

void Font::assign(const Font& other)
{
    // Self-assignment does nothing and fires no notice.
    if (this == &other)
        return;
    m_name = other.m_name;
    m_height = other.m_height;
    m_style = other.m_style;
    m_charset = other.m_charset;
    m_color = other.m_color;
    changed();
}

void Font::set_name(const std::string& name)
{
    if (name == m_name)
        return;
    m_name = name;
    changed();
}

int Font::size() const
{
    // A positive height counts its internal leading; the classic libraries
    // report the size of the character height either way.
    const double em = pixel_size();
    // Example: height -12 gives 12 px and 9 pt; height 16 gives 13.6 px and lround(10.2) = 10 pt.
    return static_cast<int>(std::lround(em * 72.0 / k_dpi));
}

void Font::set_size(int points)
{
    set_height(points_to_height(points));
}

void Font::set_height(int pixels)
{
    if (pixels == m_height)
        return;
    m_height = pixels;
    changed();
}

double Font::pixel_size() const
{
    if (m_height < 0)
        return -m_height;
    // A zero height renders at 12 pixels.
    if (m_height == 0)
        return 12.0;
    // A cell height includes the internal leading, about a sixth of it for
    // the faces we render with.
    return m_height * 0.85;
}

void Font::set_style(unsigned style)
{
    // Bits outside the four style flags are dropped before comparing, so stray bits never fire a
    // notice.
    style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
    if (style == m_style)
        return;
    m_style = style;
    changed();
}

void Font::set_charset(int charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    changed();
}

void Font::set_color(Colour color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

bool Font::same_look(const Font& other) const
{
    // Compares description fields only, never the notice.
    return m_name == other.m_name && m_height == other.m_height && m_style == other.m_style
        && m_charset == other.m_charset && m_color == other.m_color;
}

void Font::changed()
{
    if (m_on_change)
        m_on_change();
}

} // namespace tavlo::ui
