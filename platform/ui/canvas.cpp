/*
 * Draws text, fills, outlines, lines and pictures through cairo and Pango, using the canvas's
 * font, brush and pen as the current style. strip_prefix and setup_layout turn a string and a
 * TextFormat into a Pango layout; text_rect, measure_text and text_out then place, measure or draw
 * it. Shapes build a cairo path, fill it with the brush when its style is solid and stroke it with
 * the pen. m_pos is the current point shared by text_out, move_to and line_to. A canvas built on a
 * Picture owns its cairo context and frees it on destruction; one built on a caller's context
 * never does.
 */
#include "platform/ui/canvas.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

#include "platform/ui/font_map.h"

namespace tavlo::ui {

namespace {

// Strips "&" prefixes: "&&" is a literal "&", "&x" underlines x. Returns the
// byte range of the underlined character (start, length), or (-1, 0).
std::string strip_prefix(std::string_view text, int& mark_start, int& mark_length)
{
    // Example: "&File" gives "File" with mark (0, 1), "A&&B" gives "A&B" with no mark, and a lone
    // trailing "&" is kept as it is.
    std::string out;
    out.reserve(text.size());
    mark_start = -1;
    mark_length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // Only the first marked character is underlined; later "&x" pairs just lose their
            // ampersand.
            if (text[i] != '&' && mark_start < 0) {
                mark_start = static_cast<int>(out.size());
                std::size_t len = 1;
                const auto c = static_cast<unsigned char>(text[i]);
                // The mark length comes from the UTF-8 lead byte, so a multi-byte character is
                // underlined whole. It is clamped to the bytes left, in case the string is cut
                // short.
                if (c >= 0xF0)
                    len = 4;
                else if (c >= 0xE0)
                    len = 3;
                else if (c >= 0xC0)
                    len = 2;
                mark_length = static_cast<int>(std::min(len, text.size() - i));
            }
        }
        out += text[i];
    }
    return out;
}

void setup_layout(PangoLayout* layout, std::string_view text, int width, const TextFormat& format)
{
    int mark_start = -1;
    int mark_length = 0;
    const std::string shown = format.prefix ? strip_prefix(text, mark_start, mark_length) : std::string(text);
    pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
    if (mark_start >= 0) {
        // Copies any attributes the layout already has, so the underline is added to them rather
        // than replacing them.
        PangoAttrList* attrs = pango_attr_list_copy(pango_layout_get_attributes(layout));
        if (!attrs)
            attrs = pango_attr_list_new();
        PangoAttribute* u = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        u->start_index = static_cast<guint>(mark_start);
        u->end_index = static_cast<guint>(mark_start + mark_length);
        pango_attr_list_insert(attrs, u);
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // A layout width is set only for word break or an end ellipsis with a positive width.
    // Otherwise the width stays unset and the text keeps its natural width.
    if (format.word_break && width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else if (format.end_ellipsis && width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    // With both flags, the text wraps and also ends in an ellipsis, where Pango cuts it short.
    if (format.end_ellipsis && format.word_break)
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    switch (format.h_align) {
    case HAlign::left:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
    case HAlign::center:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case HAlign::right:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    }
}

} // namespace

Canvas::Canvas(cairo_t* cr)
    : m_cr(cr)
    , m_owns(false)
{ }

Canvas::Canvas(Picture& picture)
    : m_cr(cairo_create(picture.surface()))
    , m_owns(true)
{ }

Canvas::~Canvas()
{
    if (m_owns)
        cairo_destroy(m_cr);
}

void Canvas::set_source(Colour color) const
{
    const Colour c = resolve_color(color);
    cairo_set_source_rgb(m_cr, red_of(c) / 255.0, green_of(c) / 255.0, blue_of(c) / 255.0);
}

Size Canvas::text_extent(std::string_view text) const
{
    return FontMap::instance().text_extent(m_font, text);
}

// Draws the text as it is, with no prefix handling, at its natural size. The brush fills only the
// box the text covers, and the current point moves to its right edge.
void Canvas::text_out(int x, int y, std::string_view text)
{
    PangoLayout* layout = FontMap::instance().create_layout(m_cr, m_font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    if (m_brush.style == BrushStyle::solid)
        fill_rect(Rect::from_size(x, y, w, h), m_brush.color);
    set_source(m_font.color());
    cairo_move_to(m_cr, x, y);
    pango_cairo_show_layout(m_cr, layout);
    m_pos = Point { x + w, y };
    g_object_unref(layout);
}

Size Canvas::measure_text(int width, std::string_view text, const TextFormat& format) const
{
    // Lays the text out without drawing, so the reported size matches what text_rect would produce
    // for the same width and format.
    PangoLayout* layout = FontMap::instance().create_layout(nullptr, m_font);
    setup_layout(layout, text, width, format);
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return Size { w, h };
}

Rect Canvas::text_rect(const Rect& rect, std::string_view text, const TextFormat& format)
{
    if (m_brush.style == BrushStyle::solid)
        fill_rect(rect, m_brush.color);
    PangoLayout* layout = FontMap::instance().create_layout(m_cr, m_font);
    setup_layout(layout, text, rect.width(), format);
    PangoRectangle logical {};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // pango_layout_get_width is -1 when no width was set. In that case the text is aligned here by
    // hand; otherwise Pango aligns it within the rectangle's width.
    const bool fixed_width = pango_layout_get_width(layout) >= 0;
    const int w = fixed_width ? logical.width : logical.width;
    int x = rect.left;
    if (!fixed_width) {
        if (format.h_align == HAlign::center)
            x = rect.left + (rect.width() - w) / 2;
        else if (format.h_align == HAlign::right)
            x = rect.right - w;
        // Subtracting the logical x offset puts the first pixel of the text, not the layout
        // origin, at the computed x.
        x -= logical.x;
    }
    int y = rect.top;
    if (format.v_align == VAlign::center)
        y = rect.top + (rect.height() - logical.height) / 2;
    else if (format.v_align == VAlign::bottom)
        y = rect.bottom - logical.height;
    if (format.clip) {
        cairo_save(m_cr);
        cairo_rectangle(m_cr, rect.left, rect.top, rect.width(), rect.height());
        cairo_clip(m_cr);
    }
    set_source(m_font.color());
    cairo_move_to(m_cr, x, y);
    pango_cairo_show_layout(m_cr, layout);
    if (format.clip)
        cairo_restore(m_cr);
    g_object_unref(layout);
    // The returned rectangle is the text's logical box as placed on the canvas, which may be
    // smaller than the rectangle passed in.
    const int left = fixed_width ? x + logical.x : x + logical.x;
    return Rect::from_size(left, y, logical.width, logical.height);
}

void Canvas::fill_rect(const Rect& rect)
{
    fill_rect(rect, m_brush.color);
}

void Canvas::fill_rect(const Rect& rect, Colour color)
{
    // Empty rectangles and clNone draw nothing, so clNone works as a transparent fill colour.
    if (rect.empty() || color == clNone)
        return;
    set_source(color);
    cairo_rectangle(m_cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_fill(m_cr);
}

void Canvas::frame_rect(const Rect& rect, Colour color)
{
    if (rect.empty() || color == clNone)
        return;
    set_source(color);
    cairo_set_line_width(m_cr, 1.0);
    // Half-pixel offsets and a width one pixel short centre the 1-pixel stroke on the rectangle's
    // outermost pixels. Example: a 10-pixel-wide rectangle strokes x from left+0.5 to left+9.5.
    cairo_rectangle(m_cr, rect.left + 0.5, rect.top + 0.5, rect.width() - 1.0, rect.height() - 1.0);
    cairo_stroke(m_cr);
}

void Canvas::stroke_with_pen()
{
    set_source(m_pen.color);
    // Pen widths below 1, zero included, are drawn 1 pixel wide.
    cairo_set_line_width(m_cr, std::max(1, m_pen.width));
    static const double dash[] = { 4.0, 2.0 };
    static const double dot[] = { 1.0, 1.0 };
    if (m_pen.style == PenStyle::dash)
        cairo_set_dash(m_cr, dash, 2, 0);
    else if (m_pen.style == PenStyle::dot)
        cairo_set_dash(m_cr, dot, 2, 0);
    cairo_stroke(m_cr);
    // The dash pattern is cleared after each stroke, so dashes never leak into later strokes.
    cairo_set_dash(m_cr, nullptr, 0, 0);
}

void Canvas::rectangle(const Rect& rect)
{
    if (rect.empty())
        return;
    if (m_brush.style == BrushStyle::solid)
        fill_rect(rect, m_brush.color);
    if (m_pen.style == PenStyle::clear)
        return;
    // Insets by half the pen width so the whole stroke stays inside the rectangle. Example: a
    // 3-pixel pen insets 1.5 pixels on each side.
    const double inset = std::max(1, m_pen.width) / 2.0;
    cairo_rectangle(
        m_cr, rect.left + inset, rect.top + inset, rect.width() - 2 * inset, rect.height() - 2 * inset);
    stroke_with_pen();
}

void Canvas::round_rect(const Rect& rect, int radius)
{
    if (rect.empty())
        return;
    const double inset = std::max(1, m_pen.width) / 2.0;
    const double l = rect.left + inset;
    const double t = rect.top + inset;
    const double r = rect.right - inset;
    const double b = rect.bottom - inset;
    // The radius is clamped to half the smaller side, so a large radius on a small box gives a
    // pill shape rather than crossing arcs.
    const double rad = std::min<double>(radius, std::min(r - l, b - t) / 2);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, r - rad, t + rad, rad, -M_PI / 2, 0);
    cairo_arc(m_cr, r - rad, b - rad, rad, 0, M_PI / 2);
    cairo_arc(m_cr, l + rad, b - rad, rad, M_PI / 2, M_PI);
    cairo_arc(m_cr, l + rad, t + rad, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
    if (m_brush.style == BrushStyle::solid) {
        set_source(m_brush.color);
        // fill_preserve keeps the path so the pen can stroke the same outline afterwards.
        cairo_fill_preserve(m_cr);
    }
    if (m_pen.style != PenStyle::clear)
        stroke_with_pen();
    // Clears the path, which would otherwise remain when the pen is clear.
    cairo_new_path(m_cr);
}

void Canvas::ellipse(const Rect& rect)
{
    if (rect.empty())
        return;
    const double inset = std::max(1, m_pen.width) / 2.0;
    cairo_save(m_cr);
    cairo_translate(m_cr, (rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    // Scales a unit circle to the two radii. The minimum of 0.5 keeps the scale from reaching zero
    // or going negative on tiny rectangles.
    cairo_scale(m_cr, std::max(0.5, rect.width() / 2.0 - inset), std::max(0.5, rect.height() / 2.0 - inset));
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the fill and stroke undoes the scaling but keeps the path, so the pen width
    // is not stretched with the ellipse.
    cairo_restore(m_cr);
    if (m_brush.style == BrushStyle::solid) {
        set_source(m_brush.color);
        cairo_fill_preserve(m_cr);
    }
    if (m_pen.style != PenStyle::clear)
        stroke_with_pen();
    cairo_new_path(m_cr);
}

void Canvas::move_to(int x, int y)
{
    m_pos = Point { x, y };
}

void Canvas::line_to(int x, int y)
{
    if (m_pen.style != PenStyle::clear) {
        // Odd pen widths shift the line half a pixel, so it covers whole pixels instead of
        // straddling two.
        const double half = std::max(1, m_pen.width) % 2 ? 0.5 : 0.0;
        if (m_pos.y == y) {
            cairo_move_to(m_cr, m_pos.x, y + half);
            cairo_line_to(m_cr, x, y + half);
        } else if (m_pos.x == x) {
            cairo_move_to(m_cr, x + half, m_pos.y);
            cairo_line_to(m_cr, x + half, y);
        } else {
            cairo_move_to(m_cr, m_pos.x + half, m_pos.y + half);
            cairo_line_to(m_cr, x + half, y + half);
        }
        stroke_with_pen();
    }
    // The current point moves even when the pen is clear.
    m_pos = Point { x, y };
}

void Canvas::line(int x1, int y1, int x2, int y2, Colour color)
{
    // Draws with a temporary solid 1-pixel pen and puts the caller's pen back.
    const Pen saved = m_pen;
    m_pen = Pen { color, 1, PenStyle::solid };
    move_to(x1, y1);
    line_to(x2, y2);
    m_pen = saved;
}

void Canvas::gradient(const Rect& rect, Colour from, Colour to, bool vertical)
{
    if (rect.empty())
        return;
    const Colour a = resolve_color(from);
    const Colour b = resolve_color(to);
    // A vertical gradient runs from the top colour to the bottom one; a horizontal gradient runs
    // from left to right.
    cairo_pattern_t* pattern = vertical ? cairo_pattern_create_linear(0, rect.top, 0, rect.bottom)
                                        : cairo_pattern_create_linear(rect.left, 0, rect.right, 0);
    cairo_pattern_add_color_stop_rgb(pattern, 0, red_of(a) / 255.0, green_of(a) / 255.0, blue_of(a) / 255.0);
    cairo_pattern_add_color_stop_rgb(pattern, 1, red_of(b) / 255.0, green_of(b) / 255.0, blue_of(b) / 255.0);
    cairo_set_source(m_cr, pattern);
    cairo_rectangle(m_cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_fill(m_cr);
    cairo_pattern_destroy(pattern);
}

void Canvas::draw(int x, int y, const Picture& picture)
{
    if (picture.empty())
        return;
    cairo_set_source_surface(m_cr, picture.surface(), x, y);
    cairo_rectangle(m_cr, x, y, picture.width(), picture.height());
    cairo_fill(m_cr);
}

void Canvas::stretch_draw(const Rect& rect, const Picture& picture)
{
    if (picture.empty() || rect.empty())
        return;
    // At the same size, draws without scaling or filtering.
    if (rect.width() == picture.width() && rect.height() == picture.height())
        return draw(rect.left, rect.top, picture);
    cairo_save(m_cr);
    cairo_rectangle(m_cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(m_cr);
    cairo_translate(m_cr, rect.left, rect.top);
    cairo_scale(m_cr, static_cast<double>(rect.width()) / picture.width(),
        static_cast<double>(rect.height()) / picture.height());
    cairo_set_source_surface(m_cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    // Pad extension repeats the edge pixels, so filtering does not blend transparent pixels into
    // the borders of the scaled picture.
    cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Canvas::save()
{
    cairo_save(m_cr);
}
void Canvas::restore()
{
    cairo_restore(m_cr);
}
void Canvas::translate(int dx, int dy)
{
    cairo_translate(m_cr, dx, dy);
}

void Canvas::clip(const Rect& rect)
{
    cairo_rectangle(m_cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(m_cr);
}

Rect Canvas::clip_bounds() const
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
    // Rounds outwards, so a fractional clip gives the smallest whole-pixel rectangle that covers
    // it.
    return Rect { static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)),
        static_cast<int>(std::ceil(x2)), static_cast<int>(std::ceil(y2)) };
}

} // namespace tavlo::ui
