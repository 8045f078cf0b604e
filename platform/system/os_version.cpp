/*
 * Reports the fixed version 10.0.19045 and builds the text from those numbers plus the running
 * kernel's name and release.
 */
#include "platform/system/os_version.h"

#include <sys/utsname.h>

namespace tavlo::sys {

OsVersion os_version()
{
    OsVersion version { 10, 0, 19045, {} };
    std::string kernel = "Linux";
    utsname name {};
    // If uname fails, the kernel text stays "Linux".
    if (::uname(&name) == 0)
        kernel = std::string(name.sysname) + " " + name.release;
    version.text = "Windows " + std::to_string(version.major) + "." + std::to_string(version.minor) + "."
        + std::to_string(version.build) + " (Tavlo on " + kernel + ")";
    return version;
}

} // namespace tavlo::sys
