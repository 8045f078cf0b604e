#include "gerlo/common/log_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "gerlo/common/log_clock.h"
#include "gerlo/common/log_lib.h"
#include "gerlo/common/special_folders.h"
#include "platform/base/date_format.h"
#include "platform/system/path_names.h"

namespace tavlo::gerlo {

namespace fs = std::filesystem;

namespace {

fs::path common_files_of(const std::string& program_files)
{
    return fs::path(program_files) / "Common Files";
}

// Deletes the folder's plain files, then the folder if nothing else is left.
// A link in place of the folder is not followed: the clean-up never deletes
// outside the log folder.
void remove_old_logs(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && fs::is_regular_file(it->symlink_status(error)))
            files.push_back(it->path());
    }
    // As with the system's file search, the first failure ends the deletion.
    for (const fs::path& file : files) {
        if (!fs::remove(file, error) && error)
            break;
    }
    fs::remove(folder, error);
}

} // namespace

std::string GetLogFileName()
{
    std::string program_files = GetProgramFilesFolder();
    if (program_files.empty())
        return {};
    std::string day = tavlo::base::format_date_time("yyyymmdd", log_now());
    std::string folder
        = tavlo::sys::with_trailing_separator((common_files_of(program_files) / "TavloLog").string());
    return folder + day + "Tavlo.log";
}

void WriteLog(const std::string& message)
{
    try {
        std::string program_files = GetProgramFilesFolder();
        // Without the folder there is no flag to find, and an empty folder
        // must not put the log at the file system's root.
        if (program_files.empty())
            return;
        fs::path common_files = common_files_of(program_files);
        std::error_code error;
        fs::file_status flag = fs::status(common_files / "TavloLog.flag", error);
        if (fs::exists(flag) && !fs::is_directory(flag)) {
            std::string file_name = GetLogFileName();
            if (!file_name.empty())
                AppendLogLine(file_name, message);
            return;
        }
        remove_old_logs(common_files / "TavloLog");
    } catch (...) {
        // The log is a diagnostic aid: nothing of it may reach the caller.
    }
}

} // namespace tavlo::gerlo
