#pragma once

namespace tavlo::grid {

// Sides of a cell that carry a border line.
enum CellBorder : unsigned {
    bdLeft = 1,
    bdTop = 2,
    bdRight = 4,
    bdBottom = 8,
    bdAll = 15,
};

} // namespace tavlo::grid
