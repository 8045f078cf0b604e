// Search filters, record search and save filters of the adapter, on a grid
// the adapter has set up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/variant.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/paint_style.h"
#include "tests/support/grid_form.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// Each test gets a new 500 by 300 grid form with an adapter attached and its view set up; the form
// is never shown, so these tests drive the adapter only through calls and never through clicks.
class SearchFilterTest : public test::GridFormTest {
protected:
    void SetUp() override
    {
        GridFormTest::SetUp();
        // The grid is built first so AttachGrid has one to take, and SetupView then works on the
        // attached grid's view.
        make(500, 300);
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
    }

    void TearDown() override
    {
        // The adapter goes before the base fixture tears down the form, so it never outlives the
        // grid it is attached to.
        adapter.reset();
        GridFormTest::TearDown();
    }

    // Returns the item index AddColumnHeader reports. Filtering is on by default so search filters
    // apply; passing false sets up the column that must ignore them.
    int column(const std::string& type, const std::string& caption, bool filtering = true)
    {
        TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = caption;
        header.filtering = filtering;
        return adapter->AddColumnHeader(header);
    }

    // Search filters act on the focused column, so each test focuses one before adding a filter;
    // -1 leaves no column focused.
    void focus(int item) { adapter->view()->set_focused_item_index(item); }

    // Item 0 of each shown row, in row order.
    std::vector<std::string> shown(int item = 0) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < adapter->row_count(); ++row)
            texts.push_back(adapter->GetText(adapter->row_index_to_record_index(row), item));
        return texts;
    }

    // The adapter marks a column with a search filter by setting csFiltering in its tag.
    bool filtered(int item) const { return (adapter->view()->column(item).tag() & csFiltering) != 0; }

    // The style is seeded with the unusual colour (1, 2, 3), so getting it back means the
    // header-style handler left the text colour alone and drew the header as unfiltered.
    ui::Colour header_text_colour(int item) const
    {
        grid::PaintStyle style;
        style.text_color = ui::rgb_colour(1, 2, 3);
        grid->on_get_header_style(*grid, item, style);
        return style.text_color;
    }

    std::unique_ptr<TTavloAdapter> adapter;
};

using Strings = std::vector<std::string>;

// A record string: fields joined by code 1, records by code 2.
std::string records(const std::vector<Strings>& rows)
{
    // Separators go only between records and between fields, so {{"a", "b"}, {"c"}} gives "a",
    // code 1, "b", code 2, "c", and an empty list gives an empty string.
    std::string text;
    for (const Strings& row : rows) {
        if (!text.empty())
            text += '\x02';
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "\x01" : "") + row[i];
    }
    return text;
}

TEST_F(SearchFilterTest, ContainsFilterKeepsMatchingRowsAndColoursHeaderUntilCancelled)
{
    column("Text", "Name");
    column("Text", "Other");
    // Only "ab c" fails "%abc%": the space breaks the run, while "ABC" passes because case is
    // ignored.
    adapter->AddRecords(records({ { "abc", "x" }, { "xabcx", "y" }, { "ab c", "z" }, { "ABC", "w" } }));
    focus(0);
    adapter->AddContainsFilter("%abc%");

    // The grid pack's "like" ignores ASCII case.
    EXPECT_EQ(shown(), (Strings { "abc", "xabcx", "ABC" }));
    EXPECT_TRUE(filtered(0));
    EXPECT_FALSE(filtered(1));
    // With no setting given, a filtered header is drawn red; the next lines show the colour is
    // read from the settings each time the style is asked for, not fixed when the filter was
    // added.
    EXPECT_EQ(header_text_colour(0), ui::Colour(0xFF0000));
    EXPECT_EQ(header_text_colour(1), ui::rgb_colour(1, 2, 3));
    adapter->settings().filtered_header_color = ui::rgb_colour(0, 128, 0);
    EXPECT_EQ(header_text_colour(0), ui::rgb_colour(0, 128, 0));

    // Clearing removes the conditions as well as turning the filter off, and clears the tag bit so
    // the header falls back to the style it was given.
    adapter->ClearSearchFilters();
    EXPECT_EQ(adapter->row_count(), 4);
    EXPECT_FALSE(filtered(0));
    EXPECT_EQ(header_text_colour(0), ui::rgb_colour(1, 2, 3));
    EXPECT_FALSE(adapter->view()->data_view().filter().active());
    EXPECT_TRUE(adapter->view()->data_view().filter().conditions().empty());
}

TEST_F(SearchFilterTest, DateRangeKeepsBothEnds)
{
    column("Date", "Opened");
    adapter->AddRecords(records(
        { { "2023-12-31" }, { "2024-01-01" }, { "2024-01-15" }, { "2024-01-31" }, { "2024-02-01" } }));
    focus(0);
    // Both ends are kept and the day before and after are dropped; the condition's display text
    // joins the two bounds with a semicolon.
    adapter->AddRangeFilter("2024-01-01", "2024-01-31");
    EXPECT_EQ(shown(), (Strings { "2024-01-01", "2024-01-15", "2024-01-31" }));
    EXPECT_EQ(
        adapter->view()->data_view().filter().conditions().front().display_text, "2024-01-01;2024-01-31");
    EXPECT_TRUE(filtered(0));
}

TEST_F(SearchFilterTest, RangeBoundsOpenWhenEmptyAndRefusedWhenMalformed)
{
    column("Currency", "Amount");
    adapter->AddRecords(records({ { "100" }, { "200" }, { "300" } }));
    focus(0);
    // An empty low bound leaves the range open below; the next range shows a bound of only spaces
    // is open too.
    adapter->AddRangeFilter("", "200");
    EXPECT_EQ(shown(), (Strings { "100", "200" }));
    adapter->ClearSearchFilters();
    adapter->AddRangeFilter("150", " ");
    EXPECT_EQ(shown(), (Strings { "200", "300" }));
    adapter->ClearSearchFilters();

    // A bound that does not read as a currency throws before any condition is added, so rows, tag
    // and conditions all stay as they were.
    EXPECT_THROW(adapter->AddRangeFilter("abc", "200"), std::exception);
    EXPECT_EQ(adapter->row_count(), 3);
    EXPECT_FALSE(filtered(0));
    EXPECT_TRUE(adapter->view()->data_view().filter().conditions().empty());
}

// Conditions on different columns combine, so a row must pass both: the first "kim" fails the
// amount range, "lee" fails the name, and "kimura" matches "%kim%" with 300 in range.
TEST_F(SearchFilterTest, SearchesAccumulateAcrossColumns)
{
    column("Text", "Name");
    column("Currency", "Amount");
    adapter->AddRecords(
        records({ { "kim", "100" }, { "kim", "500" }, { "lee", "500" }, { "kimura", "300" } }));
    focus(0);
    adapter->AddContainsFilter("%kim%");
    focus(1);
    adapter->AddRangeFilter("200", "600");
    EXPECT_EQ(shown(), (Strings { "kim", "kimura" }));
    EXPECT_TRUE(filtered(0));
    EXPECT_TRUE(filtered(1));
}

// A column with filtering off ignores both filter kinds, and with no focused column the call does
// nothing; neither case throws.
TEST_F(SearchFilterTest, ColumnWithFilteringOffOrNoFocusIgnoresSearch)
{
    column("Text", "Name", false);
    adapter->AddRecords(records({ { "a" }, { "b" } }));
    focus(0);
    adapter->AddContainsFilter("%a%");
    adapter->AddRangeFilter("a", "a");
    focus(-1);
    adapter->AddContainsFilter("%a%");
    EXPECT_EQ(adapter->row_count(), 2);
    EXPECT_FALSE(filtered(0));
    EXPECT_TRUE(adapter->view()->data_view().filter().conditions().empty());
}

TEST_F(SearchFilterTest, RecordChangesClearSearchFilters)
{
    column("Text", "Name");
    adapter->AddRecords(records({ { "a" }, { "b" } }));
    // An ASSERT inside a lambda returns only from the lambda, so a failed search stops that step
    // but not the rest of the test.
    const auto search = [&] {
        focus(0);
        adapter->AddContainsFilter("%a%");
        ASSERT_TRUE(filtered(0));
    };
    search();
    // AppendValues, InsertValues and Clear each drop the search filters; appending and inserting
    // each add one record.
    adapter->AppendValues();
    EXPECT_FALSE(filtered(0));
    EXPECT_EQ(adapter->row_count(), 3);
    search();
    adapter->InsertValues(0);
    EXPECT_FALSE(filtered(0));
    EXPECT_EQ(adapter->row_count(), 4);
    search();
    adapter->Clear();
    EXPECT_FALSE(filtered(0));
    EXPECT_FALSE(adapter->view()->data_view().filter().active());
}

// --- SearchRecord

struct SearchCase {
    const char* name;
    int item;
    com::Variant value;
    int first;
    int expected;
};

TEST_F(SearchFilterTest, SearchRecordComparesAsVariantsInStorageOrder)
{
    column("Text", "Name");
    column("Currency", "Amount");
    column("Date", "Opened");
    column("Check", "Active");
    adapter->AddRecords(
        records({ { "Kim", "1250.5", "2024-01-02", "true" }, { "12", "-3", "2024-03-04", "false" },
            { "kim", "1250.5", "", "true" }, { "", "0", "2024-01-02", "false" } }));
    // Record 3's Name becomes a null value rather than empty text, which EmptyTextSkipsNullCell
    // depends on.
    adapter->SetValue(3, 0, grid::Value());
    // Sorting and filtering the view changes nothing: storage order counts.
    adapter->view()->column(0).set_sort_order(grid::SortOrder::Descending);
    focus(0);
    adapter->AddContainsFilter("%zzz%");

    com::Variant currency;
    VARIANT* slot = currency.put();
    // VT_CY holds currency as a 64-bit integer scaled by 10000, so -30000 is -3, the value stored
    // in record 1.
    slot->vt = VT_CY;
    slot->cyVal.int64 = -30000;
    com::Variant date;
    slot = date.put();
    slot->vt = VT_DATE;
    slot->date = 45293; // 2024-01-02
    // From the top: "kim" skips "Kim" and finds record 2; 1250.50001 matches nothing, so the real
    // is not rounded to currency before comparing; "1,250.5" with a thousands separator matches
    // from record 1; "abc" cannot become a currency and gives -1 without throwing; the date search
    // from record 1 skips record 2's empty date and finds record 3; an empty variant does not
    // match a null cell; starting at the record count, or naming a column that does not exist,
    // gives -1.
    const SearchCase cases[] = {
        { "TextIsCaseSensitive", 0, com::Variant::from_utf8("kim"), 0, 2 },
        { "TextFromFirst", 0, com::Variant::from_utf8("Kim"), 1, -1 },
        { "NumberMeetsNumericText", 0, com::Variant(12), 0, 1 },
        { "RealMeetsCurrency", 1, com::Variant(1250.5), 0, 0 },
        { "RealFromOne", 1, com::Variant(1250.5), 1, 2 },
        { "RealBetweenCurrencySteps", 1, com::Variant(1250.50001), 0, -1 },
        { "GroupedTextMeetsCurrency", 1, com::Variant::from_utf8("1,250.5"), 1, 2 },
        { "WordMeetsNoCurrency", 1, com::Variant::from_utf8("abc"), 0, -1 },
        { "TextMeetsCurrency", 1, com::Variant::from_utf8("-3"), 0, 1 },
        { "CurrencyMeetsCurrency", 1, currency, 0, 1 },
        { "ZeroMeetsCurrency", 1, com::Variant(0), 0, 3 },
        { "DateMeetsDate", 2, date, 1, 3 },
        { "NullCellEqualsNothing", 2, com::Variant(), 0, -1 },
        { "BooleanMeetsCheck", 3, com::Variant(false), 0, 1 },
        { "EmptyTextSkipsNullCell", 0, com::Variant::from_utf8(""), 0, -1 },
        { "FirstAtRecordCount", 0, com::Variant::from_utf8("Kim"), 4, -1 },
        { "ItemOutOfRange", 4, com::Variant::from_utf8("Kim"), 0, -1 },
        { "NegativeItem", -1, com::Variant::from_utf8("Kim"), 0, -1 },
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(adapter->SearchRecord(c.item, c.value.value(), c.first), c.expected) << c.name;

    // A negative start index throws a grid error, unlike a start at the record count, which only
    // finds nothing.
    EXPECT_THROW(adapter->SearchRecord(0, com::Variant::from_utf8("Kim").value(), -1), grid::GridError);
    com::Variant dispatch;
    dispatch.put()->vt = VT_DISPATCH;
    // A variant holding an object cannot be compared with a currency cell and throws a COM error.
    EXPECT_THROW(adapter->SearchRecord(1, dispatch.value(), 0), com::ComError);
}

TEST_F(SearchFilterTest, SaveFilterIsKeptForTextColumnsOnly)
{
    column("Text", "Name");
    column("Currency", "Amount");
    // Only the text column keeps its save filter; the currency column's stays empty, and items 2
    // and -1, which name no column, are ignored without throwing.
    adapter->SetTextColumnSaveFielter(0, "N");
    adapter->SetTextColumnSaveFielter(1, "N");
    adapter->SetTextColumnSaveFielter(2, "N");
    adapter->SetTextColumnSaveFielter(-1, "N");
    EXPECT_EQ(adapter->column_data(0)->save_filter, "N");
    EXPECT_EQ(adapter->column_data(1)->save_filter, "");
}

} // namespace
