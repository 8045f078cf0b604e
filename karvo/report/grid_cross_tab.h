#pragma once
// The grid as a cross tab ("GridRptCrossTabView"), the layout that prints
// wide grids down, then across: one row per view row (group rows included,
// numbered from 1), one column per shown column, headed by its caption,
// each cell showing the grid's text as it is (no totals, no sorting).

#include <cstdint>
#include <string_view>

namespace tavlo::grid {
class BandedTableView;
}

namespace tavlo::report {
class CrossTab;
class Report;
}

namespace tavlo::karvo {

inline constexpr std::string_view grid_cross_tab_name = "GridRptCrossTabView";

struct GridCrossTabOptions {
    int header_font_size = 9;
    int data_font_size = 9;
    // The row numbers.
    bool row_header = true;
    // 0: no fill.
    std::int32_t header_colour = 0;
};

// Adds the cross tab to the first page (a new page when there is none),
// below its page header. Throws when the report already has one.
void add_grid_cross_tab(report::Report& report, const GridCrossTabOptions& options);

// Gives the cross tab the grid's values, as it is about to print.
void fill_grid_cross_tab(report::CrossTab& cross_tab, const grid::BandedTableView& view);

} // namespace tavlo::karvo
