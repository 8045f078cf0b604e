/*
 * Copies a banded table view's bands, columns and display options into plain value records for the
 * view-info layout, and works out every row, header and footer height from fonts when the view
 * sets none. The constructor binds the view and a row source over its DataView. build() refills
 * the band and column vectors so entry i matches band or item index i, then rebuilds the options
 * from scratch. input() bundles the last build's vectors and options with the row source, so it
 * reflects the view only as of the latest build().
 */
#include "platform/grid/banded_view_info_input.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/ui/font_map.h"

namespace tavlo::grid {

BandedViewInfoInput::BandedViewInfoInput(const BandedTableView& view)
    : m_view(view)
    , m_rows(view.data_view())
{ }

int BandedViewInfoInput::text_line_height(const ui::Font& font)
{
    return ui::FontMap::instance().line_height(font);
}

void BandedViewInfoInput::build(const ui::Rect& client, int left_pos, const Fonts& fonts)
{
    const int band_count = m_view.band_count();
    // assign() gives every entry a fresh default, so no field from an earlier build survives;
    // parent indexes refer to these same positions.
    m_bands.assign(static_cast<std::size_t>(band_count), ViewInfoBand {});
    for (int b = 0; b < band_count; ++b) {
        const Band& band = m_view.band(b);
        ViewInfoBand& out = m_bands[static_cast<std::size_t>(b)];
        out.parent = band.parent_index();
        out.position = band.col_index();
        out.fixed = band.fixed_kind();
        out.width = band.width();
        out.visible = band.visible();
        // A band is sizable only when both its own flag and the view's band_sizing option are on.
        out.sizing = band.sizing() && m_view.behavior_options().band_sizing;
    }

    const int column_count = m_view.column_count();
    m_columns.assign(static_cast<std::size_t>(column_count), ViewInfoColumn {});
    for (int c = 0; c < column_count; ++c) {
        const BandedColumn& column = m_view.column(c);
        ViewInfoColumn& out = m_columns[static_cast<std::size_t>(c)];
        out.band = column.band_index();
        out.row = column.row_index();
        out.position = column.col_index();
        out.line_count = column.line_count();
        out.width = column.width();
        out.min_width = column.min_width();
        out.visible = column.visible();
        // As with bands, both the column's horz_sizing option and the view's column_sizing must be
        // on.
        out.sizing = column.options().horz_sizing && m_view.behavior_options().column_sizing;
        const ui::Picture& glyph = column.header_glyph();
        // With no glyph, out.glyph keeps the default size from ViewInfoColumn {}.
        if (!glyph.empty())
            out.glyph = ui::Size { glyph.width(), glyph.height() };
        out.glyph_align_horz = column.glyph_align_horz();
        out.glyph_align_vert = column.glyph_align_vert();
        out.header_align_horz = column.header_align_horz();
        out.sort = column.sort_order();
        // Only a centred glyph needs the caption's width (to centre both).
        if (!glyph.empty() && out.glyph_align_horz == AlignHorz::Center)
            out.caption_width = ui::FontMap::instance().text_extent(fonts.header, column.caption()).width;
        // Only check-box editors mark the column; every other editor leaves check_box and
        // check_align at their defaults.
        if (const EditProperties* props = column.properties();
            props && props->kind() == EditorKind::CheckBox) {
            out.check_box = true;
            out.check_align = props->alignment_horz();
        }
    }

    const ViewDisplayOptions& display = m_view.display_options();
    ViewInfoOptions& o = m_options;
    // Reset first, so options the view no longer sets fall back to defaults.
    o = ViewInfoOptions {};
    o.client = client;
    o.band_headers = display.band_headers;
    o.column_headers = display.column_headers;
    o.indicator = display.indicator;
    o.indicator_width = display.indicator_width;
    o.footer = display.footer;
    o.auto_width = display.column_auto_width;
    o.group_footers = display.group_footers;
    // A negative separator width counts as 0.
    o.fixed_separator_width = std::max(0, display.fixed_band_separator_width);
    const int content_line = text_line_height(fonts.content);
    const int header_line = text_line_height(fonts.header);
    const int band_line = text_line_height(fonts.band_header);
    const int footer_line = text_line_height(fonts.footer);
    // Zero or negative means the font decides: a content line of 13 gives rows 18 high.
    o.row_line_height = display.data_row_height > 0 ? display.data_row_height : content_line + 5;
    // A header line of 13 with no set height gives 19.
    o.header_line_height = display.header_height > 0 ? display.header_height : header_line + 6;
    // A count below one counts as one. With 2 lines and no set height, a band font line of 13
    // gives 2 * 13 + 6 = 32; a set height of 20 gives 40.
    const int band_lines = std::max(1, display.band_header_line_count);
    // The set height is one line's; a band header level holds the line count.
    o.band_header_height = display.band_header_height > 0 ? band_lines * display.band_header_height
                                                          : band_lines * band_line + 6;
    o.footer_line_height = footer_line + 6;
    o.group_row_height = std::max(o.row_line_height, text_line_height(fonts.group) + 8);
    // Indent grows with the content font but never drops below 16: a content line of 13 gives 17.
    o.level_indent = std::max(16, content_line + 4);
    o.top_row = m_view.top_row_index();
    o.left_pos = left_pos;
}

ViewInfoInput BandedViewInfoInput::input() const
{
    return ViewInfoInput { m_bands, m_columns, m_options, &m_rows };
}

} // namespace tavlo::grid
