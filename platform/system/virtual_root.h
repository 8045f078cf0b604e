#pragma once
// The places of the Windows file system, as folders under the virtual system
// root (TAVLO_SYSTEM_ROOT, read again on every call). Paths are native and
// carry no trailing separator; append one with with_trailing_separator().
//
//   system drive root   <root>/drive_c            (the system's "C:\")
//   system directory    <root>/drive_c/Windows/System32
//   Program Files       <root>/drive_c/Program Files
//   Common Files        <root>/drive_c/Program Files/Common Files
//   registry file       <root>/registry.txt

#include <filesystem>

namespace tavlo::sys {

enum class FolderMode {
    as_is, // the path only; the folder may or may not exist
    create, // create the folder and its parents when missing
};

// With FolderMode::create each throws std::system_error, carrying the
// system's message, when the folder cannot be created.
std::filesystem::path system_drive_root(FolderMode mode = FolderMode::as_is);
std::filesystem::path system_directory(FolderMode mode = FolderMode::as_is);
std::filesystem::path program_files_folder(FolderMode mode = FolderMode::as_is);
std::filesystem::path common_files_folder(FolderMode mode = FolderMode::as_is);

// The registry file of the automation runtime.
std::filesystem::path registry_file();

} // namespace tavlo::sys
