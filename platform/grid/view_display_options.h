#pragma once

#include "platform/grid/filter_box_visibility.h"
#include "platform/grid/grid_lines.h"
#include "platform/grid/group_footer_mode.h"
#include "platform/ui/color.h"

namespace tavlo::grid {

// What the view shows and the sizes it uses. Heights and widths are in
// pixels; 0 means "from the font" where noted.
struct ViewDisplayOptions {
    bool column_headers = true;
    bool band_headers = true;
    bool footer = false;
    GroupFooterMode group_footers = GroupFooterMode::Never;
    bool indicator = false;
    int indicator_width = 12;
    bool group_by_box = true;
    // Columns shrink or grow to fill the view's width.
    bool column_auto_width = false;
    // Height of a data row; 0: from the content font.
    int data_row_height = 0;
    // Height of one line of column headers; 0: from the header font.
    int header_height = 0;
    // Height of one line of band headers; 0: from the band header font.
    int band_header_height = 0;
    int band_header_line_count = 1;
    // Most lines of text a data cell shows (0: as many as fit).
    int cell_text_max_line_count = 0;
    GridLines grid_lines = GridLines::Both;
    ui::Colour grid_line_color = ui::clDefault;
    // Width of the line between fixed and scrolling bands.
    int fixed_band_separator_width = 2;
    FilterBoxVisibility filter_box = FilterBoxVisibility::NonEmpty;

    bool operator==(const ViewDisplayOptions&) const = default;
};

} // namespace tavlo::grid
