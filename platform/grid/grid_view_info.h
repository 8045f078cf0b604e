#pragma once

#include <vector>

#include "platform/grid/align_horz.h"
#include "platform/grid/band_view_info.h"
#include "platform/grid/column_view_info.h"
#include "platform/grid/row_view_info.h"
#include "platform/grid/scroll_bar_view_info.h"
#include "platform/grid/view_info_input.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// The geometry of a banded grid view: where band headers, column headers,
// rows, the indicator, the footer and the scroll bars go, in control
// coordinates. A pure function of its input (no canvas, no model), so it is
// tested with plain tables; painting and hit testing walk the result.
//
// Vertical order: band headers (one level per band depth), column headers,
// the rows from the top row, the footer separator and footer, the
// horizontal scroll bar; the vertical scroll bar takes the right edge.
// Horizontal order: indicator, group indents, left-fixed bands, scrolling
// bands, right-fixed bands (fixed and scrolling parts are split by a fixed
// separator).
//
// Cost: O(bands + columns + rows in view); the row source is asked only for
// the rows around the ones in view, never for all of them.
class GridViewInfo {
public:
    GridViewInfo() = default;
    static GridViewInfo calculate(const ViewInfoInput& input);

    const ViewInfoOptions& options() const { return m_options; }

    // Areas. Empty when not shown.
    const ui::Rect& client() const { return m_client; }
    const ui::Rect& band_header_area() const { return m_band_header_area; }
    const ui::Rect& header_area() const { return m_header_area; }
    // The indicator's cell over the header areas.
    const ui::Rect& indicator_header() const { return m_indicator_header; }
    const ui::Rect& data_area() const { return m_data_area; }
    const ui::Rect& footer_separator() const { return m_footer_separator; }
    // The footer panel (its frame); cells lie inside by the footer inset.
    const ui::Rect& footer() const { return m_footer; }
    const ui::Rect& footer_indicator() const { return m_footer_indicator; }
    const ui::Rect& fixed_left_separator() const { return m_fixed_left_separator; }
    const ui::Rect& fixed_right_separator() const { return m_fixed_right_separator; }
    // The corner between the two scroll bars.
    const ui::Rect& size_grip() const { return m_size_grip; }
    // Horizontal extent of the scrolling bands' window.
    const ui::Rect& scroll_area() const { return m_scroll_area; }
    // The group indents' horizontal extent (left, right).
    int indent_left() const { return m_indent_left; }
    int indent_right() const { return m_indent_right; }
    // Right edge of the last band.
    int content_right() const { return m_content_right; }

    // Line structure of the band rows shared by headers, rows and footer.
    int band_levels() const { return m_band_levels; }
    int line_count() const { return m_line_count; }
    int data_row_height() const { return m_line_count * m_options.row_line_height; }
    int group_footer_height() const;

    const std::vector<BandViewInfo>& bands() const { return m_bands; }
    const std::vector<ColumnViewInfo>& columns() const { return m_columns; }
    const std::vector<RowViewInfo>& rows() const { return m_rows; }
    const ScrollBarViewInfo& vertical_scroll_bar() const { return m_vertical; }
    const ScrollBarViewInfo& horizontal_scroll_bar() const { return m_horizontal; }

    // Scroll state after clamping.
    int top_row() const { return m_top_row; }
    int max_top_row() const { return m_max_top_row; }
    int left_pos() const { return m_left_pos; }
    int max_left_pos() const { return m_max_left_pos; }
    int row_count() const { return m_row_count; }
    // Rows of the view wholly in view from the top row (at least 1 when there
    // are rows), and the last of them (-1 without rows).
    int visible_row_count() const { return m_visible_row_count; }
    int last_visible_row() const { return m_top_row + m_visible_row_count - 1; }
    // The top row of the page whose last wholly shown row is `row` (for
    // Page Up and for scrolling a row into view from below); the source must
    // be the one the view info was calculated from.
    int top_row_for_bottom(const ViewRowSource& rows, int row) const;

    // Lookups; null or -1 when not shown.
    const BandViewInfo* band_info(int band) const;
    const ColumnViewInfo* column_info(int column) const;
    // The shown column at a visible position.
    const ColumnViewInfo* visible_column(int visible_index) const;
    // A row in view that shows the view's row (not a group footer).
    const RowViewInfo* row_info(int row) const;

    // Cell rectangles (unclipped).
    ui::Rect cell_rect(const RowViewInfo& row, const ColumnViewInfo& column) const;
    ui::Rect footer_cell_rect(const ColumnViewInfo& column) const;
    // The square of a check box drawn in a cell, aligned like its text.
    static ui::Rect check_box_rect(const ui::Rect& cell, AlignHorz align);
    static constexpr int check_box_size = 13;
    static constexpr int expand_button_size = 9;

private:
    friend class GridViewInfoBuilder;

    ViewInfoOptions m_options;
    ui::Rect m_client;
    ui::Rect m_band_header_area;
    ui::Rect m_header_area;
    ui::Rect m_indicator_header;
    ui::Rect m_data_area;
    ui::Rect m_footer_separator;
    ui::Rect m_footer;
    ui::Rect m_footer_indicator;
    ui::Rect m_fixed_left_separator;
    ui::Rect m_fixed_right_separator;
    ui::Rect m_size_grip;
    ui::Rect m_scroll_area;
    int m_indent_left = 0;
    int m_indent_right = 0;
    int m_content_right = 0;
    int m_band_levels = 0;
    int m_line_count = 1;
    std::vector<BandViewInfo> m_bands;
    std::vector<ColumnViewInfo> m_columns;
    std::vector<RowViewInfo> m_rows;
    // Input band / column index -> index in m_bands / m_columns, or -1.
    std::vector<int> m_band_lookup;
    std::vector<int> m_column_lookup;
    ScrollBarViewInfo m_vertical;
    ScrollBarViewInfo m_horizontal;
    int m_top_row = 0;
    int m_max_top_row = 0;
    int m_left_pos = 0;
    int m_max_left_pos = 0;
    int m_row_count = 0;
    int m_visible_row_count = 0;
    int m_grouping_levels = 0;
};

} // namespace tavlo::grid
