/*
 * Asks the virtual system root for the Program Files and common program files folders, and returns
 * an empty string whenever the lookup throws a std::exception.
 */
#include "gerlo/common/special_folders.h"

#include <exception>

#include "platform/system/virtual_root.h"

namespace tavlo::gerlo {

std::string GetProgramFilesFolder()
{
    try {
        return tavlo::sys::program_files_folder().string();
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetCommonFilesFolder()
{
    try {
        return tavlo::sys::common_files_folder().string();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tavlo::gerlo
