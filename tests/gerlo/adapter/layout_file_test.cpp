// The layout snapshot and each user's layout file: where the file lives, the
// old-file and stale-file checks, and files that are not what they should
// be, which change nothing and stay on disk.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gerlo/adapter/layout_file.h"
#include "gerlo/adapter/layout_file_text.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/base/mem_ini_file.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/layout_storage.h"
#include "tests/support/grid_form.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
namespace fs = std::filesystem;

namespace {

// "C:" paths are expected to land in a drive_c folder under the test system root, as the cases
// below show.
fs::path drive_c()
{
    return test::current_system_root() / "drive_c";
}

// A missing file gives an empty string, because the failed stream yields no characters.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The parent folders are created first, so a file can be planted in a folder the adapter has not
// made yet.
void write_file(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(LayoutFilePlace, FolderAndFileFromDefaultPathAndGridName)
{
    struct Case {
        const char* default_path;
        const char* grid_name;
        fs::path file;
    };
    const fs::path root = test::current_system_root();
    // The cases expect a case-insensitive drive letter, mixed and doubled separators accepted,
    // ".." above the drive root dropped, '/' removed from the grid name, ".." turned into "__", an
    // empty name into "_", and a POSIX absolute path used as it is. Both sides are normalised
    // before comparing.
    const Case cases[] = {
        { "C:\\Data", "Accounts", drive_c() / "Data/Accounts/Accounts.ini" },
        { "C:\\Data\\", "Accounts", drive_c() / "Data/Accounts/Accounts.ini" },
        { "c:/Data//", "Accounts", drive_c() / "Data/Accounts/Accounts.ini" },
        { "D:\\Reports", "A/B", root / "drive_d/Reports/AB/AB.ini" },
        { "\\Shared", "G", drive_c() / "Shared/G/G.ini" },
        { "C:\\..\\..\\Data\\.", "G", drive_c() / "Data/G/G.ini" },
        { "C:\\Data", "..", drive_c() / "Data/__/__.ini" },
        { "C:\\Data", "", drive_c() / "Data/_/_.ini" },
        { "/var/tavlo/", "G", "/var/tavlo/G/G.ini" },
    };
    for (const Case& c : cases) {
        const auto place = layout_file_place(c.default_path, c.grid_name);
        ASSERT_TRUE(place) << c.default_path;
        EXPECT_EQ(place->file.lexically_normal(), c.file.lexically_normal())
            << c.default_path << " " << c.grid_name;
        EXPECT_EQ(place->folder, place->file.parent_path());
    }
    // An empty default path yields no place at all.
    EXPECT_FALSE(layout_file_place("", "Accounts"));
}

TEST(LayoutFileText, BandSectionsAreRenumberedInFileOrder)
{
    // "\r\n" and a bare "\n" both end a line. Band7 and the lowercase band2 are expected to become
    // Band0 and Band1 in file order, written in the canonical capitalisation.
    std::vector<std::string> lines
        = layout_file_lines("[G: TcxGridBandedTableView]\r\n[G/Bands/Band7: TcxGridBand]\r\n"
                            "Width=80\r\n[G/bands/band2: TcxGridBand]\n[G/Bands/Band0]\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(renumber_band_sections(lines));
    EXPECT_EQ(lines[1], "[G/Bands/Band0: TcxGridBand]");
    EXPECT_EQ(lines[3], "[G/Bands/Band1: TcxGridBand]");
    EXPECT_EQ(lines[4], "[G/Bands/Band0]") << "a line without ':' keeps its text";
    // It returns false when nothing changed, so the caller can skip rewriting the file.
    EXPECT_FALSE(renumber_band_sections(lines)) << "numbered in order already";
    EXPECT_EQ(join_layout_file_lines({ "a", "b" }), "a\r\nb\r\n");
}

TEST(LayoutFileText, ColumnNumbersAboveTheLastColumnAreStale)
{
    const std::vector<std::string> lines
        = { "[G/4: TcxGridBandedColumn]", "Width=5", "[G/Bands/Band9: TcxGridBand]" };
    // A column number is stale when it is not below the column count: with five columns, column 4
    // is fine; with four, it is stale. Band sections are not checked.
    EXPECT_FALSE(names_missing_columns(lines, 5));
    EXPECT_TRUE(names_missing_columns(lines, 4));
    EXPECT_TRUE(names_missing_columns({ "[G/7: tcxgridbandedcolumn]" }, 5));
    // A non-numeric, empty, missing or overflowing column number is expected to throw
    // LayoutFileError, not to count as stale.
    for (const char* bad : { "[G/x7: TcxGridBandedColumn]", "[G/: TcxGridBandedColumn]",
             "[G: TcxGridBandedColumn]", "[G/99999999999: TcxGridBandedColumn]" })
        EXPECT_THROW(names_missing_columns({ bad }, 5), LayoutFileError) << bad;
}

// A shown grid with five columns and three records.
class LayoutFileTest : public test::GridFormTest {
protected:
    void SetUp() override
    {
        GridFormTest::SetUp();
        make(500, 300);
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
        // All five text columns are 60 wide. The record text below holds three records of two
        // fields, with \x02 between records and \x01 between fields.
        for (const char* caption : { "A", "B", "C", "D", "E" }) {
            TTavloAdapter::ColumnHeader header;
            header.type = "Text";
            header.caption = caption;
            header.width = 60;
            adapter->AddColumnHeader(header);
        }
        adapter->AddRecords("x\x01y\x02z\x01w\x02q\x01r");
        // These settings give the path that file() returns, as in the first LayoutFilePlace case.
        adapter->settings().default_path = "C:\\Data";
        adapter->settings().grid_name = "Accounts";
    }

    void TearDown() override
    {
        // The adapter is released before the base tear-down, while the grid it is attached to
        // still exists.
        adapter.reset();
        GridFormTest::TearDown();
    }

    grid::BandedTableView& view() { return *adapter->view(); }
    fs::path file() const { return drive_c() / "Data/Accounts/Accounts.ini"; }

    // The whole layout as the grid pack writes it.
    std::string layout()
    {
        // The whole view is stored into an in-memory ini, and its bytes serve as a fingerprint for
        // comparing layouts.
        base::MemIniFile ini;
        grid::LayoutStorage::store(view(), ini, "L");
        return ini.bytes();
    }

    // A user's arrangement: widths, order, a hidden column, sorting,
    // grouping and a filter.
    void arrange()
    {
        view().column(1).set_width(140);
        view().column(4).set_col_index(0);
        view().column(2).set_visible(false);
        view().column(3).set_sort_order(grid::SortOrder::Descending);
        view().data_view().set_group_index(1, 0);
        view().set_focused_item_index(0);
        // Only the first record, "x"/"y", contains 'x', so the filter leaves one row.
        adapter->AddContainsFilter("%x%");
    }

    std::unique_ptr<TTavloAdapter> adapter;
};

TEST_F(LayoutFileTest, SavedLayoutReadsBackWholeAndOnlyTheLastSaveCounts)
{
    view().column(0).set_width(90);
    // This first save is overwritten by the next one; only the arranged layout may come back.
    adapter->SaveLayoutFile();
    arrange();
    const std::string arranged = layout();
    adapter->SaveLayoutFile();
    ASSERT_TRUE(fs::exists(file()));
    for (const auto& entry : fs::directory_iterator(file().parent_path()))
        EXPECT_EQ(entry.path().filename(), "Accounts.ini") << "nothing left beside the file";

    // Filters are cleared and the host snapshot is restored so that the layout differs before
    // loading, which the ASSERT_NE checks.
    adapter->ClearSearchFilters();
    adapter->RestoreSnapshot();
    ASSERT_NE(layout(), arranged);
    EXPECT_FALSE(view().column(0).tag() & csFiltering);
    adapter->LoadLayoutFile();
    EXPECT_EQ(layout(), arranged);
    EXPECT_TRUE(view().column(0).tag() & csFiltering) << "the header shows the filter that was read";
    EXPECT_TRUE(view().column(1).tag() & csGroup) << "the grouping that was read can be cancelled";
    EXPECT_FALSE(view().column(2).tag() & (csGroup | csFiltering));
    EXPECT_EQ(adapter->row_count(), 1);
}

TEST_F(LayoutFileTest, SnapshotReturnsToHostLayoutAndForgetsLongerOnes)
{
    const std::string host = layout();
    arrange();
    // The snapshot is taken after arrange(), so restoring it returns the arranged layout, not the
    // host one.
    adapter->StoreSnapshot();
    const std::string arranged = layout();
    view().column(1).set_width(10);
    adapter->RestoreSnapshot();
    EXPECT_EQ(layout(), arranged);

    // A snapshot of fewer columns after one of more: the first one's columns
    // must not come back from what was stored before.
    adapter->ClearAllObj();
    TTavloAdapter::ColumnHeader header;
    header.type = "Text";
    header.caption = "only";
    adapter->AddColumnHeader(header);
    // After ClearAllObj and one new column, restoring must keep one column and not bring back the
    // five stored earlier.
    adapter->RestoreSnapshot();
    EXPECT_EQ(view().column_count(), 1);
    EXPECT_NE(host, layout());
}

TEST_F(LayoutFileTest, FileNamingMissingColumnIsDeletedAndChangesNothing)
{
    // Column 7 is beyond five columns, so the whole file is refused: even column 0's width of 200
    // must not be applied.
    write_file(file(),
        "[Accounts/0: TcxGridBandedColumn]\r\nWidth=200\r\n[Accounts/7: TcxGridBandedColumn]\r\nWidth=3\r\n");
    const std::string before = layout();
    adapter->LoadLayoutFile();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(layout(), before);
}

TEST_F(LayoutFileTest, OldFileHasItsBandSectionsRenumberedBeforeReading)
{
    write_file(file(), "[Accounts/Bands/Band5: TcxGridBand]\r\nWidth=333\r\n");
    // Setting the modification time 21 years back puts the file before the cutoff, and the ASSERT
    // confirms it.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 21);
    fs::last_write_time(file(), old);
    ASSERT_TRUE(LayoutFile::written_before_cutoff(old));
    adapter->LoadLayoutFile();
    // The renumbered text is written back to the file, not only read.
    EXPECT_NE(read_file(file()).find("[Accounts/Bands/Band0: TcxGridBand]"), std::string::npos);
    EXPECT_EQ(view().band_count(), 1) << "band 5 became band 0, the view's own";
    EXPECT_EQ(view().band(0).width(), 333);

    // A file of today keeps its numbers: band 5 is made.
    write_file(file(), "[Accounts/Bands/Band5: TcxGridBand]\r\nWidth=333\r\n");
    adapter->LoadLayoutFile();
    EXPECT_NE(read_file(file()).find("Band5"), std::string::npos);
    // A file of today keeps Band5, so the view makes bands 0 to 5, which is six bands.
    EXPECT_EQ(view().band_count(), 6);
}

TEST_F(LayoutFileTest, BadFilesChangeNothingAndStayOnDisk)
{
    arrange();
    adapter->SaveLayoutFile();
    const std::string good = read_file(file());
    struct Case {
        const char* name;
        std::string bytes;
        bool fails;
    };
    // (i * 131) % 256 is a fixed byte pattern; since 131 is odd, each 256-byte run holds every
    // byte value once.
    std::string binary(4096, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 131) % 256);
    // fails tells whether loading throws. Either way the layout must stay as it was and the file
    // must keep its size.
    const Case cases[] = {
        { "truncated", good.substr(0, good.size() / 2 + 7), true },
        { "binary", binary, false },
        { "not a column number", "[Accounts/one: TcxGridBandedColumn]\r\nWidth=1\r\n", true },
        { "value out of range", "[Accounts/1: TcxGridBandedColumn]\r\nWidth=-5\r\n", true },
        { "band of a missing parent", "[Accounts/Bands/Band0: TcxGridBand]\r\nParent=40\r\n", false },
        { "no such view", "[Other/0: TcxGridBandedColumn]\r\nWidth=1\r\n", false },
        { "huge", std::string(max_layout_file_size + 1, ';'), true },
    };
    adapter->ClearSearchFilters();
    const std::string before = layout();
    for (const Case& c : cases) {
        write_file(file(), c.bytes);
        if (c.fails)
            EXPECT_ANY_THROW(adapter->LoadLayoutFile()) << c.name;
        else
            EXPECT_NO_THROW(adapter->LoadLayoutFile()) << c.name;
        EXPECT_EQ(layout(), before) << c.name;
        EXPECT_EQ(read_file(file()).size(), c.bytes.size()) << c.name << ": the file stays";
    }
}

TEST_F(LayoutFileTest, FailedSaveLeavesNothingBehindAndNoPathMeansNoFile)
{
    // A folder where the file should be: the rename fails, the folder and
    // its content stay, and no half-written file is left beside it.
    fs::create_directories(file() / "kept");
    // The rename onto a folder must fail, leaving only that folder, named Accounts.ini, in the
    // parent.
    EXPECT_ANY_THROW(adapter->SaveLayoutFile());
    EXPECT_TRUE(fs::is_directory(file() / "kept"));
    for (const auto& entry : fs::directory_iterator(file().parent_path()))
        EXPECT_EQ(entry.path().filename(), "Accounts.ini");
    fs::remove_all(file());

    // With no path, load and delete do nothing, while save throws.
    adapter->settings().default_path.clear();
    EXPECT_NO_THROW(adapter->LoadLayoutFile());
    EXPECT_NO_THROW(adapter->DeleteLayoutFile());
    EXPECT_ANY_THROW(adapter->SaveLayoutFile());

    adapter->settings().default_path = "C:\\Data";
    adapter->DeleteLayoutFile();
    EXPECT_FALSE(fs::exists(file()));
    // Deleting a file that is already gone does not throw.
    EXPECT_NO_THROW(adapter->DeleteLayoutFile());
}

} // namespace
