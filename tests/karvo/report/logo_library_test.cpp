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

private:
    tavlo::test::TempDir m_folder;
};

TEST(LogoLibrary, MissingLeavesTheHandleEmpty)
{
    ResourceFolder folder;
    ReportCore core;
    EXPECT_EQ(core.logo_library(), nullptr);
}

TEST(LogoLibrary, DamagedCountsAsMissing)
{
    ResourceFolder folder;
    std::ofstream(folder.file("Pelmo.dll")) << "not an archive";
    ReportCore core;
    EXPECT_EQ(core.logo_library(), nullptr);
}

TEST(LogoLibrary, LoadedOnceForAllLiveReports)
{
    ResourceFolder folder;
    sys::ResourceArchiveWriter writer;
    writer.add(sys::ResourceId("BMP"), sys::ResourceId("LOGO_DEFAULT"), { 'B', 'M' });
    writer.write_file(folder.file("Pelmo.dll"));
    {
        ReportCore first;
        ReportCore second;
        ASSERT_NE(first.logo_library(), nullptr);
        EXPECT_EQ(first.logo_library(), second.logo_library());
    }
    // Released with the last report: a new report loads it again, and sees
    // the library as it is now.
    std::filesystem::remove(folder.file("Pelmo.dll"));
    ReportCore later;
    EXPECT_EQ(later.logo_library(), nullptr);
}

} // namespace
} // namespace tavlo::karvo
