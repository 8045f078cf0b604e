#pragma once

#include <memory>
#include <string>

#include "platform/com/types.h"

namespace tavlo::com {

// A parameter as the table resolved it.
struct ParamInfo {
    std::string name;
    std::u16string wide_name;
    // Declared type, VT_BYREF included.
    VARTYPE vt = VT_EMPTY;
    bool optional = false;
    // Already of the parameter's type (of its base type when by reference).
    std::shared_ptr<const VARIANT> default_value;
};

} // namespace tavlo::com
