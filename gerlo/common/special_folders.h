#pragma once
// The shell's special folders as the control reports them (Program Files and
// the common program files folder of the virtual system root), as native
// paths without a trailing separator. The folders are not created.

#include <string>

namespace tavlo::gerlo {

// Empty when the folder cannot be told; callers build no path from an empty
// folder.
std::string GetProgramFilesFolder();
std::string GetCommonFilesFolder();

} // namespace tavlo::gerlo
