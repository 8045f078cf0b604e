/*
 * Passes the message unchanged to std::runtime_error.
 */
#include "platform/grid/grid_error.h"

namespace tavlo::grid {

GridError::GridError(const std::string& message)
    : std::runtime_error(message)
{ }

} // namespace tavlo::grid
