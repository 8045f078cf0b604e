/*
 * Tests the daily log writer against a fresh system root: the fixture pins the log clock and
 * captures message boxes, then each test calls WriteLog or AppendLogLine and inspects the files
 * left under Program Files. Lines are written only while the flag file beside the log folder
 * exists. Without the flag, a call removes the day files, and the folder too when nothing else is
 * left in it. The tests cover the line format, the switch of file at midnight, a clean-up that
 * does not follow links, unopenable or locked files that drop a line without a box, a failed write
 * that shows one box, and concurrent writers whose lines never mix.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gerlo/common/log_clock.h"
#include "gerlo/common/log_file.h"
#include "gerlo/common/log_lib.h"
#include "gerlo/common/message_box_hook.h"
#include "gerlo/common/special_folders.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings_scope.h"
#include "platform/ui/application.h"
#include "tests/support/temp_root.h"

using namespace tavlo::gerlo;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so CR LF endings and code-page bytes compare exactly; a
// missing file leaves the stream failed and gives an empty string.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Creates any missing parent folders, then creates or truncates the file and writes the text; the
// default empty text leaves an empty file, which is all the flag needs.
void touch(const fs::path& path, const std::string& text = "")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A fixed log clock, the message boxes shown, and the places of the log in
// this test's fresh system root.
class LogFileTest : public testing::Test {
protected:
    // Every test starts at 2024-01-15 13:45:30, so the day file is 20240115Tavlo.log unless a test
    // moves the clock; boxes are collected in m_boxes instead of being shown.
    void SetUp() override
    {
        set_time({ 2024, 1, 15, 13, 45, 30 });
        set_message_box_handler([this](const std::string& text) { m_boxes.push_back(text); });
    }
    // Empty functions put back the default clock and handler, so later suites neither see this
    // fixed time nor push boxes into a destroyed fixture.
    void TearDown() override
    {
        set_log_clock({});
        set_message_box_handler({});
    }

    // The clock lambda reads m_time through this on every call, so the value stored here stamps
    // the next log line.
    void set_time(const tavlo::base::DateTimeParts& time)
    {
        m_time = tavlo::base::encode_date_time(time);
        set_log_clock([this] { return m_time; });
    }

    fs::path program_files() const { return tavlo::test::current_system_root() / "drive_c/Program Files"; }
    fs::path flag() const { return program_files() / "Common Files/TavloLog.flag"; }
    fs::path log_folder() const { return program_files() / "Common Files/TavloLog"; }
    // Eight digits of year, month and day come before "Tavlo.log", so "20240115" gives
    // 20240115Tavlo.log.
    fs::path day_file(const char* day) const { return log_folder() / (std::string(day) + "Tavlo.log"); }
    void logging_on() const { touch(flag()); }

    double m_time = 0;
    std::vector<std::string> m_boxes;
};

} // namespace

TEST_F(LogFileTest, FoldersAndTheDayFileName)
{
    EXPECT_EQ(GetProgramFilesFolder(), program_files().string());
    EXPECT_EQ(GetCommonFilesFolder(), (program_files() / "Common Files").string());
    EXPECT_EQ(GetLogFileName(), day_file("20240115").string());
    set_time({ 2025, 12, 3, 0, 0, 0 });
    EXPECT_EQ(GetLogFileName(), day_file("20251203").string());
    // The folder names are only computed, never created; the root is fresh for each test, so any
    // folder here would have come from the calls above.
    EXPECT_FALSE(fs::exists(program_files())) << "asking for a folder must not create it";
}

TEST_F(LogFileTest, WithoutTheFlagNothingIsWritten)
{
    // No flag was touched, so this call must neither write nor report anything.
    WriteLog("Initialize GridAdapter Create");
    EXPECT_FALSE(fs::exists(log_folder()));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LogFileTest, TheFirstLineCreatesTheFolderAndTheDayFile)
{
    logging_on();
    WriteLog("Tavlo ActiveFormCreate START =====================");
    WriteLog("Initialize GridAdapter Create");
    // Lines are appended in call order, each as "[YYYY-MM-DD HH:MM:SS] ", then the message, then
    // CR LF.
    EXPECT_EQ(read_bytes(day_file("20240115")),
        "[2024-01-15 13:45:30] Tavlo ActiveFormCreate START =====================\r\n"
        "[2024-01-15 13:45:30] Initialize GridAdapter Create\r\n");
    EXPECT_TRUE(fs::exists(flag())) << "the flag lies beside the folder and stays";
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LogFileTest, LineFormat)
{
    struct Case {
        const char* name;
        tavlo::base::DateTimeParts time;
        char time_separator;
        std::string message;
        std::string line;
    };
    const Case cases[] = {
        { "Empty", { 2024, 1, 15, 13, 45, 30 }, ':', "", "[2024-01-15 13:45:30] \r\n" },
        { "Padded", { 2024, 3, 5, 4, 5, 6 }, ':', "x", "[2024-03-05 04:05:06] x\r\n" },
        { "LocaleSeparator", { 2024, 1, 15, 23, 59, 58 }, '.', "x", "[2024-01-15 23.59.58] x\r\n" },
        { "LineBreaksKept", { 2024, 1, 15, 13, 45, 30 }, ':', "a\r\nb", "[2024-01-15 13:45:30] a\r\nb\r\n" },
        // "파일명" in code page 949, no byte-order mark.
        { "CodePage949", { 2024, 1, 15, 13, 45, 30 }, ':', "파일명 : C:\\a.xls",
            "[2024-01-15 13:45:30] \xC6\xC4\xC0\xCF\xB8\xED : C:\\a.xls\r\n" },
    };
    logging_on();
    for (const Case& c : cases) {
        // The scope lasts one iteration, so each case's time separator applies only to its own
        // line and the earlier settings come back afterwards; the date keeps its dashes whatever
        // the separator.
        tavlo::base::FormatSettings settings = tavlo::base::format_settings();
        settings.time_separator = c.time_separator;
        tavlo::base::FormatSettingsScope scope(settings);
        set_time(c.time);
        // Removing the folder first leaves the day file holding only this case's line.
        fs::remove_all(log_folder());
        WriteLog(c.message);
        // Nine bytes hold the eight digits and the terminating null.
        char day[9];
        std::snprintf(day, sizeof day, "%04d%02d%02d", c.time.year, c.time.month, c.time.day);
        EXPECT_EQ(read_bytes(day_file(day)), c.line) << c.name;
    }
}

TEST_F(LogFileTest, LinesAfterMidnightGoToTheNextDaysFile)
{
    logging_on();
    // The day file is chosen from the clock at each call, so one second across midnight splits the
    // two lines between two files.
    set_time({ 2024, 1, 14, 23, 59, 59 });
    WriteLog("before");
    set_time({ 2024, 1, 15, 0, 0, 0 });
    WriteLog("after");
    EXPECT_EQ(read_bytes(day_file("20240114")), "[2024-01-14 23:59:59] before\r\n");
    EXPECT_EQ(read_bytes(day_file("20240115")), "[2024-01-15 00:00:00] after\r\n");
}

TEST_F(LogFileTest, WithoutTheFlagOldLogsAreRemoved)
{
    logging_on();
    WriteLog("today");
    touch(day_file("20240114"), "yesterday");
    // With the flag gone, the next call removes the day files, including one it never wrote, and
    // the emptied folder, and writes nothing.
    fs::remove(flag());
    WriteLog("not written");
    EXPECT_FALSE(fs::exists(log_folder()));
    // Later calls find nothing to do.
    WriteLog("not written either");
    EXPECT_FALSE(fs::exists(log_folder()));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LogFileTest, HiddenFilesAndSubFoldersSurviveTheCleanUp)
{
    struct Case {
        const char* name;
        std::vector<std::string> kept; // a trailing '/' makes a folder
    };
    const Case cases[] = {
        { "HiddenFile", { ".hidden" } },
        { "SubFolder", { "old/" } },
        { "SubFolderWithFiles", { "old/", "old/20230101Tavlo.log" } },
        { "Both", { ".hidden", "old/" } },
    };
    // No flag exists in this test, so each WriteLog runs the clean-up: both day files must go,
    // while the folder stays because something other than a day file is left in it.
    for (const Case& c : cases) {
        fs::remove_all(log_folder());
        touch(day_file("20240114"), "old");
        touch(day_file("20240115"), "old");
        for (const std::string& kept : c.kept) {
            // A trailing slash marks a folder to create; every name is non-empty, so back() is
            // defined.
            if (kept.back() == '/')
                fs::create_directories(log_folder() / kept);
            else
                touch(log_folder() / kept, "kept");
        }
        WriteLog("x");
        EXPECT_TRUE(fs::is_directory(log_folder())) << c.name;
        EXPECT_FALSE(fs::exists(day_file("20240114"))) << c.name;
        EXPECT_FALSE(fs::exists(day_file("20240115"))) << c.name;
        for (const std::string& kept : c.kept)
            EXPECT_TRUE(fs::exists(log_folder() / kept)) << c.name << ": " << kept;
    }
}

TEST_F(LogFileTest, TheCleanUpNeverFollowsALink)
{
    tavlo::test::TempDir elsewhere;
    touch(elsewhere.path() / "precious.txt", "keep me");
    fs::create_directories(log_folder().parent_path());
    // The log folder itself is a link to an unrelated folder, and the clean-up must not delete
    // anything through it.
    fs::create_directory_symlink(elsewhere.path(), log_folder());
    WriteLog("x");
    EXPECT_EQ(read_bytes(elsewhere.path() / "precious.txt"), "keep me");

    fs::remove(log_folder());
    fs::create_directories(log_folder());
    // A day-file name that is a link to an outside file: the target keeps its content and the link
    // itself stays in place.
    fs::create_symlink(elsewhere.path() / "precious.txt", log_folder() / "20240115Tavlo.log");
    WriteLog("x");
    EXPECT_EQ(read_bytes(elsewhere.path() / "precious.txt"), "keep me");
    EXPECT_TRUE(fs::is_symlink(log_folder() / "20240115Tavlo.log"));
}

TEST_F(LogFileTest, LinesThatCannotBeOpenedAreDroppedSilently)
{
    logging_on();
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Each case blocks the open in its own way: a read-only day file, a regular file where the
    // folder should be, or a folder where the day file should be.
    const Case cases[] = {
        { "ReadOnlyFile",
            [&] {
                touch(day_file("20240115"), "before\r\n");
                fs::permissions(day_file("20240115"), fs::perms::owner_read | fs::perms::group_read);
            } },
        { "FolderIsAFile", [&] { touch(log_folder(), "before\r\n"); } },
        { "FileIsAFolder", [&] { fs::create_directories(day_file("20240115") / "x"); } },
    };
    for (const Case& c : cases) {
        fs::remove_all(log_folder());
        c.prepare();
        WriteLog("dropped");
        EXPECT_TRUE(m_boxes.empty()) << c.name;
        // When the folder is a real folder the day file is checked, otherwise the file standing in
        // its place; in FileIsAFolder the day file is a directory, which the regular-file check
        // skips.
        fs::path holder = fs::is_directory(log_folder()) ? day_file("20240115") : log_folder();
        if (fs::is_regular_file(holder)) {
            EXPECT_EQ(read_bytes(holder), "before\r\n") << c.name;
        }
    }
}

TEST_F(LogFileTest, AFileHeldByAnotherWriterDropsTheLine)
{
    logging_on();
    WriteLog("first");
    // A second descriptor on the day file takes an exclusive non-blocking lock, acting as another
    // writer.
    int other = ::open(day_file("20240115").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // WriteLog runs on this same thread while the lock is held, so had it waited for the lock the
    // test would never return; the line is dropped instead, without a box.
    WriteLog("dropped");
    ::close(other);
    // Closing the descriptor released its lock, so writing resumes with this line.
    WriteLog("third");
    EXPECT_EQ(
        read_bytes(day_file("20240115")), "[2024-01-15 13:45:30] first\r\n[2024-01-15 13:45:30] third\r\n");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LogFileTest, AWriteErrorIsShownAndTheCallGoesOn)
{
    // /dev/full accepts the open but fails every write with ENOSPC, so the write-error path runs;
    // the box reads "writelog: " followed by the system's text for that error.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fail a write";
    AppendLogLine("/dev/full", "disk full");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "writelog: No space left on device");
}

TEST_F(LogFileTest, TheDefaultHandlerShowsAModalMessageBox)
{
    // An empty handler restores the default, which routes the box through the application's modal
    // log.
    set_message_box_handler({});
    auto& app = tavlo::ui::Application::instance();
    app.clear_modal_log();
    // Headless with no modal driver the box closes at once and is recorded.
    show_message_box("writelog: test");
    ASSERT_EQ(app.modal_log().size(), 1u);
    EXPECT_EQ(app.modal_log()[0].kind, "message_box");
    EXPECT_EQ(app.modal_log()[0].text, "writelog: test");
}

// Writers in several threads or processes share the day file: each line is
// whole or absent, never mixed with another.
class LogFileConcurrency : public LogFileTest, public testing::WithParamInterface<bool> { };

TEST_P(LogFileConcurrency, LinesNeverInterleave)
{
    // false runs the writers as threads of this process, true as forked processes; the
    // instantiation below names them Threads and Processes.
    const bool processes = GetParam();
    constexpr int writers = 3;
    constexpr int lines = 400;
    logging_on();
    // The 200-character padding makes each line long, so a write not done as one unit has room to
    // be split by another writer.
    const std::string padding(200, '=');
    auto write_lines = [&](int writer) {
        for (int i = 0; i < lines; ++i)
            WriteLog("writer " + std::to_string(writer) + " line " + std::to_string(i) + " " + padding);
    };
    if (processes) {
        std::vector<pid_t> children;
        for (int w = 0; w < writers; ++w) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The child leaves through _exit, which skips exit handlers and stdio flushing, so
                // the test framework state copied into the child is not torn down or reported a
                // second time.
                write_lines(w);
                ::_exit(0);
            }
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            // A child that crashed or failed shows up here as a signal or a non-zero status.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    } else {
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w)
            threads.emplace_back(write_lines, w);
        for (auto& t : threads)
            t.join();
    }

    std::string text = read_bytes(day_file("20240115"));
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    // Writers are numbered 0 to 2, so one digit suffices; "=+" would also accept a shortened
    // padding, hence the length check below.
    const std::regex line_pattern("\\[2024-01-15 13:45:30\\] writer [0-9] line [0-9]+ =+");
    int count = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        std::string line = text.substr(start, end - start);
        ASSERT_TRUE(std::regex_match(line, line_pattern)) << "mixed line: " << line;
        // The text after the last space must be exactly the 200 '=' characters, which catches a
        // line cut short and joined to the start of another.
        ASSERT_EQ(line.size() - line.rfind(' ') - 1, padding.size()) << line;
        ++count;
        start = end + 2;
    }
    // Lines may be dropped while a writer finds the file locked, so up to 3 x 400 = 1200 lines are
    // allowed, but at least one must arrive.
    EXPECT_LE(count, writers * lines);
    EXPECT_GT(count, 0);
    EXPECT_TRUE(m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Writers, LogFileConcurrency, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Processes" : "Threads"; });
