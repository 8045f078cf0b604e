#pragma once
// A report that cannot be prepared as designed (no room on its pages, too
// many pages). Errors raised by the owner's hooks pass through unchanged.

#include <stdexcept>

namespace tavlo::report {

class PreparationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavlo::report
