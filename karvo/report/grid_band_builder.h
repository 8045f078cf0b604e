#pragma once
// Rebuilds a grid's shown layout as report bands on a report page: a header
// band (band header rows, then the column headers), a master data band with
// one memo per column whose text names the column ("[column3]") so the
// report asks for its values record by record, and a footer band with the
// grid's footer texts. Screen geometry becomes report units: the columns
// (and the row-number column, when printed) keep their screen proportions
// across the page's printable width.
//
// Row heights per line are (font size + 8) report units and 3 more per row;
// band header rows take (font size + 11) per header line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo::grid {
class GridControl;
}

namespace tavlo::report {
class Report;
class UserDataset;
}

namespace tavlo::karvo {

struct GridDataOptions {
    // Check-box columns print "■" and "□" rather than their raw values.
    bool support_image = true;
    bool word_wrap = true;
    unsigned header_font_size = 9;
    unsigned header_lines = 1;
    unsigned data_font_size = 9;
    unsigned data_lines = 1;
    unsigned footer_font_size = 9;
    unsigned footer_lines = 1;
    bool indicator = true;
    // 0: no fill.
    std::int32_t header_colour = 0;
    bool header_reprint_on_new_page = false;
};

// The name the row-number memo asks for, and the prefix of column names.
inline constexpr std::string_view grid_indicator_name = "_GRID_INDICATOR_";
inline constexpr std::string_view grid_column_prefix = "column";

// Adds the bands to the report's first page (a new page when it has none).
// A grid without column headers adds nothing. The data band runs over
// `dataset` (added to the report's datasets) when the view has rows, else it
// prints one empty, frameless row.
void add_grid_bands(report::Report& report, grid::GridControl& grid, const GridDataOptions& options,
    const std::string& font_name, const std::shared_ptr<report::UserDataset>& dataset);

} // namespace tavlo::karvo
