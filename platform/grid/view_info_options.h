#pragma once

#include "platform/grid/group_footer_mode.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// The view-wide values the view info lays out with. Heights are in pixels
// and already resolved by the caller (from fonts or the view's settings).
struct ViewInfoOptions {
    // The control's client area.
    ui::Rect client;

    bool band_headers = false;
    bool column_headers = true;
    bool indicator = false;
    bool footer = false;
    // Columns share the client width instead of keeping their widths.
    bool auto_width = false;
    GroupFooterMode group_footers = GroupFooterMode::Never;

    // Height of one level of band headers.
    int band_header_height = 20;
    // Heights of one line of column headers, data rows and footer cells.
    int header_line_height = 20;
    int row_line_height = 18;
    int footer_line_height = 20;
    int group_row_height = 22;
    int indicator_width = 12;
    // Width of one grouping level's indent at the left of rows.
    int level_indent = 20;
    // Width of the line between fixed and scrolling bands.
    int fixed_separator_width = 2;
    // Height of the strip between the rows and the footer.
    int footer_separator_height = 2;
    // Space between the footer's frame and its cells.
    int footer_inset = 2;
    int scroll_bar_size = 17;
    int min_thumb_size = 8;
    // Width of a column whose width is 0.
    int default_column_width = 64;

    // Scroll state: the first row shown (clamped so the last page is full)
    // and the horizontal offset of the scrolling bands (clamped).
    int top_row = 0;
    int left_pos = 0;
};

} // namespace tavlo::grid
