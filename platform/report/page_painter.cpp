/*
 * Paints the draw commands of one prepared page onto a cairo context in report units.
 * PagePainter::paint wraps the work in a save and restore with square caps and miter joins, and a
 * Painter walks the commands in order. Frame sides, lines, underlines and strike-outs share one
 * stroke batch keyed by pen width and colour, and glyphs share one text batch keyed by face and
 * colour, with glyph indices and advances taken from FontCache.
 */
#include "platform/report/page_painter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/report/font_cache.h"
#include "platform/report/frame.h"
#include "platform/report/prepared_report.h"
#include "platform/text/utf8.h"
#include "platform/ui/picture.h"

namespace tavlo::report {

namespace {

// Divides each channel by 255 into cairo's 0 to 1 range, so a channel of 128 becomes about 0.502.
void set_colour(cairo_t* cr, Colour colour)
{
    cairo_set_source_rgb(cr, red_of(colour) / 255.0, green_of(colour) / 255.0, blue_of(colour) / 255.0);
}

// Draws the commands of a page in order, gathering what can be drawn in one
// go: frame lines of one width and colour, and glyphs of one face and colour
// into one text call. Both are flushed before anything that could cover them
// (fills, shapes, pictures, clips), so the page looks as if each command were
// drawn alone; only texts come out above the frame lines gathered with them.
// Frame lines that continue or overlap each other (the shared edges of a
// table's cells) are joined into one, which draws the same pixels: a table
// then costs a few long lines instead of four per cell, and one text call
// per face instead of one per cell, which is what kept PDF output slow.
class Painter {
public:
    Painter(cairo_t* cr, const PreparedReport& report, const PreparedPage& page)
        : m_cr(cr)
        , m_report(report)
        , m_page(page)
        , m_cache(FontCache::instance())
    { }

    void paint()
    {
        // Counts open clips, so a stray end_clip is ignored and clips left open are restored at
        // the end.
        int clips = 0;
        for (const DrawCommand& command : m_page.commands) {
            switch (command.kind) {
            case DrawKind::text:
                text(command);
                break;
            case DrawKind::rectangle:
                rectangle(command);
                break;
            case DrawKind::rounded_rectangle:
            case DrawKind::ellipse:
            case DrawKind::triangle:
                flush();
                shape(command);
                break;
            case DrawKind::line:
                // A line with no pen draws nothing; others share the stroke batch with frame
                // sides.
                if (command.pen > 0) {
                    stroke_key(command.pen, command.line_colour);
                    segment(command.x, command.y, command.x + command.width, command.y + command.height);
                }
                break;
            case DrawKind::picture:
                flush();
                picture(command);
                break;
            case DrawKind::clip:
                flush();
                cairo_save(m_cr);
                cairo_rectangle(m_cr, command.x, command.y, command.width, command.height);
                cairo_clip(m_cr);
                ++clips;
                break;
            case DrawKind::end_clip:
                flush();
                if (clips > 0) {
                    cairo_restore(m_cr);
                    --clips;
                }
                break;
            }
        }
        // Draws what is still batched before the open clips are undone, so it stays inside them.
        flush();
        while (clips-- > 0)
            cairo_restore(m_cr);
    }

private:
    void flush()
    {
        flush_strokes();
        flush_text();
    }

    void stroke_key(double pen, Colour colour)
    {
        // Same pen and colour keep adding to one path; only a change draws the batch gathered so
        // far.
        if (m_stroking && (pen != m_pen || colour != m_stroke_colour))
            flush_strokes();
        m_stroking = true;
        m_pen = pen;
        m_stroke_colour = colour;
    }

    // Coordinates computed along different paths (a cell's right edge, the
    // next cell's left) differ in their last bits; lines are matched on a
    // grid far finer than any device resolves.
    static double snap(double v) { return std::round(v * 256.0) / 256.0; }

    void segment(double x1, double y1, double x2, double y2)
    {
        // For example snap(10.0000001) is round(2560.0000256) / 256, which is 10, so it meets a
        // neighbour's 10.0 exactly.
        x1 = snap(x1);
        y1 = snap(y1);
        x2 = snap(x2);
        y2 = snap(y2);
        // Horizontal spans are keyed by y and vertical ones by x; anything else is kept as given
        // and never joined.
        if (y1 == y2)
            m_horizontal.push_back({ y1, std::min(x1, x2), std::max(x1, x2) });
        else if (x1 == x2)
            m_vertical.push_back({ x1, std::min(y1, y2), std::max(y1, y2) });
        else
            m_diagonal.push_back({ x1, y1, x2, y2 });
    }

    struct Span {
        double at;
        double from;
        double to;
    };

    // Joins spans on one line that touch or overlap, and adds them to the path.
    template <class AddLine> static void join(std::vector<Span>& spans, AddLine&& add_line)
    {
        std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.at != b.at ? a.at < b.at : a.from < b.from; });
        std::size_t i = 0;
        while (i < spans.size()) {
            Span current = spans[i++];
            // Merges while the next span on the same line starts at or before the current end:
            // [0,10], [5,8] and [10,20] on one y become [0,20].
            while (i < spans.size() && spans[i].at == current.at && spans[i].from <= current.to) {
                current.to = std::max(current.to, spans[i].to);
                ++i;
            }
            add_line(current);
        }
        spans.clear();
    }

    void flush_strokes()
    {
        if (!m_stroking)
            return;
        join(m_horizontal, [&](const Span& s) {
            cairo_move_to(m_cr, s.from, s.at);
            cairo_line_to(m_cr, s.to, s.at);
        });
        join(m_vertical, [&](const Span& s) {
            cairo_move_to(m_cr, s.at, s.from);
            cairo_line_to(m_cr, s.at, s.to);
        });
        for (const auto& [x1, y1, x2, y2] : m_diagonal) {
            cairo_move_to(m_cr, x1, y1);
            cairo_line_to(m_cr, x2, y2);
        }
        m_diagonal.clear();
        // Every sub-path of the batch is stroked in one call with its width and colour; the stroke
        // also clears the path.
        set_colour(m_cr, m_stroke_colour);
        cairo_set_line_width(m_cr, m_pen);
        cairo_stroke(m_cr);
        m_stroking = false;
    }

    void flush_text()
    {
        if (m_glyphs.empty())
            return;
        set_colour(m_cr, m_text_colour);
        cairo_set_scaled_font(m_cr, m_face);
        cairo_show_text_glyphs(m_cr, m_utf8.data(), static_cast<int>(m_utf8.size()), m_glyphs.data(),
            static_cast<int>(m_glyphs.size()), m_clusters.data(), static_cast<int>(m_clusters.size()),
            static_cast<cairo_text_cluster_flags_t>(0));
        m_glyphs.clear();
        m_clusters.clear();
        m_utf8.clear();
    }

    void rectangle(const DrawCommand& command)
    {
        const double x = command.x;
        const double y = command.y;
        const double w = command.width;
        const double h = command.height;
        if (command.has(draw_fill)) {
            // Draws earlier batches first so the fill covers them as it would in command order;
            // the sides added below then land above the fill.
            flush();
            set_colour(m_cr, command.fill);
            cairo_rectangle(m_cr, x, y, w, h);
            cairo_fill(m_cr);
        }
        if (command.sides == 0 || command.pen <= 0)
            return;
        stroke_key(command.pen, command.line_colour);
        if (command.sides & frame_left)
            segment(x, y, x, y + h);
        if (command.sides & frame_top)
            segment(x, y, x + w, y);
        if (command.sides & frame_right)
            segment(x + w, y, x + w, y + h);
        if (command.sides & frame_bottom)
            segment(x, y + h, x + w, y + h);
    }

    void shape(const DrawCommand& command)
    {
        const double x = command.x;
        const double y = command.y;
        const double w = command.width;
        const double h = command.height;
        switch (command.kind) {
        case DrawKind::rounded_rectangle: {
            // The corner radius is a quarter of the shorter side: a 40 by 20 box gets corners of
            // radius 5.
            const double r = std::min(w, h) / 4;
            cairo_new_sub_path(m_cr);
            cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
            cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
            cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
            cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(m_cr);
            break;
        }
        case DrawKind::ellipse:
            // A box with no width or height is skipped, since scaling by 0 would leave a matrix
            // cairo cannot invert.
            if (w <= 0 || h <= 0)
                return;
            // The unit circle is scaled only while the path is built; restoring before stroking
            // keeps the pen width even instead of stretched with the ellipse.
            cairo_save(m_cr);
            cairo_translate(m_cr, x + w / 2, y + h / 2);
            cairo_scale(m_cr, w / 2, h / 2);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
            break;
        default:
            cairo_move_to(m_cr, x + w / 2, y);
            cairo_line_to(m_cr, x + w, y + h);
            cairo_line_to(m_cr, x, y + h);
            cairo_close_path(m_cr);
            break;
        }
        if (command.has(draw_fill)) {
            set_colour(m_cr, command.fill);
            // Keeps the path so the outline can be stroked over the fill.
            cairo_fill_preserve(m_cr);
        }
        if (command.pen > 0) {
            set_colour(m_cr, command.line_colour);
            cairo_set_line_width(m_cr, command.pen);
            cairo_stroke(m_cr);
        } else {
            // Without a pen the path is dropped here, or it would be drawn with the next shape or
            // stroke.
            cairo_new_path(m_cr);
        }
    }

    void picture(const DrawCommand& command)
    {
        // A picture index outside the report's pictures or an empty box draws nothing.
        if (command.data >= m_report.pictures.size() || command.width <= 0 || command.height <= 0)
            return;
        const ui::Picture& picture = m_report.pictures[command.data]->decoded();
        if (picture.empty())
            return;
        cairo_save(m_cr);
        cairo_translate(m_cr, command.x, command.y);
        // Stretches the picture to the box: a 200 by 100 picture in a 50 by 25 box is scaled by
        // 0.25 on both axes.
        cairo_scale(m_cr, command.width / picture.width(), command.height / picture.height());
        cairo_set_source_surface(m_cr, picture.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(m_cr, 0, 0, picture.width(), picture.height());
        cairo_fill(m_cr);
        cairo_restore(m_cr);
    }

    void text(const DrawCommand& command)
    {
        rectangle(command);
        const ReportFont& font = m_report.fonts.at(command.font);
        FontCache::Font& entry = m_cache.font(font);
        const double left = command.x + command.inset;
        // The inset comes off both sides and the width stops at 0: a box 10 wide with an inset of
        // 6 leaves 0.
        const double width = std::max(0.0, static_cast<double>(command.width) - 2.0 * command.inset);
        // Pending frame lines stay pending: they are drawn outside the clip.
        const bool clip = command.has(draw_clip_text);
        if (clip) {
            flush_text();
            cairo_save(m_cr);
            cairo_rectangle(m_cr, left, command.y, width, command.height);
            cairo_clip(m_cr);
        }
        const std::string_view text = m_page.text_of(command);
        double top = command.y + command.text_top;
        std::size_t start = 0;
        // Using <= means a text ending in a newline yields an empty last line, and every line,
        // empty or not, moves top down by one pitch.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            line(entry, font, text.substr(start, end - start), command.halign, left, width, top);
            top += command.pitch;
            start = end + 1;
        }
        if (clip) {
            // This text's glyphs must be drawn before the restore, or they would escape the clip.
            flush_text();
            cairo_restore(m_cr);
        }
    }

    void line(FontCache::Font& entry, const ReportFont& font, std::string_view line,
        HorizontalAlignment halign, double left, double box_width, double top)
    {
        if (line.empty())
            return;
        const double width = m_cache.text_width(entry, line);
        double x = left;
        if (halign == HorizontalAlignment::right)
            x = left + box_width - width;
        else if (halign == HorizontalAlignment::center)
            x = left + (box_width - width) / 2;
        const double baseline = top + entry.ascent;

        // Each glyph goes with its own text so that PDF readers can copy
        // and search it; characters without a glyph join the previous one.
        double pen = x;
        std::size_t position = 0;
        while (position < line.size()) {
            const std::size_t begin = position;
            // position moves past the character, so position - begin is its length in bytes.
            const FontCache::Glyph& glyph = m_cache.glyph(entry, text::next_scalar_value(line, position));
            if (glyph.drawn) {
                cairo_scaled_font_t* face = entry.faces[glyph.face];
                // One cairo call takes one font and one source colour, so a change of either draws
                // the batch first.
                if (!m_glyphs.empty() && (face != m_face || font.colour != m_text_colour))
                    flush_text();
                m_face = face;
                m_text_colour = font.colour;
                m_glyphs.push_back({ glyph.index, pen, baseline });
                m_clusters.push_back({ static_cast<int>(position - begin), 1 });
                m_utf8.append(line.substr(begin, position - begin));
            } else if (!m_clusters.empty()) {
                // A character with no glyph adds its bytes to the last cluster in the batch;
                // before any cluster exists its bytes are left out.
                m_clusters.back().num_bytes += static_cast<int>(position - begin);
                m_utf8.append(line.substr(begin, position - begin));
            }
            // Every character moves the pen by its advance, drawn or not.
            pen += glyph.advance;
        }
        if (font.underline() || font.strike_out()) {
            // Underline and strike-out join the stroke batch at the font's underline thickness, so
            // they merge with lines of the same width and colour.
            stroke_key(entry.underline_thickness, font.colour);
            if (font.underline())
                segment(
                    x, baseline + entry.underline_position, x + width, baseline + entry.underline_position);
            if (font.strike_out())
                segment(
                    x, baseline - entry.strikeout_position, x + width, baseline - entry.strikeout_position);
        }
    }

    cairo_t* m_cr;
    const PreparedReport& m_report;
    const PreparedPage& m_page;
    FontCache& m_cache;

    bool m_stroking = false;
    double m_pen = 0;
    Colour m_stroke_colour = 0;
    std::vector<Span> m_horizontal;
    std::vector<Span> m_vertical;
    std::vector<std::array<double, 4>> m_diagonal;

    cairo_scaled_font_t* m_face = nullptr;
    Colour m_text_colour = 0;
    std::vector<cairo_glyph_t> m_glyphs;
    std::vector<cairo_text_cluster_t> m_clusters;
    std::string m_utf8;
};

} // namespace

void PagePainter::paint(cairo_t* cr, const PreparedReport& report, const PreparedPage& page)
{
    cairo_save(cr);
    // Drops any path the caller left, so the first stroke does not draw it too.
    cairo_new_path(cr);
    // Square caps extend each end by half the pen, so joined frame sides close their corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Painter(cr, report, page).paint();
    cairo_restore(cr);
}

} // namespace tavlo::report
