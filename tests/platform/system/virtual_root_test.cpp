/*
 * Each system-folder function returns a path under the current system root. FolderMode::as_is only
 * computes the path; FolderMode::create also makes the folder and may be repeated. A file already
 * at that path makes create throw std::system_error. The root follows TAVLO_SYSTEM_ROOT at each
 * call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <system_error>

#include "platform/system/virtual_root.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

using namespace tavlo::sys;
namespace fs = std::filesystem;

namespace {

// A folder function paired with its expected path relative to the system root.
struct Place {
    const char* name;
    std::function<fs::path(FolderMode)> get;
    const char* relative;
};

class VirtualRootPlace : public testing::TestWithParam<Place> { };

} // namespace

TEST_P(VirtualRootPlace, LiesUnderTheRootAndIsCreatedOnlyOnRequest)
{
    const Place& place = GetParam();
    fs::path root = tavlo::test::current_system_root();
    fs::path expected = root / place.relative;
    EXPECT_EQ(place.get(FolderMode::as_is), expected);
    // The folder must not exist yet, which shows as_is never creates anything.
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(place.get(FolderMode::create), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // Asking again is harmless.
    EXPECT_EQ(place.get(FolderMode::create), expected);
}

TEST_P(VirtualRootPlace, AFileInTheWayIsAnErrorWithTheSystemMessage)
{
    const Place& place = GetParam();
    fs::path expected = tavlo::test::current_system_root() / place.relative;
    // The parent is made so that only the last component, a regular file, is in the way.
    fs::create_directories(expected.parent_path());
    std::ofstream(expected) << "not a folder";
    EXPECT_THROW(place.get(FolderMode::create), std::system_error);
}

INSTANTIATE_TEST_SUITE_P(Places, VirtualRootPlace,
    testing::Values(Place { "DriveRoot", system_drive_root, "drive_c" },
        Place { "SystemDirectory", system_directory, "drive_c/Windows/System32" },
        Place { "ProgramFiles", program_files_folder, "drive_c/Program Files" },
        Place { "CommonFiles", common_files_folder, "drive_c/Program Files/Common Files" }),
    tavlo::test::RowName());

TEST(VirtualRoot, FollowsTheRootOfTheMoment)
{
    fs::path current = tavlo::test::current_system_root();
    tavlo::test::TempDir other;
    EXPECT_EQ(registry_file(), current / "registry.txt");
    // Changing the variable changes the next result at once, so nothing caches the root.
    setenv("TAVLO_SYSTEM_ROOT", other.path().c_str(), 1);
    EXPECT_EQ(program_files_folder(), other.path() / "drive_c/Program Files");
    EXPECT_EQ(registry_file(), other.path() / "registry.txt");
    // The root is restored before the final check, so later tests run under the original root.
    setenv("TAVLO_SYSTEM_ROOT", current.c_str(), 1);
    EXPECT_EQ(program_files_folder(), current / "drive_c/Program Files");
}
