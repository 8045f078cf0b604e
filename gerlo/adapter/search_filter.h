#pragma once
// The user's search filters on a banded view: conditions on the focused
// column added to the data view's "and" list, the csFiltering tag bit that
// marks each filtered column, and the header colour that shows it. The
// conditions are evaluated by the grid pack's record filter; nothing here
// walks records.

#include <string>

#include "platform/ui/color.h"

namespace tavlo::grid {
class BandedTableView;
struct PaintStyle;
}

namespace tavlo::gerlo {

// Adds (focused column, "like", pattern) and activates the filter. False,
// with nothing changed, when no column has the focus or the focused column
// was created with filtering off.
bool add_contains_filter(grid::BandedTableView& view, const std::string& pattern);

// Adds (focused column, "between", [lower, upper]) with the display text
// lower;upper and activates the filter. The bounds are texts the grid pack
// converts under the column's value type; an empty (or blank) bound leaves
// that side open. A bound that does not convert raises the converter's error
// and adds nothing. False, with nothing changed, as for the contains filter.
bool add_range_filter(grid::BandedTableView& view, const std::string& lower, const std::string& upper);

// Empties the condition list, deactivates the filter and clears the
// csFiltering bit of every column.
void clear_search_filters(grid::BandedTableView& view);

// After a layout was read: the csFiltering bit on exactly the columns the
// filter has a condition on (none when the filter is inactive).
void sync_filtering_tags(grid::BandedTableView& view);

// The header style request: a filtered column's header text takes `color`.
void style_filtered_header(
    const grid::BandedTableView& view, int item_index, grid::PaintStyle& style, ui::Colour color);

} // namespace tavlo::gerlo
