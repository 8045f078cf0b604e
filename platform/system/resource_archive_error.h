#pragma once

#include <stdexcept>
#include <string>

namespace tavlo::sys {

// A resource archive that cannot be read or written: the message names the
// file and what is wrong with it.
class ResourceArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavlo::sys
