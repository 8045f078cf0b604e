// The resource compiler as the build runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "platform/system/resource_archive.h"
#include "tests/support/temp_root.h"

using namespace tavlo::sys;
namespace fs = std::filesystem;
using tavlo::test::TempDir;

namespace {

// The exit code of a normal exit, or -1 when the tool did not exit normally. The output is stdout
// and stderr together.
struct ToolRun {
    int status;
    std::string output;
};

// Runs the built tavlo-rescomp through the shell, sending both streams into rescomp.out in the
// scratch folder and reading that file back. Arguments are raw shell text, so callers wrap each
// path with quoted().
ToolRun rescomp(const std::string& arguments, const fs::path& scratch)
{
    fs::path log = scratch / "rescomp.out";
    std::string command = "'" + (tavlo::test::bin_dir() / "tavlo-rescomp").string() + "' " + arguments + " >'"
        + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Mapping an abnormal end to -1 keeps it from ever matching the expected statuses 0, 1 or 2.
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, output };
}

void write(const fs::path& path, const std::string& text)
{
    // Binary mode, so the bytes land exactly as given and the sizes in the dump stay predictable.
    std::ofstream(path, std::ios::binary) << text;
}

std::string quoted(const fs::path& path)
{
    // Single quotes keep a path with a space, such as "logo a.bmp", as one shell word.
    return "'" + path.string() + "'";
}

} // namespace

// Uses all three input kinds at once. The list file has a comment line, a blank line and padded
// fields. The folder holds a hidden file. The single entry uses type 2 and name 7.
TEST(Rescomp, BuildsFromEntriesListsAndFolders)
{
    TempDir dir;
    fs::create_directories(dir.path() / "pics");
    write(dir.path() / "pics/E_ADD.png", "e-add");
    write(dir.path() / "pics/.keep", "");
    write(dir.path() / "logo a.bmp", "logo");
    write(dir.path() / "list.txt",
        "# pictures of the default profile\n"
        "\n"
        "RCDATA K_ADD pics/E_ADD.png\n"
        "  BMP   LOGO_A   logo a.bmp  \n");
    fs::path archive = dir.path() / "Images.dll";
    ToolRun run = rescomp("--output " + quoted(archive) + " --list " + quoted(dir.path() / "list.txt")
            + " --folder 10 " + quoted(dir.path() / "pics") + " --entry 2 7 "
            + quoted(dir.path() / "logo a.bmp"),
        dir.path());
    ASSERT_EQ(run.status, 0) << run.output;

    ResourceArchive read = ResourceArchive::from_file(archive);
    // Four entries: K_ADD and LOGO_A from the list, E_ADD from the folder, and 7 from --entry. The
    // hidden .keep file adds nothing.
    ASSERT_EQ(read.entries().size(), 4u);
    auto text = [&](const ResourceId& type, const ResourceId& name) {
        const auto* entry = read.find(type, name);
        return entry ? std::string(read.data(*entry).begin(), read.data(*entry).end()) : "<missing>";
    };
    EXPECT_EQ(text(rt_rcdata, "K_ADD"), "e-add");
    // A folder entry is named after the file name without its extension, under the folder's type
    // 10.
    EXPECT_EQ(text(rt_rcdata, "E_ADD"), "e-add");
    EXPECT_EQ(text("BMP", "LOGO_A"), "logo");
    EXPECT_EQ(text(rt_bitmap, "7"), "logo");

    ToolRun dump = rescomp("--dump " + quoted(archive), dir.path());
    EXPECT_EQ(dump.status, 0);
    // The dump prints type, name and size separated by tabs, with numeric ids as "#n". The order
    // here follows the command line: list, then folder, then entry. The size 5 is the length of
    // "e-add".
    EXPECT_EQ(dump.output, "#10\tK_ADD\t5\nBMP\tLOGO_A\t4\n#10\tE_ADD\t5\n#2\t7\t4\n");
}

// Builds a valid one-entry archive first. Each bad run must then fail with the expected status and
// message and leave that archive readable with its one entry. Input faults give status 1 and usage
// faults give status 2.
TEST(Rescomp, AFailedBuildLeavesThePreviousArchive)
{
    TempDir dir;
    write(dir.path() / "a.png", "a");
    fs::path archive = dir.path() / "out.res";
    ASSERT_EQ(
        rescomp("--output " + quoted(archive) + " --entry 10 A " + quoted(dir.path() / "a.png"), dir.path())
            .status,
        0);

    struct Case {
        const char* name;
        std::string arguments;
        int status;
        const char* message;
    };
    const std::string out = "--output " + quoted(archive);
    const std::string a_png = quoted(dir.path() / "a.png");
    write(dir.path() / "bad-list.txt", "RCDATA ONLY_A_NAME\n");
    // "A" and "a" collide because resource names compare without regard to ASCII case; the message
    // uses the second spelling. Type 70000 is above the 16-bit id range.
    const Case cases[] = {
        { "MissingFile", out + " --entry 10 B " + quoted(dir.path() / "missing.png"), 1, "no such file" },
        { "Duplicate", out + " --entry 10 A " + a_png + " --entry 10 a " + a_png, 1,
            "duplicate resource #10/a" },
        { "BadType", out + " --entry 70000 A " + a_png, 1, "out of range" },
        { "BadList", out + " --list " + quoted(dir.path() / "bad-list.txt"), 1, "bad-list.txt:1: expected" },
        { "MissingFolder", out + " --folder 10 " + quoted(dir.path() / "nope"), 1, "no such folder" },
        { "NoOutput", "--entry 10 A " + a_png, 2, "no --output" },
        { "ShortOption", out + " --entry 10 A", 2, "--entry needs 3" },
        { "Unknown", out + " --frobnicate", 2, "unknown argument" },
    };
    for (const Case& c : cases) {
        ToolRun run = rescomp(c.arguments, dir.path());
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
        ResourceArchive kept = ResourceArchive::from_file(archive);
        EXPECT_EQ(kept.entries().size(), 1u) << c.name;
    }
    // The four files are a.png, out.res, bad-list.txt and the tool log rescomp.out, so any
    // temporary output file would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4)
        << "no temporary file may be left behind";
}
