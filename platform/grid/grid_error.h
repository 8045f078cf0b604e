#pragma once

#include <stdexcept>
#include <string>

namespace tavlo::grid {

// Bad input or a failed operation of the grid pack (an index out of range, a
// value that does not convert). The message is meant for the user and passes
// unchanged to the automation boundary.
class GridError : public std::runtime_error {
public:
    explicit GridError(const std::string& message);
};

} // namespace tavlo::grid
