#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "karvo/report/logo_library.h"
#include "karvo/report/report_core.h"
#include "platform/system/resource_archive_writer.h"
#include "tests/support/temp_root.h"

namespace tavlo::karvo {
namespace {

// Points TAVLO_RESOURCE_PATH at a folder of the test's own for its life.
class ResourceFolder {
public:
    ResourceFolder() { setenv("TAVLO_RESOURCE_PATH", m_folder.path().c_str(), 1); }
    ~ResourceFolder() { unsetenv("TAVLO_RESOURCE_PATH"); }
    std::filesystem::path file(const char* name) const { return m_folder.path() / name; }
    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    tavlo::test::TempDir m_folder;
};

// The build puts the real archive beside the test binaries, so these tests
// search an empty folder of their own in place of the library's folder.
TEST(LogoLibrary, MissingLeavesTheHandleEmpty)
{
    ResourceFolder folder;
    tavlo::test::TempDir empty;
    EXPECT_EQ(load_logo_library(empty.path().string()), nullptr);
}

TEST(LogoLibrary, DamagedCountsAsMissing)
{
    ResourceFolder folder;
    std::ofstream(folder.file("Pelmo.dll")) << "not an archive";
    EXPECT_EQ(load_logo_library(folder.path().string()), nullptr);
}

TEST(LogoLibrary, EveryReportHoldsTheBuiltLibrary)
{
    ReportCore first;
    ReportCore second;
    EXPECT_EQ(first.logo_library(), second.logo_library());
}

TEST(LogoLibrary, LoadedOnceForAllLiveReports)
{
    ResourceFolder folder;
    sys::ResourceArchiveWriter writer;
    writer.add(sys::ResourceId("BMP"), sys::ResourceId("LOGO_DEFAULT"), { 'B', 'M' });
    writer.write_file(folder.file("Pelmo.dll"));
    tavlo::test::TempDir empty;
    {
        auto first = load_logo_library(empty.path().string());
        auto second = load_logo_library(empty.path().string());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, second);
    }
    // Released with the last holder: the next load reads the folders again,
    // and sees the library as it is now.
    std::filesystem::remove(folder.file("Pelmo.dll"));
    EXPECT_EQ(load_logo_library(empty.path().string()), nullptr);
}

} // namespace
} // namespace tavlo::karvo
