// The registry file: keys and values, the text format, malformed files,
// atomic saves and writers in several processes at once.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/com/com_error.h"
#include "platform/com/registry_store.h"
#include "platform/com/system_root.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

namespace tavlo::test {
namespace {

using tavlo::com::ComError;
using tavlo::com::RegistryStore;

// Binary mode keeps \r\n and every other byte exactly as written, so comparisons with text() are
// byte for byte.
std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The root is looked up again on each call: TAVLO_SYSTEM_ROOT wins, and without it the root is
// tavlo/root under XDG_DATA_HOME. EXPECT rather than ASSERT lets the last line always run, so the
// root that later tests rely on is restored.
TEST(SystemRoot, FollowsTheEnvironmentOnEveryCall)
{
    const std::filesystem::path root = current_system_root();
    EXPECT_EQ(tavlo::com::system_root(), root);
    EXPECT_EQ(tavlo::com::registry_path(), root / "registry.txt");
    setenv("TAVLO_SYSTEM_ROOT", "/tmp/other-root", 1);
    EXPECT_EQ(tavlo::com::system_root(), "/tmp/other-root");
    unsetenv("TAVLO_SYSTEM_ROOT");
    setenv("XDG_DATA_HOME", "/tmp/data", 1);
    EXPECT_EQ(tavlo::com::system_root(), "/tmp/data/tavlo/root");
    unsetenv("XDG_DATA_HOME");
    setenv("TAVLO_SYSTEM_ROOT", root.c_str(), 1);
}

// Keys and value names match in any case, and the first spelling is kept: value_names still
// reports Name after NAME was written. A value() call with only a key reads the value stored under
// the empty name.
TEST(RegistryStore, KeysAndValuesIgnoreLetterCase)
{
    RegistryStore store;
    store.set_value("HKEY_CLASSES_ROOT\\Tavlo.Grid\\CLSID", "", "{1}");
    store.set_value("HKEY_CLASSES_ROOT\\tavlo.grid", "Name", "first");
    store.set_value("hkey_classes_root\\TAVLO.GRID", "NAME", "second");
    EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\TAVLO.GRID\\clsid"), "{1}");
    EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\Tavlo.Grid", "name"), "second");
    EXPECT_EQ(store.value_names("HKEY_CLASSES_ROOT\\Tavlo.Grid"), std::vector<std::string> { "Name" });
    EXPECT_FALSE(store.value("HKEY_CLASSES_ROOT\\Tavlo.Grid", "Other"));
    EXPECT_FALSE(store.value("HKEY_CLASSES_ROOT\\Nothing"));
    // A key with only keys below it exists too.
    EXPECT_TRUE(store.key_exists("HKEY_CLASSES_ROOT"));
    // A key exists by whole parts: HKEY_CLASSES begins a key's text but is not a key.
    EXPECT_FALSE(store.key_exists("HKEY_CLASSES"));
    // A doubled backslash makes an empty key part, and the empty path has no part at all; both
    // throw ComError.
    EXPECT_THROW(store.set_value("HKEY_CLASSES_ROOT\\\\Twice", "", "x"), ComError);
    EXPECT_THROW(store.set_value("", "", "x"), ComError);
}

TEST(RegistryStore, SubkeysAndDeletingTrees)
{
    RegistryStore store;
    store.set_value("R\\CLSID\\{A}\\InprocServer32", "", "a");
    store.set_value("R\\CLSID\\{A}", "", "class a");
    store.set_value("R\\CLSID\\{B}", "", "class b");
    store.set_value("R\\CLSID\\{A}x", "", "a neighbour");
    store.create_key("R\\Empty");
    // subkeys lists only direct children, sorted rather than in insertion order: {A}x was written
    // after {B} yet comes before it.
    EXPECT_EQ(store.subkeys("R"), (std::vector<std::string> { "CLSID", "Empty" }));
    EXPECT_EQ(store.subkeys("r\\clsid"), (std::vector<std::string> { "{A}", "{A}x", "{B}" }));
    // Deleting {a} removes {A} and its InprocServer32 whatever the case. {A}x only shares the
    // prefix and survives. A second delete finds nothing and returns false.
    EXPECT_TRUE(store.delete_tree("R\\CLSID\\{a}"));
    EXPECT_EQ(store.subkeys("R\\CLSID"), (std::vector<std::string> { "{A}x", "{B}" }));
    EXPECT_FALSE(store.delete_tree("R\\CLSID\\{A}"));
    // Removing a key's only value keeps the key, just as a created key with no values exists.
    EXPECT_TRUE(store.delete_value("R\\CLSID\\{B}", ""));
    EXPECT_TRUE(store.key_exists("R\\CLSID\\{B}"));
    EXPECT_TRUE(store.key_exists("R\\Empty"));
}

TEST(RegistryStore, SavesAndReadsBackEveryText)
{
    const std::filesystem::path file = current_system_root() / "sub" / "registry.txt";
    // Opening a file that is not there gives an empty store rather than an error.
    RegistryStore store = RegistryStore::open(file);
    EXPECT_TRUE(store.subkeys("HKEY_LOCAL_MACHINE").empty());
    // The value packs backslashes, double quotes, a newline, a carriage return, a semicolon and
    // non-ASCII text, which the text format must escape or pass through unchanged.
    const std::string tricky = "C:\\Program Files \"quoted\"\nsecond line\r;not a comment 가나다";
    store.set_value(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", tricky);
    store.set_value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavlo", "\"odd\" name", "");
    store.save();
    // Nothing but the file and its lock is left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "registry.txt", "registry.txt.lock" }));

    const RegistryStore again = RegistryStore::open(file);
    EXPECT_EQ(
        again.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"),
        tricky);
    EXPECT_EQ(again.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavlo", "\"odd\" name"), "");
    // A reloaded store prints the same text, and that text is exactly what save wrote to disk.
    EXPECT_EQ(again.text(), store.text());
    EXPECT_EQ(read_file(file), store.text());
}

TEST(RegistryStore, ReadsTheRegistryEditorFormat)
{
    const RegistryStore store = RegistryStore::parse("Windows Registry Editor Version 5.00\r\n"
                                                     "\r\n"
                                                     "; a comment\r\n"
                                                     "[HKEY_CLASSES_ROOT\\Tavlo.Grid]  \r\n"
                                                     "@=\"Grid\"\r\n"
                                                     "  \"Path\" = \"C:\\\\Tavlo\"\r\n",
        "test");
    EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\Tavlo.Grid"), "Grid");
    EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\Tavlo.Grid", "Path"), "C:\\Tavlo");
}

struct Malformed {
    std::string name;
    std::string text;
    std::string message;
};

class MalformedRegistry : public testing::TestWithParam<Malformed> { };

TEST_P(MalformedRegistry, NamesTheLine)
{
    try {
        RegistryStore::parse(GetParam().text, "reg.txt");
        FAIL() << "accepted";
    } catch (const ComError& error) {
        EXPECT_EQ(error.code(), REGDB_E_READREGDB);
        EXPECT_EQ(std::string(error.what()), "Malformed registry file \"reg.txt\", " + GetParam().message);
    }
}

// In empty_key_part the C++ text [K\\\\L] is [K\\L] in the file, whose doubled backslash leaves an
// empty key part.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedRegistry,
    testing::Values(Malformed { "value_before_any_key", "@=\"x\"\n", "line 1: a value before the first key" },
        Malformed { "unclosed_quote", "[K]\n\n\"a\"=\"x\n", "line 3: value: missing closing quote" },
        Malformed { "unknown_escape", "[K]\n@=\"a\\tb\"\n", "line 2: value: unknown escape \\t" },
        Malformed { "number_value", "[K]\n\"n\"=dword:00000001\n",
            "line 2: only quoted string values are supported" },
        Malformed { "missing_equals", "[K]\n\"n\" \"v\"\n", "line 2: expected '=' after the value name" },
        Malformed { "garbage_line", "[K]\nhello\n", "line 2: expected a [key] line or a value" },
        Malformed {
            "text_after_value", "[K]\n@=\"v\" trailing\n", "line 2: unexpected text after the value" },
        Malformed { "empty_key_part", "[K\\\\L]\n", "line 1: invalid key name \"K\\\\L\"" },
        Malformed { "unclosed_key", "[K\n", "line 1: a key line must end with ']'" },
        Malformed { "key_removal", "[-K]\n", "line 1: removing keys is not supported" }),
    tavlo::test::RowName());

// update reads the file, runs the function on the store and saves only if the function returns.
// When it throws, the exception passes through and the file keeps its earlier bytes. The first
// update also creates the file.
TEST(RegistryStore, FailedUpdateLeavesTheFileAlone)
{
    const std::filesystem::path file = current_system_root() / "registry.txt";
    RegistryStore::update(file, [](RegistryStore& store) { store.set_value("K", "", "kept"); });
    const std::string before = read_file(file);
    EXPECT_THROW(RegistryStore::update(file,
                     [](RegistryStore& store) {
                         store.set_value("K", "", "changed");
                         throw ComError(E_FAIL, "stop");
                     }),
        ComError);
    EXPECT_EQ(read_file(file), before);
}

// Four children each make ten separate updates to their own key. Only a lock held across each
// read-modify-write keeps all 4 × 10 = 40 values; a lost write lowers the count.
TEST(RegistryStore, WritersInSeveralProcessesLoseNothing)
{
    const std::filesystem::path file = current_system_root() / "registry.txt";
    constexpr int processes = 4;
    constexpr int writes = 10;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child reports through its exit status, since its gtest failures would never reach
        // the parent. _exit skips the at-exit handlers it shares with the parent.
        if (child == 0) {
            int status = 0;
            try {
                for (int w = 0; w < writes; ++w)
                    RegistryStore::update(file, [&](RegistryStore& store) {
                        store.set_value(
                            "HKEY_CURRENT_USER\\P" + std::to_string(p), "W" + std::to_string(w), "x");
                    });
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = -1;
        waitpid(child, &status, 0);
        // A child exits with 0 only when all its updates succeeded.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RegistryStore store = RegistryStore::open(file);
    std::size_t values = 0;
    for (const std::string& key : store.subkeys("HKEY_CURRENT_USER"))
        values += store.value_names("HKEY_CURRENT_USER\\" + key).size();
    EXPECT_EQ(values, static_cast<std::size_t>(processes * writes));
}

} // namespace
} // namespace tavlo::test
