/*
 * Checks that LayoutStorage writes a banded view's layout to an INI file, an in-memory INI or a
 * stream, and reads it back into another view. The layout covers bands, column placement, sorting,
 * grouping, summaries, filter and display options. define builds the host's fixed structure and
 * records, rearrange applies the user's changes, and describe flattens every stored property into
 * text, so two views compare by string equality. Hostile layouts are made by editing the text of a
 * good one. Each must either be read without error, or be refused with a message naming the fault
 * while the view stays exactly as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/base/format_settings_scope.h"
#include "platform/base/mem_ini_file.h"
#include "platform/base/memory_stream.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/layout_storage.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

namespace tavlo::grid {
namespace {

// The host's definition: bands "Top" over "Left" and "Right", "Side" beside
// them; four columns; a few records.
void define(BandedTableView& view)
{
    // Bands take indexes in the order they are added, Top 0 through Side 3. The parent indexes
    // below and the band numbers in the column table rely on that order; Left and Right become
    // children of Top.
    for (const char* caption : { "Top", "Left", "Right", "Side" })
        view.add_band().set_caption(caption);
    view.band(1).set_parent_index(0);
    view.band(2).set_parent_index(0);
    // Each column is added with its value type and placed in a band by index: name in Left (1),
    // amount and day in Right (2), memo in Side (3).
    const struct {
        const char* caption;
        ValueType type;
        int band;
    } columns[] = {
        { "name", ValueType::String, 1 },
        { "amount", ValueType::Currency, 2 },
        { "day", ValueType::DateTime, 2 },
        { "memo", ValueType::String, 3 },
    };
    for (const auto& c : columns) {
        BandedColumn& column = view.add_column(c.type);
        column.set_caption(c.caption);
        column.set_band_index(c.band);
    }
    // One text per item, in column order, for each record.
    const char* records[][4] = {
        { "kim", "1500", "2024-01-05", "a" },
        { "lee", "-20.5", "2024-02-01", "b" },
        { "park", "300", "2024-01-20", "a" },
    };
    for (const auto& r : records) {
        std::string_view fields[] = { r[0], r[1], r[2], r[3] };
        view.data().append_texts(fields);
    }
}

// What the user then changes.
void rearrange(BandedTableView& view)
{
    // Every change here is a property the layout stores, so a view that only ran define describes
    // differently until a layout is restored onto it.
    view.band(3).set_col_index(0);
    view.band(3).set_fixed_kind(BandFixedKind::Left);
    view.band(2).set_col_index(0);
    view.band(1).set_width(150);
    view.band(0).set_visible(true);
    // The day column moves to the second row of its band and spans two lines.
    view.column(2).set_row_index(1);
    view.column(2).set_line_count(2);
    view.column(0).set_width(33);
    view.column(3).set_visible(false);
    // The footer format holds a newline; the stored text writes it as a backslash escape, which
    // the BadEscape case below finds and damages.
    view.column(1).set_footer_summary(SummaryKind::Sum, ",0.##;-,0.##\n합계");
    view.column(1).set_group_footer_summary(SummaryKind::Max, "0");
    // Groups by memo, the same column that is hidden just above.
    view.column(3).set_group_index(0);
    // Two sort keys are set; describe prints each column's sort order and sort index, so the
    // restored key order is compared too.
    view.column(1).set_sort_order(SortOrder::Descending);
    view.column(0).set_sort_order(SortOrder::Ascending);
    // Conditions name items by index: a like match on name, and a between on amount whose bounds
    // are given as text. The stored upper bound appears as "T:2,000", which the hostile cases
    // edit.
    view.data_view().add_like_condition(0, "%k%", "contains k");
    view.data_view().add_between_condition(1, Value::from_text("0"), Value::from_text("2,000"), "0;2,000");
    view.data_view().set_filter_active(true);
    // The options are held by value here, so the changes take effect only through
    // set_display_options.
    ViewDisplayOptions options = view.display_options();
    options.footer = true;
    options.group_footers = GroupFooterMode::Always;
    view.set_display_options(options);
}

// Everything a layout holds, as text; the view it describes keeps the data
// view's contract.
std::string describe(const BandedTableView& view)
{
    // Checked on every call, so each comparison in these tests also shows that the data view keeps
    // its contract after a restore.
    EXPECT_TRUE(tavlo::test::keeps_data_view_contract(view.data_view()));
    std::ostringstream out;
    // Bands are listed in display order, so changes of position and fixing also change the order
    // of these lines.
    for (const Band* band : view.bands_in_display_order())
        out << "band " << band->index() << " parent " << band->parent_index() << " pos " << band->col_index()
            << " fixed " << static_cast<int>(band->fixed_kind()) << " width " << band->width() << " visible "
            << band->visible() << "\n";
    for (int i = 0; i < view.column_count(); ++i) {
        const BandedColumn& c = view.column(i);
        out << "column " << i << " " << value_type_name(c.value_type()) << " at " << c.band_index() << ":"
            << c.row_index() << ":" << c.col_index() << " lines " << c.line_count() << " width " << c.width()
            << " visible " << c.visible() << " sort " << static_cast<int>(c.sort_order()) << "/"
            << c.sort_index() << " group " << c.group_index() << " footer "
            << static_cast<int>(c.footer_kind()) << " '" << c.footer_format() << "' group footer "
            << static_cast<int>(c.group_footer_kind()) << " '" << c.group_footer_format() << "'\n";
    }
    // Conditions are printed by item index rather than by the item itself, so conditions of two
    // separate views can compare equal.
    const FilterCriteria& filter = view.data_view().filter();
    out << "filter " << filter.active();
    for (const FilterCondition& c : filter.conditions())
        out << " [" << view.data().item_index_of(c.item) << " " << static_cast<int>(c.op) << " "
            << c.value.to_text() << " " << c.upper.to_text() << " " << c.display_text << "]";
    // The row count depends on the filter. After rearrange it keeps kim and park: both contain k,
    // and 1500 and 300 lie within 0..2,000. That gives 2 rows against 3 with no filter, so a lost
    // filter shows here.
    out << "\nfooter " << view.display_options().footer << " group footers "
        << static_cast<int>(view.display_options().group_footers) << "\nrows "
        << view.data_view().row_count();
    return out.str();
}

// Returns the GridError message, or "no error" when the action returns normally; other exceptions
// are not caught and fail the test.
std::string error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GridError& e) {
        return e.what();
    }
    return "no error";
}

TEST(LayoutStorageTest, AFileWrittenAndReadIntoAFreshViewGivesTheSameLayout)
{
    // Sets the process format settings for the scope's lifetime; texts such as the bound "2,000"
    // are read and written under them.
    base::FormatSettingsScope scope(base::FormatSettings::korean());
    BandedTableView user;
    define(user);
    rearrange(user);
    test::TempDir dir;
    const auto path = dir.path() / "Accounts.ini";
    LayoutStorage::store_to_file(user, path, "Accounts");

    BandedTableView fresh;
    define(fresh);
    // Without this, rearrange could leave describe unchanged and the equality after restoring
    // would prove nothing.
    ASSERT_NE(describe(fresh), describe(user));
    EXPECT_TRUE(LayoutStorage::restore_from_file(fresh, path, "Accounts"));
    EXPECT_EQ(describe(fresh), describe(user));
    // describe leaves captions out, so this checks separately that restoring keeps the caption the
    // host defined.
    EXPECT_EQ(fresh.column(0).caption(), "name");

    // Another view's name, or no file, reads nothing and changes nothing.
    BandedTableView other;
    define(other);
    const std::string before = describe(other);
    // Section names begin with the view name, so a file written for "Accounts" holds nothing for
    // "Payments" and the call returns false.
    EXPECT_FALSE(LayoutStorage::restore_from_file(other, path, "Payments"));
    // A missing file also returns false rather than throwing.
    EXPECT_FALSE(LayoutStorage::restore_from_file(other, dir.path() / "missing.ini", "Accounts"));
    EXPECT_EQ(describe(other), before);

    // Writing again replaces the file's earlier layout.
    user.column(0).set_width(77);
    // The second write must replace the first: the restore reads 77, not the earlier 33.
    LayoutStorage::store_to_file(user, path, "Accounts");
    EXPECT_TRUE(LayoutStorage::restore_from_file(fresh, path, "Accounts"));
    EXPECT_EQ(fresh.column(0).width(), 77);
}

TEST(LayoutStorageTest, SectionNamesCarryTheNumbersOldFilesAreCheckedBy)
{
    BandedTableView view;
    define(view);
    base::MemIniFile ini;
    // The name holds '/' and ':', which also separate parts of section names; column_section below
    // shows both become '_'.
    LayoutStorage::store(view, ini, "Acc/ounts:1");
    int columns = 0;
    int bands = 0;
    // Column sections must carry numbers 0, 1, 2, … in the order sections() lists them. The number
    // sits between the first '/' and the ':'; in "Acc_ounts_1/3: TcxGridBandedColumn" that is "3".
    for (const std::string& section : ini.sections()) {
        if (section.find("TcxGridBandedColumn") != std::string::npos) {
            const auto slash = section.find('/');
            const auto colon = section.find(':');
            ASSERT_LT(slash, colon) << section;
            EXPECT_EQ(std::stoi(section.substr(slash + 1, colon - slash - 1)), columns++);
        }
        if (const auto at = section.find("Bands/Band"); at != std::string::npos) {
            // at + 10 skips the ten characters of "Bands/Band", so the number after them is read.
            EXPECT_EQ(std::stoi(section.substr(at + 10)), bands++);
        }
    }
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(bands, 4);
    EXPECT_EQ(LayoutStorage::column_section("Acc/ounts:1", 3), "Acc_ounts_1/3: TcxGridBandedColumn");
    EXPECT_EQ(LayoutStorage::band_section("Grid", 2), "Grid/Bands/Band2: TcxGridBand");
    // A name of one space is refused like an empty one.
    EXPECT_EQ(error_of([&] { LayoutStorage::store(view, ini, " "); }), "A layout needs a view name");
}

TEST(LayoutStorageTest, AStreamSnapshotCreatesMissingColumnsAndBands)
{
    BandedTableView host;
    define(host);
    rearrange(host);
    base::MemoryStream snapshot;
    LayoutStorage::store_to_stream(host, snapshot, "SaveStream");

    // An empty view gets the bands and typed columns it lacks.
    BandedTableView empty;
    // Rewinds before each read, since storing and every restore move the stream position.
    snapshot.set_position(0);
    // The empty view gains four bands and four columns, each column taking the value type and band
    // the layout names.
    EXPECT_TRUE(LayoutStorage::restore_from_stream(empty, snapshot, "SaveStream"));
    EXPECT_EQ(empty.band_count(), 4);
    ASSERT_EQ(empty.column_count(), 4);
    EXPECT_EQ(empty.column(2).value_type(), ValueType::DateTime);
    EXPECT_EQ(empty.column(2).band_index(), 2);
    // The format with its newline survives the trip through the stream.
    EXPECT_EQ(empty.column(1).footer_format(), ",0.##;-,0.##\n합계");

    // Without creating, sections beyond the view are ignored; deleting
    // removes what the layout does not name.
    BandedTableView small;
    small.add_band();
    small.add_column();
    // With create_children off, only the one band and one column small already has are filled;
    // sections numbered beyond them are skipped.
    LayoutOptions no_create;
    no_create.create_children = false;
    snapshot.set_position(0);
    EXPECT_TRUE(LayoutStorage::restore_from_stream(small, snapshot, "SaveStream", no_create));
    EXPECT_EQ(small.band_count(), 1);
    EXPECT_EQ(small.column_count(), 1);
    // Column 0 takes width 33 from the layout. Its band stays 0 because the layout's band 1 does
    // not exist in small and is ignored.
    EXPECT_EQ(small.column(0).width(), 33);
    EXPECT_EQ(small.column(0).band_index(), 0);

    BandedTableView big;
    define(big);
    big.add_column().set_caption("extra");
    big.add_band();
    // With delete_children on, the extra column and band that define did not make are removed,
    // leaving a view that describes exactly like the host.
    LayoutOptions replace;
    replace.delete_children = true;
    snapshot.set_position(0);
    EXPECT_TRUE(LayoutStorage::restore_from_stream(big, snapshot, "SaveStream", replace));
    EXPECT_EQ(big.column_count(), 4);
    EXPECT_EQ(big.band_count(), 4);
    EXPECT_EQ(describe(big), describe(host));

    // A layout that names no column deletes none.
    base::MemIniFile only_view;
    // Only the view section, with CRLF line ends; Footer=0 is applied even though no column or
    // band is named.
    only_view.set_text("[SaveStream: TcxGridBandedTableView]\r\nFooter=0\r\n");
    EXPECT_TRUE(LayoutStorage::restore(big, only_view, "SaveStream", replace));
    EXPECT_EQ(big.column_count(), 4);
    EXPECT_EQ(big.band_count(), 4);
    EXPECT_FALSE(big.display_options().footer);
}

// One damaged layout derived from the good one; name labels the test instance through PrintTo and
// RowName.
struct HostileCase {
    const char* name;
    // Text appended to the good layout (a later key does not override an
    // earlier one, so cases add whole sections or replace text).
    std::string find;
    // With an empty find, replace is appended at the end; otherwise it takes the place of find's
    // first occurrence.
    std::string replace;
    // Empty: read without error (the damage is ignored).
    std::string error;
};

// Lets gtest print the case name instead of a byte dump of the strings.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileLayoutTest : public testing::TestWithParam<HostileCase> { };

TEST_P(HostileLayoutTest, IsRefusedOrIgnoredWithoutDamage)
{
    const HostileCase& c = GetParam();
    BandedTableView host;
    define(host);
    rearrange(host);
    base::MemIniFile good;
    // The good layout is stored under view name "G", so the cases' sections must start with "G" to
    // be read.
    LayoutStorage::store(host, good, "G");
    std::string text = good.text();
    if (c.find.empty()) {
        text += c.replace;
    } else {
        // Only the first match is replaced, so find must first occur in the section the case means
        // to damage.
        const auto at = text.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        text.replace(at, c.find.size(), c.replace);
    }
    base::MemIniFile hostile;
    hostile.set_text(text);

    BandedTableView view;
    // A freshly defined view is the target, so its state before the restore can be compared
    // afterwards.
    define(view);
    const std::string before = describe(view);
    const std::string result = error_of([&] { LayoutStorage::restore(view, hostile, "G"); });
    // When the damage is ignored, the rest of the layout applies and the view changes, so only the
    // absence of an error is checked.
    if (c.error.empty()) {
        EXPECT_EQ(result, "no error");
    } else {
        EXPECT_NE(result.find(c.error), std::string::npos) << result;
        // A refused layout applies nothing, not even the parts read before the fault.
        EXPECT_EQ(describe(view), before);
    }
}

// The expected error is a substring of the message, usually the bad key, its key=value, or the
// section. An empty error means the damage is skipped: a parent, band or filter item beyond the
// view, sections of another class or view name, and noise lines. Parent=2 on Top closes a loop
// through Right, whose parent is Top. Parent=1025 is refused, while Parent=700 is only ignored.
INSTANTIATE_TEST_SUITE_P(Layouts, HostileLayoutTest,
    testing::Values(
        HostileCase { "GarbageWidth", "Width=33", "Width=abc", "[G/0: TcxGridBandedColumn] Width=abc" },
        HostileCase { "NegativeRow", "Row=1", "Row=-3", "Row=-3" },
        HostileCase { "HugeLineCount", "LineCount=2", "LineCount=99999999999", "LineCount" },
        HostileCase { "HugeColumnNumber", "", "[G/999999999: TcxGridBandedColumn]\r\nWidth=1\r\n",
            "has no valid number" },
        HostileCase {
            "SignedColumnNumber", "", "[G/-1: TcxGridBandedColumn]\r\nWidth=1\r\n", "has no valid number" },
        HostileCase {
            "HugeBandNumber", "", "[G/Bands/Band5000: TcxGridBand]\r\nWidth=1\r\n", "has no valid number" },
        HostileCase { "HugeFilterCount", "FilterCount=2", "FilterCount=1000000", "FilterCount" },
        HostileCase { "IncompleteFilter", "FilterCount=2", "FilterCount=3", "Filter2" },
        HostileCase { "BadBound", "T:2,000", "Q:2", "Filter1.Upper" },
        HostileCase { "BoundOfWrongType", "T:2,000", "T:lots", "filter bound of column 1" },
        HostileCase { "BadEscape", "\\n합계", "\\q합계", "FooterFormat" },
        HostileCase { "NewerVersion", "Version=1", "Version=99", "Version=99" },
        HostileCase { "UnknownSortOrder", "SortOrder=Descending", "SortOrder=Sideways", "SortOrder" },
        HostileCase { "UnknownValueType", "ValueType=Currency", "ValueType=Money", "ValueType" },
        HostileCase { "ParentLoop", "[G/Bands/Band0: TcxGridBand]\r\nParent=-1",
            "[G/Bands/Band0: TcxGridBand]\r\nParent=2", "form a loop" },
        HostileCase { "ParentOutOfReach", "[G/Bands/Band3: TcxGridBand]\r\nParent=-1",
            "[G/Bands/Band3: TcxGridBand]\r\nParent=1025", "Parent=1025" },
        HostileCase { "ParentThatIsNotThere", "Parent=0", "Parent=700", "" },
        HostileCase { "ColumnInABandThatIsNotThere", "Band=3", "Band=900", "" },
        HostileCase { "FilterOnAColumnThatIsNotThere", "Filter0.Item=0", "Filter0.Item=4000", "" },
        HostileCase { "OtherClassesAndNoise", "",
            "[G/9: TcxSomethingElse]\r\nWidth=x\r\n\x01\x02garbage\r\n[G/Styles]\r\n=\r\n", "" },
        HostileCase { "MissingSections", "[G/2: TcxGridBandedColumn]", "[H/2: TcxGridBandedColumn]", "" }),
    tavlo::test::RowName());

TEST(LayoutStorageTest, AHostileFileOnDiskLeavesTheViewAsItWas)
{
    test::TempDir dir;
    const auto path = dir.path() / "g.ini";
    {
        std::ofstream file(path, std::ios::binary);
        // Column 0's section is valid and only column 1's Col value is bad; the checks below show
        // that the earlier Width=5 is not applied either.
        file << "[G: TcxGridBandedTableView]\r\nFooter=1\r\n[G/0: TcxGridBandedColumn]\r\nWidth=5\r\n"
             << "[G/1: TcxGridBandedColumn]\r\nBand=0\r\nCol=notanumber\r\n";
        // Roughly a megabyte of lines made only of bytes 0x80 to 0xBF, which cannot start a UTF-8
        // character, follows the sections; the read must still end with the Col error.
        for (int i = 0; i < 5000; ++i)
            file << std::string(200, static_cast<char>('\x80' + i % 64)) << "\r\n";
    }
    BandedTableView view;
    define(view);
    const std::string before = describe(view);
    // The message must quote the bad key and value.
    EXPECT_NE(error_of([&] { LayoutStorage::restore_from_file(view, path, "G"); }).find("Col=notanumber"),
        std::string::npos);
    EXPECT_EQ(describe(view), before);
    // 64 is the width define leaves on column 0, not the 5 from the file.
    EXPECT_EQ(view.column(0).width(), 64);
}

} // namespace
} // namespace tavlo::grid
