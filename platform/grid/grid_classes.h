#pragma once

namespace tavlo::grid {

// Registers the grid pack's classes with the class registry ("TcxGrid" and
// its published properties). Runs when the library loads; calling it again
// does nothing.
void register_grid_classes();

} // namespace tavlo::grid
