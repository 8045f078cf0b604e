#pragma once
// What the system answers when asked for its version. We report the version
// of the Windows family whose behaviour we reproduce (callers only compare
// the major version with 4, the last version before Windows 2000), and name
// the kernel we actually run on in the text.

#include <cstdint>
#include <string>

namespace tavlo::sys {

struct OsVersion {
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
    // For example "Windows 10.0.19045 (Tavlo on Linux 6.1.0-18-amd64)".
    std::string text;
};

OsVersion os_version();

} // namespace tavlo::sys
