#pragma once

#include <functional>
#include <string>

#include "platform/ui/color.h"

namespace tavlo::ui {

// Style bits of a font.
enum FontStyle : unsigned {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// Character sets the system names fonts by.
inline constexpr int ANSI_CHARSET_ID = 0;
inline constexpr int DEFAULT_CHARSET_ID = 1;
inline constexpr int HANGEUL_CHARSET_ID = 129;

// A font description. Sizes follow the classic convention at 96 DPI: size in
// points, height in pixels where a negative height is the character height
// (what the points give: 9 pt is height -12) and a positive one the cell
// height including internal leading. Setting either changes the other.
//
// A font may carry a change notice (set by the control that owns it); copying
// a font copies its description only, never the notice of the source.
class Font {
public:
    Font();
    Font(std::string name, int size_points, unsigned style = 0, Colour color = clWindowText);
    Font(const Font& other);
    Font& operator=(const Font& other);

    const std::string& name() const { return m_name; }
    void set_name(const std::string& name);

    int size() const;
    void set_size(int points);

    int height() const { return m_height; }
    void set_height(int pixels);

    // The em size in pixels used for rendering.
    double pixel_size() const;

    unsigned style() const { return m_style; }
    void set_style(unsigned style);
    bool bold() const { return (m_style & fsBold) != 0; }
    bool italic() const { return (m_style & fsItalic) != 0; }
    bool underline() const { return (m_style & fsUnderline) != 0; }
    bool strike_out() const { return (m_style & fsStrikeOut) != 0; }

    int charset() const { return m_charset; }
    void set_charset(int charset);

    Colour color() const { return m_color; }
    void set_color(Colour color);

    // Copies every setting of another font (one change notice).
    void assign(const Font& other);

    void set_on_change(std::function<void()> on_change) { m_on_change = std::move(on_change); }

    bool same_look(const Font& other) const;

private:
    void changed();

    std::string m_name;
    int m_height;
    unsigned m_style = 0;
    int m_charset = DEFAULT_CHARSET_ID;
    Colour m_color = clWindowText;
    std::function<void()> m_on_change;
};

} // namespace tavlo::ui
