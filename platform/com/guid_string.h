#pragma once

#include <string>

#include "platform/com/types.h"

namespace tavlo::com {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, as registry keys spell a GUID.
std::string guid_string(const GUID& guid);

} // namespace tavlo::com
