#pragma once

#include <cstdint>

namespace tavlo::grid {

// What lies at a point of a grid.
enum class GridHitKind : std::uint8_t {
    // Outside the grid.
    None,
    BandHeader,
    // The right edge of a band header that the user may drag to size the
    // band; `band` names it.
    BandHeaderEdge,
    ColumnHeader,
    // The right edge of a column header that the user may drag to size the
    // column; `column` names it.
    ColumnHeaderEdge,
    // The indicator's cell over the headers.
    IndicatorHeader,
    // A row's indicator cell.
    IndicatorCell,
    DataCell,
    // A group row (its indent, button or caption).
    GroupRow,
    // A group footer row; `column` names the cell under the point, if any.
    GroupFooter,
    // The footer panel; `column` names the cell under the point, if any.
    Footer,
    FooterIndicator,
    ScrollBar,
    SizeGrip,
    // Inside the grid on nothing else: around and below the rows, the group
    // indents, separators.
    Empty,
};

} // namespace tavlo::grid
