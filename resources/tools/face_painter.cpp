/*
 * Paints the normal and pressed faces of picture buttons, and the title banners, for one language
 * and colour scheme. paint_face takes its size from face_size and hands titles to paint_title and
 * every other kind to paint_button. Both painters start from a fully transparent picture, draw the
 * ground with cairo, then lay out an optional icon from paint_icon and one line of text. Button
 * colours come from face_colors, built from the scheme's accent, fixed greys and a few fixed
 * tints. Both painters shrink the font one pixel at a time, within the range text_pixels gives,
 * until the text fits, and throw when it cannot.
 */
#include "resources/tools/face_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "resources/tools/colors.h"
#include "resources/tools/icon_painter.h"

namespace tavlo::picgen {

namespace {

// The faces' own neutral greys, shared by every scheme.
constexpr ui::Colour k_neutral_top = ui::rgb_colour(0xFF, 0xFF, 0xFF);
constexpr ui::Colour k_neutral_bottom = ui::rgb_colour(0xE1, 0xE6, 0xEB);
constexpr ui::Colour k_neutral_border = ui::rgb_colour(0x9A, 0xA6, 0xB2);
constexpr ui::Colour k_neutral_text = ui::rgb_colour(0x2E, 0x38, 0x42);
constexpr ui::Colour k_neutral_ink = ui::rgb_colour(0x4E, 0x5A, 0x66);
constexpr ui::Colour k_spreadsheet_green = ui::rgb_colour(0x1E, 0x73, 0x45);

// Holds every colour and strength one button face needs, as filled by face_colors; an alpha of
// zero turns that layer off in paint_button.
struct FaceColors {
    ui::Colour top;
    ui::Colour bottom;
    ui::Colour border;
    ui::Colour text;
    ui::Colour text_shadow;
    double text_shadow_alpha;
    int text_shadow_dy;
    double highlight_alpha; // the light line inside the top edge
    double inner_shadow_alpha; // the pressed face's shade under the top edge
    IconColors icon;
};

// Primary faces are shades of the accent, lighter on top and darker when pressed. All other kinds
// use the neutral greys, so the accent reaches only their icons. The icon-specific mark colours
// are set after the branch, so they apply to every button kind.
FaceColors face_colors(
    const FaceEntry& entry, const std::string& icon_name, const Scheme& scheme, bool pressed)
{
    const ui::Colour accent = scheme.accent;
    FaceColors c {};
    if (entry.kind == FaceKind::primary) {
        c.top = pressed ? darker(accent, 0.30) : lighter(accent, 0.28);
        c.bottom = pressed ? darker(accent, 0.12) : darker(accent, 0.10);
        c.border = pressed ? darker(accent, 0.50) : darker(accent, 0.36);
        c.text = ui::clWhite;
        c.text_shadow = darker(accent, 0.55);
        c.text_shadow_alpha = 0.55;
        c.text_shadow_dy = 1;
        c.highlight_alpha = pressed ? 0.0 : 0.40;
        c.inner_shadow_alpha = pressed ? 0.28 : 0.0;
        c.icon = IconColors { darker(accent, 0.55), ui::clWhite, darker(accent, 0.15) };
    } else {
        c.top = pressed ? ui::rgb_colour(0xC9, 0xD1, 0xDA) : k_neutral_top;
        c.bottom = pressed ? ui::rgb_colour(0xE2, 0xE7, 0xEC) : k_neutral_bottom;
        c.border = pressed ? darker(k_neutral_border, 0.22) : k_neutral_border;
        c.text = k_neutral_text;
        c.text_shadow = ui::clWhite;
        c.text_shadow_alpha = pressed ? 0.0 : 0.9;
        c.text_shadow_dy = 1;
        c.highlight_alpha = pressed ? 0.0 : 0.9;
        c.inner_shadow_alpha = pressed ? 0.16 : 0.0;
        c.icon = IconColors { k_neutral_ink, ui::clWhite, darker(accent, 0.05) };
        if (icon_name == "add" || icon_name == "remove")
            c.icon.ink = darker(accent, 0.10);
        // Only small faces show the close cross in red; larger ones keep the neutral ink.
        if (icon_name == "close")
            c.icon.ink = entry.kind == FaceKind::small ? ui::rgb_colour(0xC2, 0x4B, 0x3C) : k_neutral_ink;
    }
    if (icon_name == "excel")
        c.icon.mark = k_spreadsheet_green;
    if (icon_name == "text")
        c.icon.mark = ui::rgb_colour(0x8C, 0x98, 0xA4);
    return c;
}

void clear_surface(cairo_t* cr)
{
    // The CLEAR operator zeroes every pixel, alpha included; save and restore put the previous
    // operator back for later drawing.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

void rounded_path(cairo_t* cr, double l, double t, double r, double b, double radius)
{
    cairo_new_path(cr);
    cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void vertical_gradient(
    cairo_t* cr, double top, double bottom, ui::Colour from, ui::Colour to, double alpha = 1.0)
{
    // The gradient runs vertically in user space from top to bottom at one alpha. The source keeps
    // its own reference to the pattern, so destroying the pattern here is allowed.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(
        pattern, 0, ui::red_of(from) / 255.0, ui::green_of(from) / 255.0, ui::blue_of(from) / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(
        pattern, 1, ui::red_of(to) / 255.0, ui::green_of(to) / 255.0, ui::blue_of(to) / 255.0, alpha);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

ui::Font text_font(const FaceEntry& entry, bool english, int pixels)
{
    ui::Font font;
    if (entry.kind == FaceKind::title)
        font.set_name(english ? "Verdana" : "NanumBarunGothic");
    else
        font.set_name(english ? "Verdana" : "굴림");
    font.set_height(-pixels);
    font.set_style(entry.kind == FaceKind::small ? 0u : static_cast<unsigned>(ui::fsBold));
    font.set_charset(english ? ui::DEFAULT_CHARSET_ID : ui::HANGEUL_CHARSET_ID);
    return font;
}

// The text's natural pixel size and the smallest it may shrink to.
std::pair<int, int> text_pixels(const FaceEntry& entry, bool english, int height)
{
    switch (entry.kind) {
    // Hangul sets smaller than Latin at one pixel size: two more pixels
    // give the two titles the same weight.
    case FaceKind::title:
        // Example: a 24-pixel height gives 12, which is raised to 13, plus 2 for Korean, for 15
        // pixels; the text may shrink to 11 at least.
        return { std::clamp(height / 2, 13, 18) + (english ? 0 : 2), 11 };
    case FaceKind::small:
        return { english ? 10 : 11, 9 };
    default:
        return { english ? 11 : 12, 10 };
    }
}

// Draws one line of text with its left edge at x, centred on the line
// centre_y, with an optional soft shadow.
void draw_text(ui::Canvas& canvas, const std::string& text, int x, double centre_y, ui::Colour color,
    ui::Colour shadow, double shadow_alpha, int shadow_dy)
{
    cairo_t* cr = canvas.cairo();
    const ui::Size extent = canvas.text_extent(text);
    // The top edge is rounded to a whole pixel: height 13 on a centre of 10 gives lround(3.5) = 4.
    const int top = static_cast<int>(std::lround(centre_y - extent.height / 2.0));
    ui::TextFormat format;
    format.clip = false;
    canvas.brush().style = ui::BrushStyle::clear;
    if (shadow_alpha > 0) {
        // The shadow is rendered into a group and then painted at shadow_alpha, so the whole text
        // fades as one layer, shadow_dy pixels lower than the main text.
        cairo_push_group(cr);
        canvas.font().set_color(shadow);
        canvas.text_rect(
            ui::Rect::from_size(x, top + shadow_dy, extent.width + 4, extent.height), text, format);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, shadow_alpha);
    }
    canvas.font().set_color(color);
    canvas.text_rect(ui::Rect::from_size(x, top, extent.width + 4, extent.height), text, format);
}

ui::Picture transparent_picture(ui::Size size)
{
    // The white fill given to the constructor is wiped by clear_surface, so every pixel a painter
    // leaves untouched stays fully transparent.
    ui::Picture picture(size.width, size.height, ui::clWhite);
    ui::Canvas canvas(picture);
    clear_surface(canvas.cairo());
    return picture;
}

ui::Picture paint_button(
    const FaceEntry& entry, const Scheme& scheme, bool english, bool pressed, ui::Size size)
{
    const bool small = entry.kind == FaceKind::small;
    const std::string& icon = entry.icon(english);
    const FaceColors colors = face_colors(entry, icon, scheme, pressed);
    ui::Picture picture = transparent_picture(size);
    ui::Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    const double w = size.width;
    const double h = size.height;
    const double radius = small ? 2.5 : 3.5;

    // Body and border.
    rounded_path(cr, 0.5, 0.5, w - 0.5, h - 0.5, radius);
    vertical_gradient(cr, 0, h, colors.top, colors.bottom);
    cairo_fill_preserve(cr);
    set_source(cr, colors.border);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // A light line under the top edge lifts the normal face; the pressed face
    // gets a shade there instead, as if sunk.
    if (colors.highlight_alpha > 0) {
        // The highlight is stroked along a rounded outline one pixel inside the border. It fades
        // from full highlight_alpha at the top, to a quarter halfway down, to nothing at the
        // bottom.
        rounded_path(cr, 1.5, 1.5, w - 1.5, h - 1.5, radius - 1);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 1, 0, h - 1);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, colors.highlight_alpha);
        cairo_pattern_add_color_stop_rgba(fade, 0.5, 1, 1, 1, colors.highlight_alpha * 0.25);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    if (colors.inner_shadow_alpha > 0) {
        cairo_save(cr);
        // Clipping to the body keeps the shade inside the rounded corners. The shade fades over
        // the four pixels from y = 1 to y = 5, and restore lifts the clip.
        rounded_path(cr, 1, 1, w - 1, h - 1, radius - 0.5);
        cairo_clip(cr);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 1, 0, 5);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, colors.inner_shadow_alpha);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
        cairo_set_source(cr, shade);
        cairo_pattern_destroy(shade);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    // Content: icon, gap, text, centred; one pixel right and down when pressed.
    const std::string& text = english ? entry.english_text : entry.korean_text;
    // Arrows read well smaller than the pictures of documents.
    const bool arrow = icon == "add" || icon == "remove";
    // Icons are 8 pixels on small faces, 11 for the arrows and 14 otherwise. With no icon, both
    // the icon size and the gap are zero, so the text alone is centred.
    const int icon_size = icon.empty() ? 0 : (small ? 8 : (arrow ? 11 : 14));
    const int gap = icon.empty() ? 0 : (small || arrow ? 3 : 4);
    const int padding = small ? 3 : 4;
    auto [pixels, min_pixels] = text_pixels(entry, english, size.height);
    const int natural = pixels;
    int text_width = 0;
    // Shrinks the font one pixel per pass until icon, gap and text fit inside the padding on both
    // sides. For example, a small face 80 wide leaves 74, so beside an 8-pixel icon and a 3-pixel
    // gap the text may take 63. Going below min_pixels throws.
    while (true) {
        canvas.set_font(text_font(entry, english, pixels));
        text_width = canvas.text_extent(text).width;
        if (icon_size + gap + text_width <= size.width - 2 * padding)
            break;
        if (--pixels < min_pixels)
            throw std::runtime_error("line " + std::to_string(entry.line) + ": \"" + text
                + "\" does not fit in " + std::to_string(size.width) + " pixels");
    }
    if (pixels != natural)
        std::cerr << "note: line " << entry.line << ": \"" << text << "\" set at " << pixels
                  << " px to fit\n";
    const int shift = pressed ? 1 : 0;
    const int content = icon_size + gap + text_width;
    // Rounds odd leftover space into the left margin: width 80 and content 71 give (9 + 1) / 2 = 5
    // pixels on the left and 4 on the right.
    const int x = (size.width - content + 1) / 2 + shift;
    const double centre_y = h / 2.0 + shift;
    if (icon_size > 0)
        paint_icon(cr, icon, x, std::floor(centre_y - icon_size / 2.0), icon_size, colors.icon);
    draw_text(canvas, text, x + icon_size + gap, centre_y, colors.text, colors.text_shadow,
        colors.text_shadow_alpha, colors.text_shadow_dy);
    return picture;
}

ui::Picture paint_title(const FaceEntry& entry, const Scheme& scheme, bool english, ui::Size size)
{
    const ui::Colour accent = scheme.accent;
    ui::Picture picture = transparent_picture(size);
    ui::Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    const double w = size.width;
    const double h = size.height;
    int left = 1;
    ui::Colour text_color = ui::clWhite;
    ui::Colour shadow = darker(accent, 0.5);
    double shadow_alpha = 0.45;
    ui::Colour badge = ui::clWhite;
    IconColors icon { darker(accent, 0.25), ui::clWhite, accent };

    if (scheme.title_style == TitleStyle::band) {
        // A banner of its own: gradient ground, soft rings at the right end,
        // a darker rule along the bottom.
        cairo_rectangle(cr, 0, 0, w, h);
        vertical_gradient(cr, 0, h, lighter(accent, 0.10), darker(accent, 0.14));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            // Draws three circles, each larger and further left than the last, with centres
            // alternating just above the top edge and below the bottom edge. Each adds 6% white,
            // so the overlaps read brighter.
            cairo_arc(
                cr, w - h * (0.6 + 1.1 * i), h * (i % 2 ? 1.1 : -0.1), h * (0.9 + 0.25 * i), 0, 2 * M_PI);
            set_source(cr, ui::clWhite, 0.06);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, h - 2, w, 2);
        set_source(cr, darker(accent, 0.35));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, w, 1);
        set_source(cr, ui::clWhite, 0.25);
        cairo_fill(cr);
        left = h >= 40 ? 21 : 8;
    } else if (scheme.title_style == TitleStyle::dark) {
        text_color = darker(accent, 0.45);
        shadow_alpha = 0;
        badge = accent;
        icon = IconColors { ui::clWhite, accent, ui::clWhite };
    }

    // The content sits in the band's middle, clear of the bottom rule.
    const double body = scheme.title_style == TitleStyle::band ? h - 2 : h;
    // The badge takes the body minus 7 pixels, at most 26: a 22-pixel body gives 15, and any body
    // from 33 up gives 26.
    const int badge_size = std::min(static_cast<int>(body) - 7, 26);
    const double centre_y = body / 2.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, left + badge_size / 2.0, centre_y, badge_size / 2.0, 0, 2 * M_PI);
    if (scheme.title_style == TitleStyle::dark) {
        vertical_gradient(cr, centre_y - badge_size / 2.0, centre_y + badge_size / 2.0, lighter(accent, 0.15),
            darker(accent, 0.10));
    } else {
        set_source(cr, badge, 0.97);
    }
    cairo_fill(cr);
    // The icon takes nine sixteenths of the badge, at least 10: a 26-pixel badge gives 234 / 16 =
    // 14.
    const int icon_size = std::max(10, badge_size * 9 / 16);
    if (!entry.icon(english).empty())
        paint_icon(cr, entry.icon(english), left + (badge_size - icon_size) / 2.0, centre_y - icon_size / 2.0,
            icon_size, icon);

    const std::string& text = english ? entry.english_text : entry.korean_text;
    const int text_left = left + badge_size + 8;
    // Text size is judged against the body capped at 34, so tall bands start at no more than 17
    // pixels, plus the Korean bump.
    auto [pixels, min_pixels] = text_pixels(entry, english, static_cast<int>(std::min(body, 34.0)));
    while (true) {
        canvas.set_font(text_font(entry, english, pixels));
        // The text must end at least 2 pixels inside the right edge. The badge, its 8-pixel gap
        // and the left margin are fixed, so only the font can shrink.
        if (text_left + canvas.text_extent(text).width <= size.width - 2)
            break;
        if (--pixels < min_pixels)
            throw std::runtime_error("line " + std::to_string(entry.line) + ": \"" + text
                + "\" does not fit in " + std::to_string(size.width) + " pixels");
    }
    draw_text(canvas, text, text_left, centre_y, text_color, shadow, shadow_alpha, 1);
    return picture;
}

} // namespace

ui::Size face_size(const FaceEntry& entry, const Scheme& scheme, bool english)
{
    // Band titles take band_size in both languages; every other face takes the size for its
    // language.
    if (entry.kind == FaceKind::title && scheme.title_style == TitleStyle::band)
        return entry.band_size;
    return english ? entry.english_size : entry.korean_size;
}

ui::Picture paint_face(const FaceEntry& entry, const Scheme& scheme, bool english, bool pressed)
{
    const ui::Size size = face_size(entry, scheme, english);
    if (entry.kind == FaceKind::title)
        return paint_title(entry, scheme, english, size);
    return paint_button(entry, scheme, english, pressed, size);
}

} // namespace tavlo::picgen
