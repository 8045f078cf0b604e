#pragma once

#include <string_view>

#include "platform/grid/cell_paint_content.h"
#include "platform/grid/grid_paint_source.h"
#include "platform/grid/grid_view_info.h"
#include "platform/grid/header_paint_content.h"
#include "platform/grid/indicator_kind.h"
#include "platform/grid/paint_part.h"
#include "platform/grid/scroll_bar_part.h"
#include "platform/grid/text_layout_cache.h"
#include "platform/ui/canvas.h"

namespace tavlo::grid {

// Paints a grid view in an Office 2003 look by walking its view info. Each
// painted part is a virtual member, so a look of one's own overrides only
// the parts it draws differently (and may call the standard ones).
//
// paint() touches only the parts that meet the canvas's clip and asks the
// source only about cells in view: its cost follows the rows in view.
class GridPainter {
public:
    GridPainter() = default;
    virtual ~GridPainter() = default;
    GridPainter(const GridPainter&) = delete;
    GridPainter& operator=(const GridPainter&) = delete;

    void paint(ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source);

    // The look of each part before styles apply.
    virtual PaintStyle default_style(PaintPart part) const;
    virtual ui::Colour default_grid_line_color() const;

    // --- parts (rectangles in control coordinates)

    // Background and text of a column header, band header or indicator
    // cell, then its border (the sides in `borders`).
    virtual void draw_header_cell(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Rect& text_bounds,
        unsigned borders, const HeaderPaintContent& content);
    virtual void draw_header_border(ui::Canvas& canvas, const ui::Rect& bounds, unsigned borders);
    virtual void draw_header_glyph(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Picture& glyph);
    virtual void draw_sort_glyph(ui::Canvas& canvas, const ui::Rect& bounds, SortOrder order);
    virtual void draw_indicator_cell(
        ui::Canvas& canvas, const ui::Rect& bounds, IndicatorKind kind, const PaintStyle& style);
    // A data or group footer cell: background, text or check box, focus.
    virtual void draw_cell(ui::Canvas& canvas, const ui::Rect& bounds, const CellPaintContent& content);
    virtual void draw_check_box(ui::Canvas& canvas, const ui::Rect& box, CheckState state,
        const ui::Picture* glyphs, int glyph_count);
    virtual void draw_group_row(ui::Canvas& canvas, const RowViewInfo& row, const CellPaintContent& content);
    virtual void draw_expand_button(ui::Canvas& canvas, const ui::Rect& bounds, bool expanded);
    // The indent left of rows in a grouped view.
    virtual void draw_group_indent(ui::Canvas& canvas, const ui::Rect& bounds, const PaintStyle& style);
    virtual void draw_footer_border(ui::Canvas& canvas, const ui::Rect& bounds);
    virtual void draw_footer_separator(ui::Canvas& canvas, const ui::Rect& bounds);
    virtual void draw_footer_cell(
        ui::Canvas& canvas, const ui::Rect& bounds, const CellPaintContent& content);
    virtual void draw_scroll_bar_part(ui::Canvas& canvas, const ui::Rect& bounds, ScrollBarPart part,
        bool vertical, bool enabled, bool hot, bool pressed);
    // The frame of scroll buttons and thumbs (a look's faces sit inside it).
    virtual int button_border_size() const { return 2; }
    virtual void draw_size_grip(ui::Canvas& canvas, const ui::Rect& bounds);
    virtual void draw_fixed_separator(ui::Canvas& canvas, const ui::Rect& bounds);
    virtual void draw_focus_rect(ui::Canvas& canvas, const ui::Rect& bounds);
    // Where a dragged column header would land: a line with small caps at
    // both ends.
    virtual void draw_drop_marker(ui::Canvas& canvas, const ui::Rect& bounds);

    // Text in a rectangle with the style's font and colour, without
    // background, cut with an ellipsis when it does not fit.
    void draw_text(ui::Canvas& canvas, const ui::Rect& bounds, std::string_view text, const PaintStyle& style,
        AlignHorz horz, AlignVert vert, bool word_break = false);

    // Frees the shaped texts kept between paints (they are kept for the
    // texts in view and those recently scrolled away).
    void discard_cached_texts() { m_texts.clear(); }

    // The look's colours.
    static constexpr ui::Colour header_light = ui::rgb_colour(252, 253, 254);
    static constexpr ui::Colour header_dark = ui::rgb_colour(220, 229, 243);
    static constexpr ui::Colour header_border = ui::rgb_colour(154, 176, 214);
    static constexpr ui::Colour header_pressed = ui::rgb_colour(196, 213, 240);
    static constexpr ui::Colour group_color = ui::rgb_colour(232, 240, 252);
    static constexpr ui::Colour group_line = ui::rgb_colour(123, 164, 224);
    static constexpr ui::Colour footer_color = ui::rgb_colour(221, 232, 248);
    static constexpr ui::Colour footer_cell_color = ui::rgb_colour(246, 249, 254);
    static constexpr ui::Colour grid_line = ui::rgb_colour(214, 222, 236);
    static constexpr ui::Colour glyph_color = ui::rgb_colour(96, 118, 160);
    // Stands out from the headers' blues.
    static constexpr ui::Colour drop_marker_color = ui::rgb_colour(214, 64, 32);

private:
    void paint_headers(
        ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source, const ui::Rect& clip);
    void paint_rows(ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source,
        const ui::Rect& clip, ui::Colour background);
    void paint_footer(
        ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source, const ui::Rect& clip);
    void paint_scroll_bar(
        ui::Canvas& canvas, const ScrollBarViewInfo& bar, const GridPaintSettings& settings);
    void paint_indicator(
        ui::Canvas& canvas, GridPaintSource& source, const RowViewInfo* row, const ui::Rect& bounds);
    // A cell's rectangle less its grid lines.
    ui::Rect inside_grid_lines(const ui::Rect& cell) const;

    GridPaintSettings m_settings;
    ui::Colour m_line_color = grid_line;
    TextLayoutCache m_texts;
};

} // namespace tavlo::grid
