#pragma once

#include <filesystem>
#include <string>

namespace tavlo::test {

// A temporary folder removed with everything in it when the object dies.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "tavlo-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The fresh system root of the running test case (TAVLO_SYSTEM_ROOT).
std::filesystem::path current_system_root();

// The build's output folder (libraries, hosts, resource archives).
std::filesystem::path bin_dir();

// The source tree's root folder.
std::filesystem::path source_dir();

} // namespace tavlo::test
