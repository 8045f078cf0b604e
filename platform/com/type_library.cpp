/*
 * Formats the version as lowercase hex "major.minor"; for example, 1.10 gives "1.a".
 */
#include "platform/com/type_library.h"

#include <cstdio>

namespace tavlo::com {

std::string TypeLibrary::version_text() const
{
    char text[16];
    std::snprintf(text, sizeof(text), "%x.%x", major_version, minor_version);
    return text;
}

} // namespace tavlo::com
