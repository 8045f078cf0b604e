#pragma once

#include <filesystem>

#include "platform/base/mem_ini_file.h"

namespace tavlo::base {

// An INI file on disk: read when the object is made (a missing file reads as
// empty), written by update_file() and, when changed, on destruction. Writes
// replace the file atomically (a temporary file renamed over it), so a crash
// or a full disk leaves the old file whole.
class IniFile : public MemIniFile {
public:
    // Throws StreamError when the file exists but cannot be read, or is
    // larger than any layout file could be (max_file_size).
    explicit IniFile(std::filesystem::path path);
    // Writes the changes; a failure here cannot be reported, so callers that
    // must know call update_file() first.
    ~IniFile() override;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes the contents now; throws StreamError naming the file on failure
    // (for instance when its folder does not exist).
    void update_file();

    static constexpr std::int64_t max_file_size = 256LL * 1024 * 1024;

private:
    std::filesystem::path m_path;
};

} // namespace tavlo::base
