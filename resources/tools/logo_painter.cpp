/*
 * Paints a customer logo into a new white picture. A round emblem in the entry's colour sits at
 * the left, and the title with an optional tag line sits to its right, centred as one block. The
 * emblem is drawn directly with cairo on the canvas's context. The text goes through the canvas's
 * font and text calls, which measure both lines first so that an entry whose text would not fit is
 * rejected before anything is drawn.
 */
#include "resources/tools/logo_painter.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/ui/canvas.h"
#include "resources/tools/colors.h"

namespace tavlo::picgen {

ui::Picture paint_logo(const LogoEntry& logo)
{
    ui::Picture picture(logo.size.width, logo.size.height, ui::clWhite);
    ui::Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    // The disc's diameter leaves 4 pixels above and below it, and its centre sits 4 pixels in from
    // the left. For example, a height of 60 gives d = 52, cx = 30 and cy = 30.
    const double h = logo.size.height;
    const double d = h - 8;
    const double cx = 4 + d / 2;
    const double cy = h / 2;

    // Emblem: a disc with a rising white swash and a dot, like a sun over a
    // horizon.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, d / 2, 0, 2 * M_PI);
    // A vertical gradient runs from the top of the disc to its bottom: 20% lighter than the logo
    // colour at the top, 15% darker at the bottom.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, cy - d / 2, 0, cy + d / 2);
    const ui::Colour light = lighter(logo.color, 0.20);
    const ui::Colour dark = darker(logo.color, 0.15);
    cairo_pattern_add_color_stop_rgb(
        ground, 0, ui::red_of(light) / 255.0, ui::green_of(light) / 255.0, ui::blue_of(light) / 255.0);
    cairo_pattern_add_color_stop_rgb(
        ground, 1, ui::red_of(dark) / 255.0, ui::green_of(dark) / 255.0, ui::blue_of(dark) / 255.0);
    cairo_set_source(cr, ground);
    // cairo_set_source takes its own reference to the pattern, so releasing ours here is fine
    // before the fill.
    cairo_pattern_destroy(ground);
    cairo_fill(cr);
    // The swash is clipped to a disc half a pixel smaller, so its ends stay inside the gradient
    // edge. The save/restore drops that clip before the dot is drawn.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, d / 2 - 0.5, 0, 2 * M_PI);
    cairo_clip(cr);
    // The swash is a closed band from the disc's left edge to its right edge, rising towards the
    // right, with two Bézier curves as its upper and lower sides.
    cairo_move_to(cr, cx - d / 2, cy + d * 0.22);
    cairo_curve_to(cr, cx - d * 0.15, cy - d * 0.05, cx + d * 0.2, cy + d * 0.05, cx + d / 2, cy - d * 0.12);
    cairo_line_to(cr, cx + d / 2, cy + d * 0.08);
    cairo_curve_to(cr, cx + d * 0.2, cy + d * 0.25, cx - d * 0.15, cy + d * 0.12, cx - d / 2, cy + d * 0.42);
    cairo_close_path(cr);
    set_source(cr, ui::clWhite, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + d * 0.05, cy - d * 0.2, d * 0.13, 0, 2 * M_PI);
    set_source(cr, ui::clWhite);
    cairo_fill(cr);

    // Name and tag line.
    const int text_left = static_cast<int>(4 + d + 7);
    ui::Font name_font;
    name_font.set_name("NanumSquare");
    // The name is 40% of the picture height, rounded and passed negated. For example, a height of
    // 60 gives -24.
    name_font.set_height(-static_cast<int>(std::lround(h * 0.40)));
    name_font.set_style(ui::fsBold);
    name_font.set_color(darker(logo.color, 0.10));
    ui::Font tag_font;
    tag_font.set_name("Verdana");
    tag_font.set_height(-static_cast<int>(std::lround(h * 0.2)));
    tag_font.set_color(ui::rgb_colour(0x6B, 0x75, 0x80));
    canvas.brush().style = ui::BrushStyle::clear;
    canvas.set_font(name_font);
    // Both lines are measured before drawing so their width can be checked. A missing tag line
    // counts as zero size.
    const ui::Size name_size = canvas.text_extent(logo.title);
    canvas.set_font(tag_font);
    const ui::Size tag_size = logo.tag_line.empty() ? ui::Size {} : canvas.text_extent(logo.tag_line);
    // The text must end at least 2 pixels before the right edge. Otherwise the entry's line in
    // logos.txt is reported.
    if (text_left + std::max(name_size.width, tag_size.width) > logo.size.width - 2)
        throw std::runtime_error(
            "line " + std::to_string(logo.line) + ": logo " + logo.name + " is too narrow");
    // The tag line is drawn 2 pixels up into the name's box, so the block is 2 pixels shorter than
    // the two heights added together. The block is then centred vertically: with a height of 60
    // and a block of 36, top = 12.
    const int block = name_size.height + tag_size.height - 2;
    const int top = (logo.size.height - block) / 2;
    canvas.set_font(name_font);
    canvas.text_out(text_left, top, logo.title);
    if (!logo.tag_line.empty()) {
        canvas.set_font(tag_font);
        // The tag line starts one pixel right of the name.
        canvas.text_out(text_left + 1, top + name_size.height - 2, logo.tag_line);
    }
    return picture;
}

} // namespace tavlo::picgen
