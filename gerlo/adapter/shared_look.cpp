/*
 * Holds the process-wide SharedLook and the list of grids to repaint, both function-local statics
 * created on first use; change_shared_look applies the caller's edit, then invalidates each
 * registered grid.
 */
#include "gerlo/adapter/shared_look.h"

#include <algorithm>
#include <vector>

#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

namespace {

SharedLook& look()
{
    static SharedLook value;
    return value;
}

std::vector<grid::GridControl*>& grids()
{
    static std::vector<grid::GridControl*> list;
    return list;
}

} // namespace

const SharedLook& shared_look()
{
    return look();
}

void change_shared_look(const std::function<void(SharedLook&)>& change)
{
    change(look());
    for (grid::GridControl* grid : grids())
        grid->invalidate();
}

void join_shared_look(grid::GridControl& grid)
{
    // A grid is added at most once, so joining again does not repaint it twice.
    if (std::find(grids().begin(), grids().end(), &grid) == grids().end())
        grids().push_back(&grid);
}

void leave_shared_look(grid::GridControl& grid)
{
    std::erase(grids(), &grid);
}

} // namespace tavlo::gerlo
