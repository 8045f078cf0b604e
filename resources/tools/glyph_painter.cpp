/*
 * Paints the control's fixed-size check-box and radio glyph bitmaps onto pictures cleared to full
 * transparency. The check box uses Canvas fills and a pixel table for its mark. The radio strip
 * draws two circles with cairo, and only the second gets a dot.
 */
#include "resources/tools/glyph_painter.h"

#include <cairo.h>

#include <cmath>

#include "platform/ui/canvas.h"
#include "resources/tools/colors.h"

namespace tavlo::picgen {

namespace {

constexpr ui::Colour k_box_border = ui::rgb_colour(0x7A, 0x8C, 0xA0);
constexpr ui::Colour k_box_top = ui::rgb_colour(0xE4, 0xE9, 0xEF);
constexpr ui::Colour k_box_bottom = ui::rgb_colour(0xFF, 0xFF, 0xFF);
constexpr ui::Colour k_mark = ui::rgb_colour(0x23, 0x47, 0x8A);

ui::Picture clear_picture(int width, int height)
{
    // The CLEAR operator replaces the white fill, leaving every pixel transparent so areas outside
    // the glyphs stay clear.
    ui::Picture picture(width, height, ui::clWhite);
    ui::Canvas canvas(picture);
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(canvas.cairo());
    return picture;
}

} // namespace

ui::Picture paint_header_check(bool checked)
{
    ui::Picture picture = clear_picture(11, 12);
    ui::Canvas canvas(picture);
    canvas.gradient(ui::Rect { 1, 1, 10, 10 }, k_box_top, k_box_bottom);
    canvas.frame_rect(ui::Rect { 0, 0, 11, 11 }, k_box_border);
    if (checked) {
        // Drawn pixel by pixel: at this size an anti-aliased stroke blurs.
        static const char* const mark[7] = {
            "......#",
            ".....##",
            "#...###",
            "##.###.",
            "#####..",
            ".###...",
            "..#....",
        };
        // Each '#' in the 7 x 7 table sets one pixel, offset two pixels right and two down into
        // the box.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (mark[y][x] == '#')
                    canvas.fill_rect(ui::Rect::from_size(2 + x, 2 + y, 1, 1), k_mark);
    }
    return picture;
}

ui::Picture paint_radio_strip()
{
    ui::Picture picture = clear_picture(31, 14);
    ui::Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    for (int glyph = 0; glyph < 2; ++glyph) {
        // Centres at 7.5 and 22.5 with radius 5.5 keep each circle, with its one-pixel border,
        // inside its own 15-pixel cell.
        const double cx = glyph * 15 + 7.5;
        const double cy = 7.0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 5.5, 0, 2 * M_PI);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - 5.5, 0, cy + 5.5);
        cairo_pattern_add_color_stop_rgb(fill, 0, ui::red_of(k_box_top) / 255.0,
            ui::green_of(k_box_top) / 255.0, ui::blue_of(k_box_top) / 255.0);
        // The fill fades from the box's top grey to pure white at the bottom, the same colours as
        // the check box gradient.
        cairo_pattern_add_color_stop_rgb(fill, 1, 1, 1, 1);
        cairo_set_source(cr, fill);
        cairo_pattern_destroy(fill);
        cairo_fill_preserve(cr);
        set_source(cr, k_box_border);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (glyph == 1) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 3.0, 0, 2 * M_PI);
            set_source(cr, k_mark);
            cairo_fill(cr);
        }
    }
    return picture;
}

} // namespace tavlo::picgen
