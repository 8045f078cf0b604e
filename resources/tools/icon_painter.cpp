/*
 * Draws the named icons as vector shapes on a 16 x 16 design grid. paint_icon moves and scales the
 * cairo context so that grid fills the requested square, picks the drawing by name, and restores
 * the context afterwards, including before it throws for an unknown name. The helpers build paths
 * and fill or stroke them in the paper, ink and mark colours of IconColors: mostly paper for
 * surfaces, ink for outlines and mark for detail.
 */
#include "resources/tools/icon_painter.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "resources/tools/colors.h"

namespace tavlo::picgen {

namespace {

void rounded_rect(cairo_t* cr, double l, double t, double r, double b, double radius)
{
    // new_sub_path clears the current point, so the rectangle starts without a line joining it to
    // earlier points while any earlier path is kept.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_and_stroke(cairo_t* cr, ui::Colour fill, ui::Colour stroke, double width)
{
    set_source(cr, fill);
    // The fill keeps the path so the stroke traces the same outline; the stroke then consumes the
    // path.
    cairo_fill_preserve(cr);
    set_source(cr, stroke);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void stroke_line(cairo_t* cr, double x1, double y1, double x2, double y2, ui::Colour c, double width)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    set_source(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A page with a folded top-right corner.
void page(cairo_t* cr, double l, double t, double r, double b, double fold, const IconColors& c)
{
    // The outline cuts the top-right corner diagonally by fold. The second stroke draws the
    // crease, down then right, over the filled page.
    cairo_move_to(cr, l, t);
    cairo_line_to(cr, r - fold, t);
    cairo_line_to(cr, r, t + fold);
    cairo_line_to(cr, r, b);
    cairo_line_to(cr, l, b);
    cairo_close_path(cr);
    fill_and_stroke(cr, c.paper, c.ink, 1.0);
    cairo_move_to(cr, r - fold, t);
    cairo_line_to(cr, r - fold, t + fold);
    cairo_line_to(cr, r, t + fold);
    set_source(cr, c.ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void magnifier(cairo_t* cr, double cx, double cy, double radius, double handle, ui::Colour ink,
    ui::Colour glass, double width)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    set_source(cr, glass, 0.35);
    cairo_fill_preserve(cr);
    set_source(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // d places the handle's start on the rim at 45 degrees down and to the right: radius 4.6 gives
    // about 3.25. The handle begins 0.6 beyond that and runs diagonally to handle units past the
    // rim point, in a thicker round-capped line.
    const double d = radius / std::sqrt(2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke_line(cr, cx + d + 0.6, cy + d + 0.6, cx + d + handle, cy + d + handle, ink, width * 1.35);
    // Returning to the butt cap keeps later strokes in the same icon square-ended.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void arrow(cairo_t* cr, bool right, ui::Colour c)
{
    // Drawn pointing right and mirrored for the left arrow.
    cairo_save(cr);
    if (!right) {
        // Translating and then mirroring maps x to 16 - x, so the tip at 14.2 lands at 1.8.
        cairo_translate(cr, 16, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 2.0, 6.6);
    cairo_line_to(cr, 8.2, 6.6);
    cairo_line_to(cr, 8.2, 3.2);
    cairo_line_to(cr, 14.2, 8.0);
    cairo_line_to(cr, 8.2, 12.8);
    cairo_line_to(cr, 8.2, 9.4);
    cairo_line_to(cr, 2.0, 9.4);
    cairo_close_path(cr);
    set_source(cr, c);
    // Filling and then stroking with a thin round-joined line in the same colour enlarges the
    // shape slightly and softens its corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.8);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void paint_icon(cairo_t* cr, std::string_view icon, double x, double y, double size, const IconColors& c)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Example: size 11 scales the grid by 0.6875, so an arrow tip at 14.2 units lands about 9.76
    // pixels right of x.
    cairo_scale(cr, size / 16.0, size / 16.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    if (icon == "excel") {
        // A sheet with ruled cells behind the green spreadsheet tile.
        rounded_rect(cr, 5.5, 1.5, 15.5, 14.5, 1.0);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
        // Draws three ruled lines, at 5, 8 and 11, on the right part of the sheet that the tile
        // leaves uncovered.
        for (double row = 5.0; row < 14; row += 3.0)
            stroke_line(cr, 10.0, row, 14.5, row, c.mark, 1.0);
        rounded_rect(cr, 0.5, 3.5, 10.0, 12.5, 1.2);
        set_source(cr, c.mark);
        cairo_fill(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Two strokes in the paper colour cross to form an X over the tile.
        stroke_line(cr, 3.2, 5.8, 7.3, 10.2, c.paper, 1.7);
        stroke_line(cr, 7.3, 5.8, 3.2, 10.2, c.paper, 1.7);
    } else if (icon == "text") {
        page(cr, 2.5, 0.5, 13.5, 15.5, 4.0, c);
        // Draws four lines at 6, 8.5, 11 and 13.5; only the first, which lies below 7, stops short
        // at 9.
        for (double row = 6.0; row < 14; row += 2.5)
            stroke_line(cr, 4.5, row, row < 7 ? 9.0 : 11.5, row, c.mark, 1.0);
    } else if (icon == "table") {
        rounded_rect(cr, 1.5, 2.5, 14.5, 13.5, 1.0);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
        cairo_rectangle(cr, 2.0, 3.0, 12.0, 3.0);
        set_source(cr, c.mark);
        cairo_fill(cr);
        // Two columns and two rows below the filled header strip make up the grid.
        for (double col : { 6.0, 10.0 })
            stroke_line(cr, col, 6.0, col, 13.0, c.mark, 1.0);
        for (double row : { 9.0, 11.5 })
            stroke_line(cr, 2.0, row, 14.0, row, c.mark, 1.0);
    } else if (icon == "add") {
        arrow(cr, true, c.ink);
    } else if (icon == "remove") {
        arrow(cr, false, c.ink);
    } else if (icon == "close") {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_line(cr, 4.0, 4.0, 12.0, 12.0, c.ink, 2.2);
        stroke_line(cr, 12.0, 4.0, 4.0, 12.0, c.ink, 2.2);
    } else if (icon == "search") {
        magnifier(cr, 6.5, 6.5, 4.6, 5.6, c.ink, c.paper, 1.9);
    } else if (icon == "preview") {
        page(cr, 1.5, 0.5, 11.5, 14.5, 3.5, c);
        for (double row = 5.0; row < 9; row += 2.5)
            stroke_line(cr, 3.5, row, 8.0, row, c.mark, 1.0);
        magnifier(cr, 10.0, 10.0, 3.4, 3.8, c.ink, c.paper, 1.5);
    } else if (icon == "print") {
        cairo_rectangle(cr, 4.5, 1.5, 7.0, 5.0);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
        rounded_rect(cr, 0.5, 5.5, 15.5, 12.0, 1.5);
        fill_and_stroke(cr, c.mark, c.ink, 1.0);
        cairo_rectangle(cr, 3.5, 9.5, 9.0, 6.0);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
        stroke_line(cr, 5.0, 12.0, 11.0, 12.0, c.ink, 0.8);
        stroke_line(cr, 5.0, 14.0, 9.5, 14.0, c.ink, 0.8);
        // Adds a small paper-coloured dot on the printer body.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 13.0, 7.7, 0.8, 0, 2 * M_PI);
        set_source(cr, c.paper);
        cairo_fill(cr);
    } else if (icon == "save") {
        // A floppy disk: shutter at the top, label at the bottom.
        cairo_move_to(cr, 1.5, 1.5);
        cairo_line_to(cr, 12.5, 1.5);
        cairo_line_to(cr, 14.5, 3.5);
        cairo_line_to(cr, 14.5, 14.5);
        cairo_line_to(cr, 1.5, 14.5);
        cairo_close_path(cr);
        fill_and_stroke(cr, c.mark, c.ink, 1.0);
        cairo_rectangle(cr, 4.5, 1.5, 6.5, 4.5);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
        cairo_rectangle(cr, 8.5, 2.5, 1.5, 2.5);
        set_source(cr, c.ink);
        cairo_fill(cr);
        cairo_rectangle(cr, 3.5, 8.5, 9.0, 6.0);
        fill_and_stroke(cr, c.paper, c.ink, 1.0);
    } else {
        // The context is restored before throwing so the caller's save and restore calls stay
        // balanced.
        cairo_restore(cr);
        throw std::runtime_error("unknown icon " + std::string(icon));
    }
    cairo_restore(cr);
}

} // namespace tavlo::picgen
