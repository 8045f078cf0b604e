/*
 * Tests load_resource_module and its helpers. Lookup searches the caller's folder first, then each
 * TAVLO_RESOURCE_PATH folder in order; file names match without regard to case, and a name with a
 * path is opened as given. A missing module gives a null handle, a damaged one throws.
 * find_resource, has_resource, handle copies, library_folder_of and an archive produced by the
 * build are covered too. ScopedEnv sets the path variable and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/resource_archive_error.h"
#include "platform/system/resource_archive_writer.h"
#include "platform/system/resource_module.h"
#include "platform/system/resource_not_found_error.h"
#include "tests/support/temp_root.h"

using namespace tavlo::sys;
namespace fs = std::filesystem;
using tavlo::test::TempDir;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Records the old value before overwriting it, so the destructor can put it back. Only the
    // name pointer is kept, so the name must outlive the object; these tests pass string literals.
    ScopedEnv(const char* name, const std::string& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is unset again rather than left empty, so later tests
        // see the environment as it was.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The MARKER payload shows which of several same-named files was loaded.
void write_archive(const fs::path& path, const std::string& marker)
{
    ResourceArchiveWriter writer;
    writer.add(rt_rcdata, "MARKER", std::vector<std::uint8_t>(marker.begin(), marker.end()));
    writer.add("BMP", "LOGO_A", { 'B', 'M' });
    writer.write_file(path);
}

std::string marker_of(const ResourceModuleHandle& module)
{
    // find_resource takes the name first and the type second.
    auto bytes = find_resource(module, "MARKER", rt_rcdata);
    return { bytes.begin(), bytes.end() };
}

} // namespace

TEST(ResourceModule, SearchesTheCallerFolderThenTheResourcePath)
{
    TempDir caller, first, second;
    // The empty elements in "::a:b:" are skipped; resource_search_path below lists only three
    // folders.
    ScopedEnv path("TAVLO_RESOURCE_PATH", "::" + first.path().string() + ":" + second.path().string() + ":");
    // Copies are added from lowest to highest priority, so each load shows the newest,
    // higher-priority copy winning.
    write_archive(second.path() / "Pelmo.dll", "second");
    EXPECT_EQ(marker_of(load_resource_module("Pelmo.dll", caller.path())), "second");
    write_archive(first.path() / "Pelmo.dll", "first");
    EXPECT_EQ(marker_of(load_resource_module("Pelmo.dll", caller.path())), "first");
    write_archive(caller.path() / "Pelmo.dll", "caller");
    EXPECT_EQ(marker_of(load_resource_module("Pelmo.dll", caller.path())), "caller");
    // Without a caller folder only the path is searched.
    EXPECT_EQ(marker_of(load_resource_module("Pelmo.dll")), "first");
    EXPECT_EQ(resource_search_path(caller.path()),
        (std::vector<fs::path> { caller.path(), first.path(), second.path() }));
}

TEST(ResourceModule, FileNamesMatchWithoutRegardToCase)
{
    TempDir folder;
    write_archive(folder.path() / "Pelmo.dll", "x");
    EXPECT_TRUE(load_resource_module("PELMO.DLL", folder.path()));
    EXPECT_TRUE(load_resource_module("pelmo.dll", folder.path()));
    // The whole name must match; a shorter name is not a match.
    EXPECT_FALSE(load_resource_module("pelmo.dl", folder.path()));
}

TEST(ResourceModule, PathsAreOpenedAsGiven)
{
    TempDir folder;
    write_archive(folder.path() / "images.res", "direct");
    EXPECT_EQ(marker_of(load_resource_module((folder.path() / "images.res").string())), "direct");
    EXPECT_FALSE(load_resource_module((folder.path() / "missing.res").string()));
}

TEST(ResourceModule, NoSuchModuleIsANullHandleNotAnError)
{
    TempDir folder;
    fs::create_directory(folder.path() / "Folder.dll");
    ScopedEnv path("TAVLO_RESOURCE_PATH", folder.path().string());
    // An empty name, ".", "..", a missing file and a folder named like a module all give a null
    // handle without throwing.
    for (const char* name : { "Missing.dll", "", "Folder.dll", ".", ".." }) {
        ResourceModuleHandle module;
        EXPECT_NO_THROW(module = load_resource_module(name, folder.path())) << name;
        EXPECT_FALSE(module) << name;
    }
}

TEST(ResourceModule, ADamagedModuleIsAClearError)
{
    TempDir folder;
    // The file exists but is not an archive, so this is an error rather than a null handle, and
    // the message names the file.
    std::ofstream(folder.path() / "Broken.dll") << "MZ this is not an archive";
    try {
        load_resource_module("Broken.dll", folder.path());
        FAIL() << "loaded a damaged module";
    } catch (const ResourceArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.dll"), std::string::npos) << e.what();
    }
}

TEST(ResourceModule, MissingResourcesRaiseResourceNotFound)
{
    TempDir folder;
    write_archive(folder.path() / "images.res", "x");
    ResourceModuleHandle module = load_resource_module("images.res", folder.path());
    ASSERT_TRUE(module);
    // Both name and type match without regard to ASCII case. A string type "BMP" is distinct from
    // rt_bitmap.
    EXPECT_EQ(find_resource(module, "logo_a", "bmp"), (std::vector<std::uint8_t> { 'B', 'M' }));
    EXPECT_TRUE(has_resource(module, "LOGO_A", "BMP"));
    EXPECT_FALSE(has_resource(module, "LOGO_A", rt_bitmap));

    struct Case {
        ResourceModuleHandle module;
        ResourceId name;
        ResourceId type;
        const char* message;
    };
    // The message names only the resource, with numbers written as "#1". A null module raises the
    // same error instead of failing in another way.
    const Case cases[] = {
        { module, "K_SEARCH_ON", rt_rcdata, "Resource K_SEARCH_ON not found" },
        { module, "LOGO_A", rt_bitmap, "Resource LOGO_A not found" },
        { module, 1, "TYPELIB", "Resource #1 not found" },
        { nullptr, "K_SEARCH", rt_rcdata, "Resource K_SEARCH not found" },
    };
    for (const Case& c : cases) {
        try {
            find_resource(c.module, c.name, c.type);
            ADD_FAILURE() << "found " << c.message;
        } catch (const ResourceNotFoundError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(has_resource(c.module, c.name, c.type));
    }
}

TEST(ResourceModule, AReleasedHandleLeavesOtherHoldersWorking)
{
    TempDir folder;
    write_archive(folder.path() / "images.res", "kept");
    ResourceModuleHandle first = load_resource_module("images.res", folder.path());
    ResourceModuleHandle second = first;
    // Releasing nulls only the handle passed in; the copy keeps the module alive.
    release_resource_module(first);
    EXPECT_FALSE(first);
    // The file may go away: the module is in memory.
    fs::remove(folder.path() / "images.res");
    EXPECT_EQ(marker_of(second), "kept");
}

TEST(ResourceModule, LibraryFolderIsWhereTheLibraryLies)
{
    // library_folder_of maps an address to the folder of the binary holding it. Both the library
    // function and a static in this test resolve to the bin folder. The expected value is
    // canonicalised so the comparison does not depend on symlinks or spelling, and a null address
    // gives an empty path.
    fs::path bin = fs::weakly_canonical(tavlo::test::bin_dir());
    EXPECT_EQ(library_folder_of(reinterpret_cast<const void*>(&load_resource_module)), bin);
    static int in_this_program = 0;
    EXPECT_EQ(library_folder_of(&in_this_program), bin);
    EXPECT_EQ(library_folder_of(nullptr), fs::path());
}

TEST(ResourceModule, ArchivesBuiltByTheBuildAreReadable)
{
    // Built from tests/platform/system/fixtures by tavlo_resource_archive.
    ResourceModuleHandle module = load_resource_module("test_system_fixture.res", tavlo::test::bin_dir());
    ASSERT_TRUE(module);
    auto text = [&](const ResourceId& name, const ResourceId& type) {
        auto bytes = find_resource(module, name, type);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text("K_SAVETOEXCEL", rt_rcdata), "korean-save-button");
    EXPECT_EQ(text("K_SAVETOEXCEL_ON", rt_rcdata), "korean-save-button-pressed");
    EXPECT_EQ(text("LOGO_A", "BMP"), "BM-logo");
    EXPECT_EQ(text("CHECKED", rt_bitmap), "BM-logo");
    // Four entries means the hidden files among the fixtures were left out.
    EXPECT_EQ(module->entries().size(), 4u) << "hidden files must not become resources";
}
