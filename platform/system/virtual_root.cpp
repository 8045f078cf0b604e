/*
 * Maps the fixed places of the Windows file system to folders under the system root and creates
 * them on request. Every folder function goes through place, which reads the root afresh on each
 * call.
 */
#include "platform/system/virtual_root.h"

#include <system_error>

#include "platform/com/system_root.h"

namespace tavlo::sys {

namespace fs = std::filesystem;

namespace {

fs::path place(const fs::path& relative, FolderMode mode)
{
    fs::path path = fs::path(tavlo::com::system_root()) / relative;
    if (mode == FolderMode::create) {
        std::error_code error;
        // Missing parents are created too; the error is collected instead of thrown so the message
        // can name the folder.
        fs::create_directories(path, error);
        // create_directories reports success for an existing folder, but not
        // for an existing file of that name: that must fail too.
        if (!error && !fs::is_directory(path, error) && !error)
            error = std::make_error_code(std::errc::not_a_directory);
        if (error)
            throw std::system_error(error, "cannot create the folder " + path.string());
    }
    return path;
}

} // namespace

fs::path system_drive_root(FolderMode mode)
{
    return place("drive_c", mode);
}

fs::path system_directory(FolderMode mode)
{
    return place("drive_c/Windows/System32", mode);
}

fs::path program_files_folder(FolderMode mode)
{
    return place("drive_c/Program Files", mode);
}

fs::path common_files_folder(FolderMode mode)
{
    return place("drive_c/Program Files/Common Files", mode);
}

fs::path registry_file()
{
    // Taken from the automation runtime as it is; no folder is created for it.
    return tavlo::com::registry_path();
}

} // namespace tavlo::sys
