#pragma once
// The folder that stands for the Windows machine: drive root, system folder,
// Program Files and the registry file all live below it.
//
// It is the folder named by the environment variable TAVLO_SYSTEM_ROOT, read
// on every call so that a process (or a test case) may switch roots. When the
// variable is unset or empty the default is $XDG_DATA_HOME/tavlo/root, or
// $HOME/.local/share/tavlo/root when XDG_DATA_HOME is unset too (the current
// folder's "tavlo-root" when even HOME is missing).

#include <filesystem>

namespace tavlo::com {

std::filesystem::path system_root();

// The registry file below the system root: <root>/registry.txt.
std::filesystem::path registry_path();

} // namespace tavlo::com
