#pragma once

#include <string_view>

#include "platform/ui/brush.h"
#include "platform/ui/font.h"
#include "platform/ui/pen.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_format.h"

typedef struct _cairo cairo_t;

namespace tavlo::ui {

// Drawing in pixels on a cairo target, in the manner of a classic canvas: the
// current font, brush and pen decide how text, fills and lines look. Lines
// and outlines sit on whole pixels; a line's end point is not drawn. Text and
// rectangles fill their background with the brush unless its style is clear.
class Canvas {
public:
    // Draws on a cairo context the caller keeps.
    explicit Canvas(cairo_t* cr);
    // Draws on a picture; the picture must outlive the canvas.
    explicit Canvas(Picture& picture);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Font& font() { return m_font; }
    void set_font(const Font& font) { m_font = font; }
    Brush& brush() { return m_brush; }
    Pen& pen() { return m_pen; }

    Size text_extent(std::string_view text) const;
    int text_width(std::string_view text) const { return text_extent(text).width; }
    int text_height(std::string_view text) const { return text_extent(text).height; }

    void text_out(int x, int y, std::string_view text);
    // Draws text in a rectangle; returns the rectangle the text covers.
    Rect text_rect(const Rect& rect, std::string_view text, const TextFormat& format);
    // The size the text needs in a rectangle of that width (word break uses
    // it; without word break the width is the text's own).
    Size measure_text(int width, std::string_view text, const TextFormat& format) const;

    void fill_rect(const Rect& rect);
    void fill_rect(const Rect& rect, Colour color);
    void frame_rect(const Rect& rect, Colour color);
    void rectangle(const Rect& rect);
    void round_rect(const Rect& rect, int radius);
    void ellipse(const Rect& rect);
    void move_to(int x, int y);
    void line_to(int x, int y);
    void line(int x1, int y1, int x2, int y2, Colour color);
    void gradient(const Rect& rect, Colour from, Colour to, bool vertical = true);

    void draw(int x, int y, const Picture& picture);
    void stretch_draw(const Rect& rect, const Picture& picture);

    // Drawing state: save/restore nest; translate moves the origin; clip
    // narrows the drawable area (in current coordinates).
    void save();
    void restore();
    void translate(int dx, int dy);
    void clip(const Rect& rect);
    // The drawable area in current coordinates.
    Rect clip_bounds() const;

    cairo_t* cairo() const { return m_cr; }

private:
    void set_source(Colour color) const;
    void stroke_with_pen();

    cairo_t* m_cr;
    bool m_owns;
    Font m_font;
    Brush m_brush;
    Pen m_pen;
    Point m_pos;
};

} // namespace tavlo::ui
