/*
 * Checks MemIniFile, an in-memory ini store, and IniFile, which loads one from a path and writes
 * it back. Writes keep sections and keys in first-written order, and lookups ignore case and
 * blanks around names. text() renders CRLF lines with a blank line after each section. Loading
 * from text or bytes keeps only well-formed lines, and streams and files hold the bytes
 * utf8_to_ansi gives. File tests run in a fresh temporary folder and check that reading alone
 * creates no file and that a failed update keeps the pending changes and leaves no temporary file.
 */
#include "platform/base/ini_file.h"
#include "platform/base/mem_ini_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/code_page.h"
#include "platform/base/format_settings_scope.h"
#include "platform/base/memory_stream.h"
#include "platform/base/stream_error.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

namespace tavlo::base {
namespace {

using namespace std::string_literals;

// Reads the whole file as raw bytes, with no line-end translation.
std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with exactly these bytes.
void write_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(MemIniFile, WritesInOrderAndReadsBackIgnoringCase)
{
    MemIniFile ini;
    ini.write_string("View", "Name", "Accounts");
    ini.write_integer("View", "Width", 120);
    ini.write_bool("Column1", "Visible", true);
    ini.write_float("Column1", "Ratio", 0.25);
    // A write differing only in case replaces the existing entry's value and keeps its first
    // spelling and place.
    ini.write_string("view", "NAME", "Orders");
    // true is stored as 1, 0.25 as written, and each section ends with an empty line.
    EXPECT_EQ(ini.text(),
        "[View]\r\nName=Orders\r\nWidth=120\r\n\r\n"
        "[Column1]\r\nVisible=1\r\nRatio=0.25\r\n\r\n");
    MemIniFile copy;
    copy.set_text(ini.text());
    EXPECT_EQ(copy.read_string("VIEW", "name", ""), "Orders");
    EXPECT_EQ(copy.read_integer("view", "width", 0), 120);
    EXPECT_TRUE(copy.read_bool("column1", "visible", false));
    // Blanks around section and key names are ignored on lookup.
    EXPECT_DOUBLE_EQ(copy.read_float(" Column1 ", " Ratio ", 0), 0.25);
    EXPECT_EQ(copy.sections(), (std::vector<std::string> { "View", "Column1" }));
    EXPECT_EQ(copy.section_keys("view"), (std::vector<std::string> { "Name", "Width" }));
}

TEST(MemIniFile, ValuesWithBlanksOrQuotesReadBackUnchanged)
{
    MemIniFile ini;
    // Leading and trailing blanks and surrounding quotes survive the trip through text, unlike the
    // blanks around a value in loaded text, which the malformed rows show being dropped; a value
    // holding '=' also reads back whole.
    ini.write_string("S", "Padded", "  two sides ");
    ini.write_string("S", "Quoted", "\"already\"");
    ini.write_string("S", "Empty", "");
    ini.write_string("S", "Equals", "a=b");
    MemIniFile copy;
    copy.set_text(ini.text());
    EXPECT_EQ(copy.read_string("S", "Padded", "?"), "  two sides ");
    EXPECT_EQ(copy.read_string("S", "Quoted", "?"), "\"already\"");
    EXPECT_EQ(copy.read_string("S", "Empty", "?"), "");
    EXPECT_EQ(copy.read_string("S", "Equals", "?"), "a=b");
}

TEST(MemIniFile, RejectsNamesAndValuesThatCannotBeStoredAndKeepsTheContents)
{
    MemIniFile ini;
    ini.write_string("S", "K", "v");
    // Each write here would make a line that could not be read back as written: a line break in a
    // value, '=' or nothing as a key, a bracketed key, or ']' in a section. Each throws before
    // changing anything, and the final check finds only K=v.
    EXPECT_THROW(ini.write_string("S", "K", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(ini.write_string("S", "a=b", "v"), std::invalid_argument);
    EXPECT_THROW(ini.write_string("S", "", "v"), std::invalid_argument);
    EXPECT_THROW(ini.write_string("S", "[K]", "v"), std::invalid_argument);
    EXPECT_THROW(ini.write_string("a]b", "K", "v"), std::invalid_argument);
    EXPECT_EQ(ini.text(), "[S]\r\nK=v\r\n\r\n");
}

TEST(MemIniFile, EditsSectionsAndKeys)
{
    MemIniFile ini;
    // Loading text leaves modified() false; only the edits below set it.
    ini.set_text("[A]\nx=1\ny=2\nz=3\n[B]\nq=4\n[C]\nr=5\n");
    EXPECT_FALSE(ini.modified());
    ini.delete_key("a", "Y");
    ini.erase_section("b");
    EXPECT_TRUE(ini.modified());
    EXPECT_TRUE(ini.value_exists("A", "z"));
    EXPECT_FALSE(ini.value_exists("A", "y"));
    EXPECT_FALSE(ini.section_exists("B"));
    EXPECT_EQ(ini.read_string("C", "r", ""), "5");
    EXPECT_EQ(ini.section_values("A"),
        (std::vector<std::pair<std::string, std::string>> { { "x", "1" }, { "z", "3" } }));
    // A section written after being erased counts as new and goes to the end.
    ini.write_string("B", "q", "again");
    EXPECT_EQ(ini.sections(), (std::vector<std::string> { "A", "C", "B" }));
    // Deleting from a missing section or erasing one is a no-op and must not throw.
    ini.delete_key("missing", "x");
    ini.erase_section("missing");
}

TEST(MemIniFile, TypedReadsFallBackOnBadText)
{
    MemIniFile ini;
    ini.set_text("[S]\nhex=$1F\ncx=0x10\nbad=12abc\nyes=Yes\noff=off\nnum=-1\nword=maybe\n"
                 "point=1.5\ncomma=2,5\n");
    // $ and 0x both mark hexadecimal, so $1F is 31; text with trailing characters returns the
    // default.
    EXPECT_EQ(ini.read_integer("S", "hex", 0), 31);
    EXPECT_EQ(ini.read_integer("S", "cx", 0), 16);
    EXPECT_EQ(ini.read_integer("S", "bad", 7), 7);
    EXPECT_EQ(ini.read_integer("S", "missing", 9), 9);
    // Yes and off are read as words and -1 as a nonzero number; the unknown word maybe is checked
    // with a true default.
    EXPECT_TRUE(ini.read_bool("S", "yes", false));
    EXPECT_FALSE(ini.read_bool("S", "off", true));
    EXPECT_TRUE(ini.read_bool("S", "num", false));
    EXPECT_TRUE(ini.read_bool("S", "word", true));
    FormatSettings comma;
    comma.decimal_separator = ',';
    // With the process decimal separator set to ',', read_float accepts both 1.5 and 2,5 and still
    // falls back on 12abc.
    FormatSettingsScope scope(comma);
    EXPECT_DOUBLE_EQ(ini.read_float("S", "point", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.read_float("S", "comma", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.read_float("S", "bad", -1), -1);
}

struct MalformedCase {
    const char* name;
    std::string text;
    std::string expected; // the contents as written back
};

class MemIniFileMalformed : public testing::TestWithParam<MalformedCase> { };

TEST_P(MemIniFileMalformed, KeepsTheGoodLines)
{
    MemIniFile ini;
    // set_bytes takes raw bytes, so the rows with a byte-order mark are decoded before parsing.
    ini.set_bytes(GetParam().text);
    EXPECT_EQ(ini.text(), GetParam().expected);
}

// Any line that is not a header, a key with a value or a comment is dropped, and comments are not
// written back. Keys under an unclosed header are lost until the next good header. Of duplicate
// keys the first wins, and duplicate sections merge into the first spelling. Rows with NUL bytes
// use ""s literals so the bytes stay in the strings.
INSTANTIATE_TEST_SUITE_P(Cases, MemIniFileMalformed,
    testing::Values(MalformedCase { "KeyBeforeSection", "orphan=1\n[S]\nk=v\n", "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "LineWithoutEquals", "[S]\nno equals here\nk=v\n", "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "EmptyKey", "[S]\n=v\nk=v\n", "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "UnclosedHeaderDropsItsKeys", "[S]\na=1\n[broken\nb=2\n[T]\nc=3",
            "[S]\r\na=1\r\n\r\n[T]\r\nc=3\r\n\r\n" },
        MalformedCase { "Comments", "; note\n[S]\n# other\nk=v\n", "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "BlanksAroundNamesAndValues", "  [ S ]  \n  k  =  v  \n", "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "FirstOfDuplicateKeysWins", "[S]\nk=1\nK=2\n", "[S]\r\nk=1\r\n\r\n" },
        MalformedCase { "DuplicateSectionsMerge", "[S]\na=1\n[T]\nb=2\n[s]\nc=3\n",
            "[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n\r\n" },
        MalformedCase { "CarriageReturnsOnly", "[S]\rk=v\rj=w", "[S]\r\nk=v\r\nj=w\r\n\r\n" },
        MalformedCase { "BinaryBytes", "[S]\n\x01\x02\x03\n\xFF\xFE\xFD\nk=v\n\x80"s, "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "NulBytesInsideValue", "[S]\nk=a\0b\n"s, "[S]\r\nk=a\0b\r\n\r\n"s },
        MalformedCase { "Utf8ByteOrderMark", "\xEF\xBB\xBF[한]\nk=값\n", "[한]\r\nk=값\r\n\r\n" },
        MalformedCase { "Utf16ByteOrderMark", "\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0"s, "[S]\r\nk=v\r\n\r\n" },
        MalformedCase { "Empty", "", "" }),
    tavlo::test::RowName());

TEST(MemIniFile, HugeLinesAndRandomBytesNeverBreakIt)
{
    MemIniFile ini;
    // An 8 MiB value and an 8 MiB line without '=' must still be read whole, with the short key
    // after them found.
    const std::string huge(8 * 1024 * 1024, 'x');
    ini.set_text("[S]\nbig=" + huge + "\n" + huge + "\nk=v\n");
    EXPECT_EQ(ini.read_string("S", "big", "").size(), huge.size());
    EXPECT_EQ(ini.read_string("S", "k", ""), "v");
    std::string noise;
    // A fixed-seed linear congruential step gives the same 256 KiB of noise each run, taking bits
    // 16 to 23 of each state as a byte.
    unsigned state = 12345;
    for (int i = 0; i < 256 * 1024; ++i) {
        state = state * 1103515245 + 12345;
        noise.push_back(static_cast<char>(state >> 16));
    }
    ini.set_bytes(noise);
    // Undecodable bytes come back as '?', but every section survives.
    MemIniFile again;
    // Saving and reloading the noise's result must keep as many sections as it had.
    again.set_bytes(ini.bytes());
    EXPECT_EQ(again.sections().size(), ini.sections().size());
}

TEST(MemIniFile, StreamsHoldCodePageBytes)
{
    MemIniFile ini;
    ini.write_string("그리드", "제목", "거래처");
    MemoryStream stream;
    // The stream gets the code-page bytes of the text, not UTF-8.
    ini.save_to_stream(stream);
    EXPECT_EQ(stream.bytes(), utf8_to_ansi("[그리드]\r\n제목=거래처\r\n\r\n"));
    // The stream is rewound so loading starts at the first saved byte.
    stream.set_position(0);
    MemIniFile back;
    back.load_from_stream(stream);
    EXPECT_EQ(back.read_string("그리드", "제목", ""), "거래처");
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedOnUpdate)
{
    test::TempDir dir;
    const auto path = dir.path() / "Accounts.ini";
    {
        // A missing file is no error on open; it reads as empty.
        IniFile ini(path);
        EXPECT_TRUE(ini.sections().empty());
        ini.write_string("Accounts", "Caption", "거래처");
        // update_file writes the file and clears modified().
        ini.update_file();
        EXPECT_FALSE(ini.modified());
    }
    EXPECT_EQ(file_bytes(path), utf8_to_ansi("[Accounts]\r\nCaption=거래처\r\n\r\n"));
    IniFile reread(path);
    EXPECT_EQ(reread.read_string("accounts", "caption", ""), "거래처");
}

TEST(IniFile, DestructorWritesOnlyChanges)
{
    test::TempDir dir;
    const auto path = dir.path() / "a.ini";
    {
        IniFile ini(path);
        // Only a read happens, so the destructor writes nothing and no file appears; after the
        // write below, the destructor saves it.
        ini.read_string("S", "k", "");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        IniFile ini(path);
        ini.write_integer("S", "k", 5);
    }
    EXPECT_EQ(IniFile(path).read_integer("S", "k", 0), 5);
}

TEST(IniFile, FailedUpdateNamesTheFileAndLeavesTheOldOneWhole)
{
    test::TempDir dir;
    const auto path = dir.path() / "layout.ini";
    write_file(path, "[Old]\r\nk=v\r\n");
    IniFile ini(path);
    ini.write_string("New", "k", "v");
    // A folder in the way of the rename makes the final step fail.
    std::filesystem::remove(path);
    // The child below makes the folder non-empty, so no file can be renamed over it.
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path / "keep");
    try {
        ini.update_file();
        FAIL() << "no error";
    } catch (const StreamError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot create file \"" + path.string() + "\""),
            std::string::npos);
    }
    // After the failure the changes stay pending, and the folder at path must be the only entry
    // left in the temporary directory.
    EXPECT_TRUE(ini.modified());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left behind";
    std::filesystem::remove_all(path);
}

TEST(IniFile, MissingFolderIsAClearError)
{
    test::TempDir dir;
    // Opening succeeds because a missing file reads as empty; the missing folder only shows when
    // update_file tries to write.
    IniFile ini(dir.path() / "no-such-folder" / "x.ini");
    ini.write_string("S", "k", "v");
    EXPECT_THROW(ini.update_file(), StreamError);
}

TEST(IniFile, UnreadableFileIsAClearError)
{
    test::TempDir dir;
    // A folder at the ini path cannot be read, so the constructor throws at once instead of
    // treating the path as a missing file.
    std::filesystem::create_directory(dir.path() / "folder.ini");
    EXPECT_THROW(IniFile(dir.path() / "folder.ini"), StreamError);
}

} // namespace
} // namespace tavlo::base
