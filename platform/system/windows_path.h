#pragma once
// Folders a host names the Windows way ("C:\Data", "D:/Reports\2024",
// "\Shared"), as native folders under the virtual system root: drive X is
// <root>/drive_x (the system drive C is system_drive_root()), backslashes
// and slashes both separate, and a root-relative path lands on the system
// drive. ".." never climbs above a drive's root, as on Windows, so a name a
// host gives cannot reach outside the virtual root. A native absolute path
// ("/var/...", as a customer profile builds) and a relative one are taken
// as they are, with backslashes read as separators.

#include <filesystem>
#include <string_view>

namespace tavlo::sys {

std::filesystem::path windows_path_to_native(std::string_view path);

} // namespace tavlo::sys
