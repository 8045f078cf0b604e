/*
 * Paints a grid from a GridViewInfo layout and asks a GridPaintSource for the texts and styles of
 * each visible part. paint first reads the source's settings into m_settings and m_line_color;
 * paint_rows and the cell and group-row drawing read these, so they hold the values of the latest
 * paint. It then fills the uncovered background and paints the headers, rows, fixed separators,
 * footer, scroll bars and size grip in that order, so later parts cover earlier ones. Each part
 * starts from default_style, the source overrides it, and the draw_ methods turn the result into
 * canvas fills, gradients and text.
 */
#include "platform/grid/grid_painter.h"

#include <algorithm>
#include <vector>

#include "platform/ui/theme.h"

namespace tavlo::grid {

namespace {

// Any value other than Right or Center, Left included, maps to left alignment, because the switch
// falls through to the final return.
ui::HAlign h_align(AlignHorz align)
{
    switch (align) {
    case AlignHorz::Right:
        return ui::HAlign::right;
    case AlignHorz::Center:
        return ui::HAlign::center;
    case AlignHorz::Left:
        break;
    }
    return ui::HAlign::left;
}

ui::VAlign v_align(AlignVert align)
{
    switch (align) {
    case AlignVert::Bottom:
        return ui::VAlign::bottom;
    case AlignVert::Center:
        return ui::VAlign::center;
    case AlignVert::Top:
        break;
    }
    return ui::VAlign::top;
}

// Runs `draw` clipped to `clip` only when `bounds` reaches outside it, which
// keeps the common case (a cell wholly in view) free of clip changes.
template <class Draw>
void clipped(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Rect& clip, Draw draw)
{
    // Example: a cell {90,0,130,20} against a column clip {0,0,100,300} reaches past the clip's
    // right edge, so it is drawn with the clip set and the canvas state is restored afterwards.
    const bool inside = bounds.left >= clip.left && bounds.right <= clip.right && bounds.top >= clip.top
        && bounds.bottom <= clip.bottom;
    if (inside) {
        draw();
        return;
    }
    canvas.save();
    canvas.clip(clip);
    draw();
    canvas.restore();
}

// Keeps r's horizontal extent and takes area's top and bottom. Column and band clips give the
// horizontal range visible to them, and this stretches that range over the header, data or footer
// area being painted.
ui::Rect with_height(const ui::Rect& r, const ui::Rect& area)
{
    return ui::Rect { r.left, area.top, r.right, area.bottom };
}

} // namespace

PaintStyle GridPainter::default_style(PaintPart part) const
{
    // Every part starts from the same font, white fill and black text. The switch changes only the
    // fill and text colours, so Content, ContentEven and ContentOdd all keep the base values.
    PaintStyle s;
    s.font = ui::Font("굴림", 9);
    s.font.set_charset(ui::HANGEUL_CHARSET_ID);
    s.color = ui::clWhite;
    s.text_color = ui::clBlack;
    switch (part) {
    case PaintPart::Background:
        s.color = ui::rgb_colour(255, 255, 255);
        break;
    case PaintPart::Content:
    case PaintPart::ContentEven:
    case PaintPart::ContentOdd:
        break;
    case PaintPart::Selection:
        s.color = ui::rgb_colour(49, 106, 197);
        s.text_color = ui::clWhite;
        break;
    case PaintPart::InactiveSelection:
        s.color = ui::rgb_colour(212, 221, 236);
        s.text_color = ui::clBlack;
        break;
    case PaintPart::Header:
    case PaintPart::BandHeader:
    case PaintPart::Indicator:
        s.color = header_dark;
        break;
    case PaintPart::Group:
        s.color = group_color;
        s.text_color = ui::rgb_colour(21, 66, 139);
        break;
    case PaintPart::Footer:
        s.color = footer_cell_color;
        break;
    case PaintPart::GroupFooter:
        s.color = footer_color;
        break;
    }
    return s;
}

ui::Colour GridPainter::default_grid_line_color() const
{
    return grid_line;
}

void GridPainter::paint(ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source)
{
    // These are cached for the whole paint. inside_grid_lines and the focus checks in draw_cell
    // and draw_group_row read m_settings, and the row fills and group footer lines use
    // m_line_color.
    m_settings = source.paint_settings();
    m_line_color = m_settings.grid_line_color == ui::clDefault ? default_grid_line_color()
                                                               : m_settings.grid_line_color;
    // Nothing outside the client area is painted. If the result is empty, the invalid region
    // misses the control and no source callbacks run.
    const ui::Rect clip = canvas.clip_bounds().intersected(info.client());
    if (clip.empty())
        return;

    PaintStyle background = default_style(PaintPart::Background);
    source.background(background);
    // Only what rows and headers leave uncovered needs the background.
    const ui::Rect& data = info.data_area();
    // With no rows, the whole data area gets the background. Otherwise only the strip below the
    // last row gets it, capped at the data area's bottom.
    int rows_bottom = data.top;
    if (!info.rows().empty())
        rows_bottom = std::min(data.bottom, info.rows().back().bounds.bottom);
    canvas.fill_rect(
        ui::Rect { data.left, rows_bottom, data.right, data.bottom }.intersected(clip), background.color);
    // The second fill covers the strip to the right of the content, from the top of whichever
    // header row is present down to the rows' bottom.
    const int header_top
        = info.band_header_area().empty() ? info.header_area().top : info.band_header_area().top;
    canvas.fill_rect(ui::Rect { info.content_right(), header_top, data.right, rows_bottom }.intersected(clip),
        background.color);

    // The order matters: rows paint over the background fills, the fixed separators over the rows,
    // and the footer and scroll bars come last.
    paint_headers(canvas, info, source, clip);
    paint_rows(canvas, info, source, clip, background.color);
    for (const ui::Rect& separator : { info.fixed_left_separator(), info.fixed_right_separator() }) {
        if (separator.intersects(clip))
            draw_fixed_separator(canvas, separator);
    }
    paint_footer(canvas, info, source, clip);
    paint_scroll_bar(canvas, info.vertical_scroll_bar(), m_settings);
    paint_scroll_bar(canvas, info.horizontal_scroll_bar(), m_settings);
    if (info.size_grip().intersects(clip))
        draw_size_grip(canvas, info.size_grip());
}

void GridPainter::paint_headers(
    ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source, const ui::Rect& clip)
{
    const ui::Rect& band_area = info.band_header_area();
    for (const BandViewInfo& band : info.bands()) {
        // Bands with no header rectangle, or whose header misses the clip, are skipped before the
        // source is asked.
        if (band.header.empty() || !band.header.intersects(clip))
            continue;
        HeaderPaintContent content;
        content.style = default_style(PaintPart::BandHeader);
        content.align_horz = AlignHorz::Center;
        source.band_header(band.band, content);
        const unsigned borders = bdRight | bdBottom;
        // Band captions default to centred text set 3 pixels in from the sides and 1 pixel from
        // the top and bottom. Their clip is the band's visible horizontal range spread over the
        // band header area.
        const ui::Rect text = band.header.inflated(-3, -1);
        clipped(canvas, band.header, with_height(band.clip, band_area).intersected(clip),
            [&] { draw_header_cell(canvas, band.header, text, borders, content); });
    }

    const ui::Rect& header_area = info.header_area();
    if (!header_area.empty() && header_area.intersects(clip)) {
        for (const ColumnViewInfo& col : info.columns()) {
            // A header outside its column's own clip is skipped, and its source call is saved,
            // even when it meets the repaint clip.
            if (!col.header.intersects(clip) || !col.header.intersects(col.clip))
                continue;
            HeaderPaintContent content;
            content.style = default_style(PaintPart::Header);
            source.column_header(col.column, content);
            const unsigned borders = bdRight | bdBottom;
            clipped(canvas, col.header, with_height(col.clip, header_area).intersected(clip), [&] {
                draw_header_cell(canvas, col.header, col.header_text, borders, content);
                // A header glyph or sort mark needs both a value from the source and a rectangle
                // reserved by the layout; if either is missing, it is left out.
                if (content.glyph && !content.glyph->empty() && !col.header_glyph.empty())
                    draw_header_glyph(canvas, col.header_glyph, *content.glyph);
                if (content.sort != SortOrder::None && !col.sort_glyph.empty())
                    draw_sort_glyph(canvas, col.sort_glyph, content.sort);
            });
        }
    }

    // Header parts that no column covers: under bottom bands without
    // columns, and the group indents' corner.
    if (!header_area.empty() && header_area.intersects(clip)) {
        for (const BandViewInfo& band : info.bands()) {
            const bool has_columns = std::any_of(info.columns().begin(), info.columns().end(),
                [&](const ColumnViewInfo& c) { return c.band == band.band; });
            // A leaf band without columns has no column header to cover its part of the header
            // row, so a blank header cell is drawn there without asking the source.
            if (!band.leaf || has_columns)
                continue;
            const ui::Rect cell { band.left, header_area.top, band.right, header_area.bottom };
            HeaderPaintContent content;
            content.style = default_style(PaintPart::Header);
            clipped(canvas, cell, with_height(band.clip, header_area).intersected(clip),
                [&] { draw_header_cell(canvas, cell, cell, bdRight | bdBottom, content); });
        }
    }
    // The corner above the group indents spans both header rows when they exist. Its top comes
    // from the band header area unless that area is empty, and its bottom from the column header
    // area unless that one is empty.
    if (info.indent_right() > info.indent_left()) {
        const int top = band_area.empty() ? header_area.top : band_area.top;
        const int bottom = header_area.empty() ? band_area.bottom : header_area.bottom;
        const ui::Rect corner { info.indent_left(), top, info.indent_right(), bottom };
        if (!corner.empty() && corner.intersects(clip)) {
            HeaderPaintContent content;
            content.style = default_style(PaintPart::Header);
            draw_header_cell(canvas, corner, corner, bdRight | bdBottom, content);
        }
    }
    if (!info.indicator_header().empty() && info.indicator_header().intersects(clip)) {
        HeaderPaintContent content;
        content.style = default_style(PaintPart::Indicator);
        const ui::Rect& corner = info.indicator_header();
        draw_header_cell(canvas, corner, corner, bdRight | bdBottom, content);
    }
}

void GridPainter::paint_indicator(
    ui::Canvas& canvas, GridPaintSource& source, const RowViewInfo* row, const ui::Rect& bounds)
{
    // A null row means the footer's indicator cell. It starts from the Footer style with the
    // indicator's fill colour, and the source's indicator_cell is not asked.
    PaintStyle style = default_style(row ? PaintPart::Indicator : PaintPart::Footer);
    if (!row)
        style.color = default_style(PaintPart::Indicator).color;
    IndicatorKind kind = IndicatorKind::None;
    // Group footer rows also show no mark. The custom drawer receives the style after the source
    // has changed it.
    if (row && row->kind != RowViewKind::GroupFooter)
        kind = source.indicator_cell(*row, style);
    if (source.custom_draw_indicator_cell(canvas, *this, row, bounds, style))
        return;
    draw_indicator_cell(canvas, bounds, kind, style);
}

ui::Rect GridPainter::inside_grid_lines(const ui::Rect& cell) const
{
    // Removes the one-pixel right and bottom line that each cell owns for the lines in use.
    // Example: with Both, {0,0,50,20} becomes {0,0,49,19}. The width and height checks stop a
    // zero-sized side from going negative.
    ui::Rect inner = cell;
    const GridLines lines = m_settings.grid_lines;
    if ((lines == GridLines::Both || lines == GridLines::Vertical) && inner.width() > 0)
        inner.right -= 1;
    if ((lines == GridLines::Both || lines == GridLines::Horizontal) && inner.height() > 0)
        inner.bottom -= 1;
    return inner;
}

void GridPainter::paint_rows(ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source,
    const ui::Rect& clip, ui::Colour background)
{
    const ui::Rect area = info.data_area().intersected(clip);
    if (area.empty() || info.rows().empty())
        return;
    // All row painting is clipped to the visible data area, and the canvas is restored once after
    // the loop. No return sits between the save and the restore.
    canvas.save();
    canvas.clip(area);
    const bool indents = info.indent_right() > info.indent_left();
    // A data row is filled in the grid line colour once and each cell paints
    // inside its lines, which leaves the lines showing; bottom bands without
    // columns show the background there instead.
    const bool lines = m_settings.grid_lines != GridLines::None;
    // Leaf bands without columns are found once per paint instead of once per row.
    std::vector<const BandViewInfo*> empty_bands;
    for (const BandViewInfo& band : info.bands()) {
        if (!band.leaf)
            continue;
        const bool has_columns = std::any_of(info.columns().begin(), info.columns().end(),
            [&](const ColumnViewInfo& c) { return c.band == band.band; });
        if (!has_columns)
            empty_bands.push_back(&band);
    }
    for (const RowViewInfo& row : info.rows()) {
        // A row counts as in view when either its bounds or its indicator cell meet the area.
        const ui::Rect whole = row.indicator.empty() ? row.bounds : row.bounds.united(row.indicator);
        if (!whole.intersects(area))
            continue;
        if (!row.indicator.empty() && row.indicator.intersects(area))
            paint_indicator(canvas, source, &row, row.indicator);

        switch (row.kind) {
        // A group row paints its own indent, face and caption in draw_group_row.
        case RowViewKind::Group: {
            CellPaintContent content;
            content.style = default_style(PaintPart::Group);
            source.group_row(row, content);
            draw_group_row(canvas, row, content);
            break;
        }
        case RowViewKind::Data: {
            if (indents)
                draw_group_indent(canvas,
                    ui::Rect { info.indent_left(), row.bounds.top, info.indent_right(), row.bounds.bottom },
                    default_style(PaintPart::Group));
            // With GridLines::None there are no lines to show through, so the fill uses the
            // background colour instead of the line colour.
            canvas.fill_rect(row.content.intersected(area), lines ? m_line_color : background);
            for (const BandViewInfo* band : empty_bands) {
                const ui::Rect r { band->left, row.bounds.top, band->right, row.bounds.bottom };
                canvas.fill_rect(r.intersected(with_height(band->clip, area)).intersected(area), background);
            }
            for (const ColumnViewInfo& col : info.columns()) {
                // A cell is skipped unless it meets its column's visible range inside the area.
                // This passes over columns scrolled out of view without calling the source.
                const ui::Rect cell = info.cell_rect(row, col);
                const ui::Rect cell_clip = with_height(col.clip, area).intersected(area);
                if (!cell.intersects(cell_clip))
                    continue;
                CellPaintContent content;
                content.style = default_style(PaintPart::Content);
                source.data_cell(row, col, content);
                clipped(
                    canvas, cell, cell_clip, [&] { draw_cell(canvas, inside_grid_lines(cell), content); });
            }
            break;
        }
        case RowViewKind::GroupFooter: {
            // Group footers are indented, and the part to the left of their content gets the group
            // indent fill.
            if (row.content.left > row.bounds.left)
                draw_group_indent(canvas,
                    ui::Rect { row.bounds.left, row.bounds.top, row.content.left, row.bounds.bottom },
                    default_style(PaintPart::Group));
            const PaintStyle panel = default_style(PaintPart::GroupFooter);
            canvas.fill_rect(row.content, panel.color);
            // One line in the grid line colour closes the group footer at its bottom, whatever
            // grid_lines is set to.
            canvas.fill_rect(
                ui::Rect { row.content.left, row.content.bottom - 1, row.content.right, row.content.bottom },
                m_line_color);
            for (const ColumnViewInfo& col : info.columns()) {
                // Footer cells are inset 1 pixel on each side so that neighbouring borders do not
                // touch. A cell that the inset empties is skipped.
                const ui::Rect cell = info.cell_rect(row, col).inflated(-1, 0);
                const ui::Rect cell_clip = with_height(col.clip, area).intersected(area);
                if (cell.empty() || !cell.intersects(cell_clip))
                    continue;
                CellPaintContent content;
                content.style = default_style(PaintPart::Footer);
                content.borders = bdAll;
                // The source returns false for a column without a group footer cell, and that cell
                // then shows only the panel.
                if (!source.group_footer_cell(row, col, content))
                    continue;
                clipped(canvas, cell, cell_clip, [&] { draw_footer_cell(canvas, cell, content); });
            }
            break;
        }
        }
    }
    canvas.restore();
}

void GridPainter::paint_footer(
    ui::Canvas& canvas, const GridViewInfo& info, GridPaintSource& source, const ui::Rect& clip)
{
    const ui::Rect& footer = info.footer();
    if (footer.empty())
        return;
    // The separator and the footer indicator are tested against the clip on their own, before the
    // early return that tests only the footer rectangle.
    if (info.footer_separator().intersects(clip))
        draw_footer_separator(canvas, info.footer_separator());
    if (!info.footer_indicator().empty() && info.footer_indicator().intersects(clip))
        paint_indicator(canvas, source, nullptr, info.footer_indicator());
    if (!footer.intersects(clip))
        return;
    PaintStyle panel = default_style(PaintPart::GroupFooter);
    source.footer_panel(panel);
    canvas.fill_rect(footer.intersected(clip), panel.color);
    draw_footer_border(canvas, footer);
    // Cells are clipped to the inside of the footer so they never cover its one-pixel frame.
    const ui::Rect inside = footer.inflated(-1, -1).intersected(clip);
    for (const ColumnViewInfo& col : info.columns()) {
        const ui::Rect cell = info.footer_cell_rect(col).inflated(-1, 0);
        const ui::Rect cell_clip = with_height(col.clip, inside).intersected(inside);
        if (cell.empty() || !cell.intersects(cell_clip))
            continue;
        CellPaintContent content;
        content.style = default_style(PaintPart::Footer);
        content.borders = bdAll;
        if (!source.footer_cell(col, content))
            continue;
        clipped(canvas, cell, cell_clip, [&] {
            // Custom drawing runs inside the same clip as the default drawing and receives the
            // content the source has already filled.
            if (!source.custom_draw_footer_cell(canvas, *this, col, cell, content))
                draw_footer_cell(canvas, cell, content);
        });
    }
}

void GridPainter::paint_scroll_bar(
    ui::Canvas& canvas, const ScrollBarViewInfo& bar, const GridPaintSettings& settings)
{
    if (!bar.visible)
        return;
    // Parts are drawn in track order, and a part whose rectangle is empty is skipped.
    for (ScrollBarPart part : { ScrollBarPart::LineUp, ScrollBarPart::PageUp, ScrollBarPart::Thumb,
             ScrollBarPart::PageDown, ScrollBarPart::LineDown }) {
        const ui::Rect r = bar.part_bounds(part);
        if (r.empty())
            continue;
        // GridPaintSettings names one hot part and one pressed part shared by both bars, so the
        // orientation must match as well; otherwise hovering a vertical arrow would light the
        // horizontal one.
        const bool hot = settings.hot_part == part && settings.hot_vertical == bar.vertical;
        const bool pressed = settings.pressed_part == part && settings.pressed_vertical == bar.vertical;
        draw_scroll_bar_part(canvas, r, part, bar.vertical, bar.enabled, hot, pressed);
    }
}

// --- parts

void GridPainter::draw_header_cell(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Rect& text_bounds,
    unsigned borders, const HeaderPaintContent& content)
{
    const ui::Colour base = ui::resolve_color(content.style.color);
    // A pressed header uses the pressed fill. Otherwise a fill that resolves to the default header
    // colour becomes a gradient, and any other colour a source set is filled flat. Resolving both
    // sides lets a symbolic colour equal to header_dark count as the default.
    if (content.pressed) {
        canvas.fill_rect(bounds, header_pressed);
    } else if (base == ui::resolve_color(header_dark)) {
        canvas.gradient(bounds, header_light, header_dark);
    } else {
        canvas.fill_rect(bounds, content.style.color);
    }
    draw_text(canvas, text_bounds, content.text, content.style, content.align_horz, content.align_vert,
        content.word_break);
    draw_header_border(canvas, bounds, borders);
}

void GridPainter::draw_header_border(ui::Canvas& canvas, const ui::Rect& b, unsigned borders)
{
    // Each border is a one-pixel line inside the bounds, so the right and bottom lines take the
    // cell's last column and row of pixels.
    if (borders & bdLeft)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.left + 1, b.bottom }, header_border);
    if (borders & bdTop)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.right, b.top + 1 }, header_border);
    if (borders & bdRight)
        canvas.fill_rect(ui::Rect { b.right - 1, b.top, b.right, b.bottom }, header_border);
    if (borders & bdBottom)
        canvas.fill_rect(ui::Rect { b.left, b.bottom - 1, b.right, b.bottom }, header_border);
}

void GridPainter::draw_header_glyph(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Picture& glyph)
{
    canvas.draw(bounds.left, bounds.top, glyph);
}

void GridPainter::draw_sort_glyph(ui::Canvas& canvas, const ui::Rect& bounds, SortOrder order)
{
    // A 7-pixel triangle: point up for ascending, down for descending.
    const int cx = bounds.left + bounds.width() / 2;
    // The glyph is four rows, 1, 3, 5 and 7 pixels wide, centred on cx; ascending puts the single
    // pixel on top. Example: in a glyph rect 12 pixels high, the rows start at top + 4.
    const int top = bounds.top + (bounds.height() - 4) / 2;
    for (int i = 0; i < 4; ++i) {
        const int half = order == SortOrder::Ascending ? i : 3 - i;
        canvas.fill_rect(ui::Rect { cx - half, top + i, cx + half + 1, top + i + 1 }, glyph_color);
    }
}

void GridPainter::draw_indicator_cell(
    ui::Canvas& canvas, const ui::Rect& bounds, IndicatorKind kind, const PaintStyle& style)
{
    // The indicator cell is a header cell without text, so it gets the header gradient while its
    // fill is still the default.
    HeaderPaintContent content;
    content.style = style;
    draw_header_cell(canvas, bounds, bounds, bdRight | bdBottom, content);
    const int cx = bounds.left + bounds.width() / 2;
    const int cy = bounds.top + bounds.height() / 2;
    // Focused draws four one-pixel columns, 7, 5, 3 and 1 pixels high, moving right to form a
    // triangle that points right. Editing draws a 9-pixel vertical bar with 5-pixel bars at its
    // top and bottom.
    if (kind == IndicatorKind::Focused) {
        // A small arrow pointing at the row.
        for (int i = 0; i < 4; ++i)
            canvas.fill_rect(ui::Rect { cx - 2 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i }, ui::clBlack);
    } else if (kind == IndicatorKind::Editing) {
        canvas.fill_rect(ui::Rect { cx, cy - 4, cx + 1, cy + 5 }, ui::clBlack);
        canvas.fill_rect(ui::Rect { cx - 2, cy - 4, cx + 3, cy - 3 }, ui::clBlack);
        canvas.fill_rect(ui::Rect { cx - 2, cy + 4, cx + 3, cy + 5 }, ui::clBlack);
    }
}

void GridPainter::draw_cell(ui::Canvas& canvas, const ui::Rect& bounds, const CellPaintContent& content)
{
    // Cell bounds arrive already inside the grid lines. An empty cell paints nothing, not even the
    // focus rectangle.
    if (bounds.empty())
        return;
    canvas.fill_rect(bounds, content.style.color);
    if (content.check_box) {
        const ui::Rect box = GridViewInfo::check_box_rect(bounds, content.align_horz);
        draw_check_box(canvas, box, content.check, content.check_glyphs, content.check_glyph_count);
    } else if (!content.text.empty()) {
        // Text is inset 2 pixels horizontally and 1 pixel vertically from the cell fill.
        const ui::Rect text { bounds.left + 2, bounds.top + 1, bounds.right - 2, bounds.bottom - 1 };
        draw_text(canvas, text, content.text, content.style, content.align_horz, content.align_vert);
    }
    // The focus rectangle needs both the cell marked focused by the source and the control focused
    // according to this paint's settings.
    if (content.focused && m_settings.focused)
        draw_focus_rect(canvas, bounds);
}

void GridPainter::draw_check_box(
    ui::Canvas& canvas, const ui::Rect& box, CheckState state, const ui::Picture* glyphs, int glyph_count)
{
    // Glyphs form one horizontal strip of glyph_count equal images, indexed by the CheckState
    // value; an index past the strip falls back to the first image. Example: a 48-pixel strip of 3
    // gives 16-pixel images, and state index 2 draws the strip 32 pixels to the left inside a
    // 16-pixel clip.
    if (glyphs && !glyphs->empty() && glyph_count > 0) {
        const int gw = glyphs->width() / glyph_count;
        const int gh = glyphs->height();
        int index = static_cast<int>(state);
        if (index >= glyph_count)
            index = 0;
        const int x = box.left + (box.width() - gw) / 2;
        const int y = box.top + (box.height() - gh) / 2;
        canvas.save();
        canvas.clip(ui::Rect { x, y, x + gw, y + gh });
        canvas.draw(x - index * gw, y, *glyphs);
        canvas.restore();
        return;
    }
    // Without usable glyphs, the theme box is drawn checked only for Checked, and Grayed adds a
    // filled square 3 pixels inside the box.
    ui::theme::draw_check_box(canvas, box, state == CheckState::Checked, false, true);
    if (state == CheckState::Grayed)
        canvas.fill_rect(box.inflated(-3, -3), ui::rgb_colour(120, 150, 196));
}

void GridPainter::draw_group_row(ui::Canvas& canvas, const RowViewInfo& row, const CellPaintContent& content)
{
    const ui::Rect& b = row.bounds;
    // The row's own indent cell (its expand button) is the last of the
    // level + 1 equal cells left of its caption.
    const int level_indent = (row.content.left - b.left) / (row.level + 1);
    // Example: a level-2 row whose caption starts 60 pixels in gives three 20-pixel cells. The
    // button cell starts 20 pixels left of the caption, and the 40 pixels before it get the group
    // indent fill.
    const int button_left = row.content.left - level_indent;
    if (button_left > b.left)
        draw_group_indent(
            canvas, ui::Rect { b.left, b.top, button_left, b.bottom }, default_style(PaintPart::Group));
    const ui::Rect face { button_left, b.top, b.right, b.bottom };
    // The face runs from the button cell to the right edge, with a one-pixel group line at its
    // bottom that the caption and focus rectangle stay above.
    canvas.fill_rect(face, content.style.color);
    canvas.fill_rect(ui::Rect { face.left, face.bottom - 1, face.right, face.bottom }, group_line);
    if (!row.expand_button.empty())
        draw_expand_button(canvas, row.expand_button, row.expanded);
    const ui::Rect text { row.content.left + 2, b.top, row.content.right - 4, b.bottom - 1 };
    // The caption is always left-aligned and vertically centred, whatever alignment the source
    // set.
    draw_text(canvas, text, content.text, content.style, AlignHorz::Left, AlignVert::Center);
    if (content.focused && m_settings.focused)
        draw_focus_rect(canvas, ui::Rect { face.left, face.top, face.right, face.bottom - 1 });
}

void GridPainter::draw_expand_button(ui::Canvas& canvas, const ui::Rect& b, bool expanded)
{
    canvas.gradient(b.inflated(-1, -1), ui::clWhite, ui::rgb_colour(214, 226, 244));
    canvas.frame_rect(b, glyph_color);
    const int cx = b.left + b.width() / 2;
    const int cy = b.top + b.height() / 2;
    canvas.fill_rect(ui::Rect { b.left + 2, cy, b.right - 2, cy + 1 }, ui::clBlack);
    // The minus bar is always drawn, and a collapsed group adds the vertical bar to make a plus.
    if (!expanded)
        canvas.fill_rect(ui::Rect { cx, b.top + 2, cx + 1, b.bottom - 2 }, ui::clBlack);
}

void GridPainter::draw_group_indent(ui::Canvas& canvas, const ui::Rect& bounds, const PaintStyle& style)
{
    canvas.fill_rect(bounds, style.color);
}

void GridPainter::draw_footer_border(ui::Canvas& canvas, const ui::Rect& bounds)
{
    canvas.frame_rect(bounds, header_border);
}

void GridPainter::draw_footer_separator(ui::Canvas& canvas, const ui::Rect& bounds)
{
    canvas.fill_rect(bounds, header_border);
}

void GridPainter::draw_footer_cell(
    ui::Canvas& canvas, const ui::Rect& bounds, const CellPaintContent& content)
{
    // The cell fills first, then draws only the borders flagged in content.borders, which the
    // paint methods preset to bdAll. Its text sits 3 pixels in from the sides and is always
    // vertically centred.
    canvas.fill_rect(bounds, content.style.color);
    const ui::Colour line = header_border;
    const ui::Rect& b = bounds;
    if (content.borders & bdLeft)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.left + 1, b.bottom }, line);
    if (content.borders & bdTop)
        canvas.fill_rect(ui::Rect { b.left, b.top, b.right, b.top + 1 }, line);
    if (content.borders & bdRight)
        canvas.fill_rect(ui::Rect { b.right - 1, b.top, b.right, b.bottom }, line);
    if (content.borders & bdBottom)
        canvas.fill_rect(ui::Rect { b.left, b.bottom - 1, b.right, b.bottom }, line);
    const ui::Rect text = b.inflated(-3, -1);
    draw_text(canvas, text, content.text, content.style, content.align_horz, AlignVert::Center);
}

void GridPainter::draw_scroll_bar_part(ui::Canvas& canvas, const ui::Rect& bounds, ScrollBarPart part,
    bool vertical, bool enabled, bool hot, bool pressed)
{
    using ui::theme::Arrow;
    switch (part) {
    case ScrollBarPart::LineUp:
    case ScrollBarPart::LineDown: {
        // On a horizontal bar, LineUp and LineDown become left and right arrows. A hot button and
        // a pressed button are drawn the same way.
        Arrow arrow = Arrow::up;
        if (vertical)
            arrow = part == ScrollBarPart::LineUp ? Arrow::up : Arrow::down;
        else
            arrow = part == ScrollBarPart::LineUp ? Arrow::left : Arrow::right;
        ui::theme::draw_scroll_button(canvas, bounds, arrow, pressed || hot, enabled);
        break;
    }
    case ScrollBarPart::PageUp:
    case ScrollBarPart::PageDown:
        // Only pressing darkens a page area; hovering leaves it unchanged.
        canvas.fill_rect(bounds, pressed ? ui::rgb_colour(214, 222, 240) : ui::rgb_colour(243, 243, 240));
        break;
    case ScrollBarPart::Thumb: {
        // The track shows round the thumb's rounded face.
        canvas.fill_rect(bounds, ui::rgb_colour(243, 243, 240));
        if (vertical) {
            ui::theme::draw_scroll_thumb(canvas, bounds);
            break;
        }
        // The horizontal thumb is drawn here as a face 1 pixel shorter at top and bottom, with a
        // gradient and a frame. When the face is wider than 14 pixels, it also gets four grip
        // lines at cx-3, cx-1, cx+1 and cx+3.
        const ui::Rect face = bounds.inflated(0, -1);
        canvas.gradient(face, ui::rgb_colour(202, 218, 251), ui::rgb_colour(178, 199, 246), true);
        canvas.frame_rect(face, ui::rgb_colour(154, 176, 225));
        const int cx = (face.left + face.right) / 2;
        if (face.width() > 14) {
            for (int i = -3; i <= 3; i += 2)
                canvas.fill_rect(ui::Rect { cx + i, face.top + 4, cx + i + 1, face.bottom - 4 },
                    ui::rgb_colour(238, 244, 254));
        }
        break;
    }
    case ScrollBarPart::None:
        break;
    }
}

void GridPainter::draw_size_grip(ui::Canvas& canvas, const ui::Rect& bounds)
{
    canvas.fill_rect(bounds, ui::rgb_colour(243, 243, 240));
}

void GridPainter::draw_fixed_separator(ui::Canvas& canvas, const ui::Rect& bounds)
{
    canvas.fill_rect(bounds, group_line);
}

void GridPainter::draw_focus_rect(ui::Canvas& canvas, const ui::Rect& bounds)
{
    ui::theme::draw_focus_rect(canvas, bounds);
}

void GridPainter::draw_drop_marker(ui::Canvas& canvas, const ui::Rect& bounds)
{
    if (bounds.empty())
        return;
    canvas.fill_rect(bounds, drop_marker_color);
    // The caps keep the marker visible against a header's border line.
    const int cap = 3;
    // Caps reach 3 pixels past each side at the top and bottom, and their height is 3 pixels or
    // half the marker's height, whichever is smaller. Example: a marker 2 wide and 5 high gets
    // caps 8 wide and 2 high.
    const int height = std::min(3, bounds.height() / 2);
    canvas.fill_rect(ui::Rect { bounds.left - cap, bounds.top, bounds.right + cap, bounds.top + height },
        drop_marker_color);
    canvas.fill_rect(
        ui::Rect { bounds.left - cap, bounds.bottom - height, bounds.right + cap, bounds.bottom },
        drop_marker_color);
}

void GridPainter::draw_text(ui::Canvas& canvas, const ui::Rect& bounds, std::string_view text,
    const PaintStyle& style, AlignHorz horz, AlignVert vert, bool word_break)
{
    // Empty text or empty bounds skip the text renderer. Text that does not fit always ends in an
    // ellipsis.
    if (text.empty() || bounds.empty())
        return;
    ui::TextFormat format;
    format.h_align = h_align(horz);
    format.v_align = v_align(vert);
    format.word_break = word_break;
    format.end_ellipsis = true;
    m_texts.draw(canvas, bounds, text, style.font, style.text_color, format);
}

} // namespace tavlo::grid
