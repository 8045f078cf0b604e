/*
 * Exercises TTavloAdapter on a shown form: the view defaults SetupView leaves, how column type
 * keywords choose editors, sorting by header and band-header clicks, hiding and showing columns
 * across bands, loading records from field and record separated strings, the cell click callback,
 * caption lookup and update locking. AdapterTest builds the grid, attaches the adapter and sets up
 * its view, then shows the form so rendering and simulated clicks work. Its helpers add columns
 * and bands and click the centre of freshly rendered headers. TearDown checks the data view still
 * keeps its contract before dropping the adapter, then restores Korean format settings so one
 * test's changes do not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/base/format_settings.h"
#include "platform/com/com_error.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/data_controller.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_view_info.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/grid_form.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using grid::SortOrder;
using grid::Value;

namespace {

// A shown form with a grid the adapter has set up.
class AdapterTest : public test::GridFormTest {
protected:
    // Unlike the search tests, the form is shown here, so rendering and simulated clicks reach the
    // grid.
    void SetUp() override
    {
        GridFormTest::SetUp();
        make(500, 300);
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
        form->show();
    }

    void TearDown() override
    {
        // The contract is checked only while a view exists.
        if (adapter->view()) {
            EXPECT_TRUE(tavlo::test::keeps_data_view_contract(adapter->view()->data_view()));
        }
        adapter.reset();
        GridFormTest::TearDown();
        base::set_format_settings(base::FormatSettings::korean());
    }

    // Columns go to band 0, the band SetupView makes, unless a band index is given.
    int column(const std::string& type, const std::string& caption, int band = 0)
    {
        TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = caption;
        header.parent_band_index = band;
        return adapter->AddColumnHeader(header);
    }

    // A parent of -1 adds a band with no parent.
    int band(const std::string& caption, int parent = -1)
    {
        TTavloAdapter::BandHeader header;
        header.caption = caption;
        header.parent_band_index = parent;
        return adapter->AddBandHeader(header);
    }

    // The form is rendered first so view_info holds current header rects, and the click lands at
    // the header's centre.
    void click_header(int item)
    {
        form->render();
        const ui::Rect h = grid->view_info().column_info(item)->header;
        ui::InputSimulator::click_at(*grid, ui::Point { (h.left + h.right) / 2, (h.top + h.bottom) / 2 });
    }

    void click_band_header(int band_index)
    {
        form->render();
        const ui::Rect h = grid->view_info().band_info(band_index)->header;
        ui::InputSimulator::click_at(*grid, ui::Point { (h.left + h.right) / 2, (h.top + h.bottom) / 2 });
    }

    grid::BandedTableView& view() { return *adapter->view(); }

    std::unique_ptr<TTavloAdapter> adapter;
};

// SetupView leaves exactly one band, so the first band a test adds gets index 1.
TEST_F(AdapterTest, SetUpViewHasOneBandAndHidesBandHeadersAndGroupBox)
{
    EXPECT_EQ(view().band_count(), 1);
    EXPECT_EQ(view().column_count(), 0);
    EXPECT_FALSE(view().display_options().band_headers);
    EXPECT_FALSE(view().display_options().group_by_box);
    EXPECT_TRUE(view().display_options().column_auto_width);
    EXPECT_FALSE(view().selection_options().invert_select);
    EXPECT_FALSE(view().editing_options().inserting);
    EXPECT_FALSE(view().editing_options().deleting);
    EXPECT_FALSE(view().behavior_options().header_filter_buttons);
    EXPECT_TRUE(view().behavior_options().focus_cell_on_tab);
    EXPECT_TRUE(view().behavior_options().focus_cell_on_cycle);
    EXPECT_EQ(view().display_options().cell_text_max_line_count, 1);
    EXPECT_EQ(view().display_options().fixed_band_separator_width, 1);
    EXPECT_EQ(view().display_options().filter_box, grid::FilterBoxVisibility::Never);
    EXPECT_EQ(band("First"), 1);
}

// Keywords match regardless of case. A radio column stores Boolean values under the type name
// "Boolean", a date column's type name is "DateTime", and an unknown word or an empty one gives a
// string column with no type name.
TEST_F(AdapterTest, TypeKeywordsChooseEditorValueTypeAndTypeName)
{
    struct Case {
        const char* keyword;
        grid::ValueType type;
        const char* type_name;
    };
    const Case cases[] = {
        { "currency", grid::ValueType::Currency, "Currency" },
        { "CHECK", grid::ValueType::Boolean, "Check" },
        { "Date", grid::ValueType::DateTime, "DateTime" },
        { "Radio", grid::ValueType::Boolean, "Boolean" },
        { "Mask", grid::ValueType::String, "Mask" },
        { "hyperlink", grid::ValueType::String, "Hyperlink" },
        { "Number", grid::ValueType::String, "" },
        { "", grid::ValueType::String, "" },
    };
    for (const Case& c : cases) {
        const int item = column(c.keyword, c.keyword);
        ASSERT_GE(item, 0) << c.keyword;
        EXPECT_EQ(view().column(item).value_type(), c.type) << c.keyword;
        EXPECT_EQ(adapter->column_data(item)->type_name, c.type_name) << c.keyword;
    }
    // A link column opens its address on a single click.
    const auto* link = dynamic_cast<const grid::HyperLinkEditProperties*>(
        view().column(column("Hyperlink", "Link")).properties());
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->single_click());
}

// "RIGHT" is read regardless of case, while a vertical word the rules do not know, such as
// "middle", falls back to Top.
TEST_F(AdapterTest, AlignmentWordsOutsideTheRulesTakeTheFirstValue)
{
    TTavloAdapter::ColumnHeader header;
    header.caption = "A";
    header.align_data_vert = "bottom";
    header.align_data_horz = "RIGHT";
    const int bottom = adapter->AddColumnHeader(header);
    header.align_data_vert = "middle";
    const int middle = adapter->AddColumnHeader(header);
    EXPECT_EQ(view().column(bottom).properties()->alignment_vert(), grid::AlignVert::Bottom);
    EXPECT_EQ(view().column(bottom).properties()->alignment_horz(), grid::AlignHorz::Right);
    EXPECT_EQ(view().column(middle).properties()->alignment_vert(), grid::AlignVert::Top);
}

// The third click removes the sort and row 0 shows record 0 again, in storage order; a fourth
// click starts the cycle over at ascending.
TEST_F(AdapterTest, ThreeHeaderClicksLeaveTheColumnUnsorted)
{
    const int item = column("Text", "Name");
    adapter->AddRecords("b\x02"
                        "a\x02"
                        "c");
    click_header(item);
    EXPECT_EQ(view().column(item).sort_order(), SortOrder::Ascending);
    click_header(item);
    EXPECT_EQ(view().column(item).sort_order(), SortOrder::Descending);
    click_header(item);
    EXPECT_EQ(view().column(item).sort_order(), SortOrder::None);
    EXPECT_EQ(view().data_view().row_to_record(0), 0);
    click_header(item);
    EXPECT_EQ(view().column(item).sort_order(), SortOrder::Ascending);
}

TEST_F(AdapterTest, BandHeaderOverOneColumnCyclesItsCaptionArrow)
{
    // Band headers are hidden by SetupView and must be shown before one can be clicked.
    grid::ViewDisplayOptions options = view().display_options();
    options.band_headers = true;
    view().set_display_options(options);
    const int b = band("Band");
    const int item = column("Text", "Name", b);
    adapter->AddRecords("b\x02"
                        "a");
    // A band over one column sorts that column and shows its caption with an up or down arrow;
    // ascending puts "a", record 1, in row 0, and the third click restores the bare caption and
    // clears the sort.
    click_band_header(b);
    EXPECT_EQ(view().band(b).caption(), "Name \u25B2");
    EXPECT_EQ(view().data_view().row_to_record(0), 1);
    click_band_header(b);
    EXPECT_EQ(view().band(b).caption(), "Name \u25BC");
    click_band_header(b);
    EXPECT_EQ(view().band(b).caption(), "Name");
    EXPECT_EQ(view().column(item).sort_order(), SortOrder::None);
}

TEST_F(AdapterTest, DeleteRecordTakesARecordIndexWhateverTheSort)
{
    const int item = column("Text", "Name");
    adapter->AddRecords("c\x02"
                        "a\x02"
                        "b");
    // After the ascending sort row 0 shows "a", yet DeleteRecord(0) removes "c", record 0, leaving
    // "a" and "b" in records 0 and 1.
    click_header(item);
    ASSERT_EQ(view().data_view().row_to_record(0), 1);
    adapter->DeleteRecord(0);
    ASSERT_EQ(adapter->record_count(), 2);
    EXPECT_EQ(adapter->GetText(0, item), "a");
    EXPECT_EQ(adapter->GetText(1, item), "b");
}

TEST_F(AdapterTest, HidingWithOnlyTheDefaultBandNeverHidesIt)
{
    const int a = column("Text", "A");
    column("Text", "B");
    view().set_focused_item_index(a);
    // With only the default band, the column is hidden, its band stays visible, and csVisible is
    // set in its tag.
    adapter->hide_focused_column();
    EXPECT_FALSE(view().column(a).visible());
    EXPECT_TRUE(view().column(a).tag() & csVisible);
    EXPECT_TRUE(view().band(0).visible());
}

TEST_F(AdapterTest, HidingWithSeveralBandsHidesTheBandAndEmptiedParentAndShowingBringsThemBack)
{
    const int parent = band("Parent");
    const int left = band("Left", parent);
    const int right = band("Right", parent);
    const int a = column("Text", "A", left);
    const int b = column("Text", "B", left);
    const int c = column("Text", "C", right);

    view().set_focused_item_index(a);
    // Hiding one column of a band hides the whole band; the parent band goes only once each of its
    // child bands is hidden.
    adapter->hide_focused_column();
    // The band goes even though it holds another visible column.
    EXPECT_FALSE(view().band(left).visible());
    EXPECT_TRUE(view().column(b).visible());
    EXPECT_TRUE(view().band(parent).visible());

    view().set_focused_item_index(c);
    adapter->hide_focused_column();
    EXPECT_FALSE(view().band(right).visible());
    EXPECT_FALSE(view().band(parent).visible());

    // Showing brings back every column and band and clears csVisible from the tags of the columns
    // it shows.
    adapter->show_hidden_columns();
    for (int item : { a, b, c })
        EXPECT_TRUE(view().column(item).visible()) << item;
    EXPECT_FALSE(view().column(a).tag() & csVisible);
    EXPECT_TRUE(view().band(left).visible());
    EXPECT_TRUE(view().band(right).visible());
    EXPECT_TRUE(view().band(parent).visible());
}

TEST_F(AdapterTest, ParentBandIndexEqualToTheBandCountLeavesTheGridPacksBand)
{
    const int b = band("Second");
    // A parent band index equal to the band count names no band, so the column stays in band 0
    // rather than the band just added.
    const int item = column("Text", "A", view().band_count());
    EXPECT_NE(view().column(item).band_index(), b);
    EXPECT_EQ(view().column(item).band_index(), 0);
}

TEST_F(AdapterTest, BandWithAParentThatIsNoBandFailsBeforeItIsAdded)
{
    const int parent = band("Parent");
    // The new band's own index, and one past it.
    for (const int bad : { parent + 1, parent + 2 }) {
        EXPECT_THROW(band("Child", bad), grid::GridError) << bad;
        EXPECT_EQ(view().band_count(), parent + 1) << "no stray band after parent " << bad;
    }
    const int child = band("Child", parent);
    EXPECT_EQ(view().band(child).parent(), &view().band(parent));
}

TEST_F(AdapterTest, DateFieldsFallBackToTheShortDateFormatThenFailWithoutLosingRecords)
{
    const int day = column("Date", "Day");
    // The short date format and separator are what the adapter tries after its own rules fail;
    // "15/01/2024" reads through them, and "45306" reads as a date serial, both giving 45306.
    adapter->set_short_date_format("dd/MM/yyyy");
    adapter->set_date_separator("/");
    adapter->AddRecords("15/01/2024\x02"
                        "45306");
    ASSERT_EQ(adapter->record_count(), 2);
    EXPECT_EQ(adapter->GetValue(0, day).date_serial(), 45306.0);
    EXPECT_EQ(adapter->GetValue(1, day).date_serial(), 45306.0);

    // "2024-02-01" loads as record 2, then "no date" fails with a type mismatch. Record 3 has
    // already been added with its day left null, and "45307" is never loaded, so the count is 4.
    try {
        adapter->AddRecords("2024-02-01\x02"
                            "no date\x02"
                            "45307");
        FAIL() << "a text no rule reads must fail the load";
    } catch (const com::ComError& error) {
        EXPECT_EQ(error.code(), DISP_E_TYPEMISMATCH);
    }
    // The load stops at the bad field; what came before it stays.
    ASSERT_EQ(adapter->record_count(), 4);
    EXPECT_EQ(adapter->GetValue(0, day).date_serial(), 45306.0);
    EXPECT_TRUE(adapter->GetValue(3, day).is_null());
}

// Text, date, radio and currency columns side by side: each field by its
// column's rule, and a field that does not convert keeps what came before it.
TEST_F(AdapterTest, MixedColumnsLoadByTheirRulesAndStopAtABadField)
{
    const int name = column("Text", "Name");
    const int day = column("Date", "Day");
    const int radio = column("Radio", "R");
    const int amount = column("Currency", "Amount");
    // The first record has five fields for four columns and the fifth is dropped; its radio "1" is
    // stored false, and 12.5 becomes 125000 in the scaled currency. The second record has two
    // fields, so its radio and amount stay null.
    adapter->AddRecords("김\x01"
                        "2024-01-15\x01"
                        "1\x01"
                        "12.5\x01"
                        "dropped\x02"
                        "이\x01"
                        "45307");
    ASSERT_EQ(adapter->record_count(), 2);
    EXPECT_EQ(adapter->GetValue(0, name).as_text(), "김");
    EXPECT_EQ(adapter->GetValue(0, day).date_serial(), 45306.0);
    EXPECT_FALSE(adapter->GetValue(0, radio).as_bool());
    EXPECT_EQ(adapter->GetValue(0, amount).currency_scaled(), 125000);
    EXPECT_EQ(adapter->GetValue(1, day).date_serial(), 45307.0);
    EXPECT_TRUE(adapter->GetValue(1, radio).is_null());
    EXPECT_TRUE(adapter->GetValue(1, amount).is_null());

    // "lots" does not read as a currency and fails with a grid error, where the bad date above
    // failed with a COM error. Record 2 keeps the three fields before it, and "y" is never loaded.
    EXPECT_THROW(adapter->AddRecords("x\x01"
                                     "2024-01-17\x01"
                                     "1\x01"
                                     "lots\x02"
                                     "y"),
        grid::GridError);
    ASSERT_EQ(adapter->record_count(), 3);
    EXPECT_EQ(adapter->GetValue(2, name).as_text(), "x");
    EXPECT_EQ(adapter->GetValue(2, day).date_serial(), 45308.0);
    EXPECT_FALSE(adapter->GetValue(2, radio).as_bool());
    EXPECT_TRUE(adapter->GetValue(2, amount).is_null());
}

TEST_F(AdapterTest, RadioFieldsAreStoredAsFalse)
{
    const int radio = column("Radio", "R");
    // Whatever the text says, a radio field loads as false, as "1" and "true" show.
    adapter->AddRecords("1\x02true");
    EXPECT_FALSE(adapter->GetValue(0, radio).as_bool());
    EXPECT_FALSE(adapter->GetValue(1, radio).as_bool());
}

// A radio column draws the control's two-glyph strip "CB_2D_ITEM" (empty,
// marked), not the check box of a check column.
TEST_F(AdapterTest, RadioColumnsDrawTheirGlyphStrip)
{
    const int radio = column("Radio", "R");
    // Three empty records; record 1 is set true so it should draw the marked glyph, and record 2
    // stays null.
    adapter->AddRecords("\x02\x02");
    view().data().set_value(1, radio, Value::from_bool(true));
    const auto& properties = static_cast<const grid::CheckBoxProperties&>(*view().column(radio).properties());
    ASSERT_TRUE(properties.has_glyph());
    const ui::Picture& strip = properties.glyph();
    EXPECT_EQ(strip.width(), 31);
    EXPECT_EQ(strip.height(), 14);
    EXPECT_EQ(properties.glyph_count(), 2);

    form->render();
    const ui::Picture shot = form->capture();
    const grid::GridViewInfo& info = grid->view_info();
    for (const int record : { 1, 2 }) {
        const ui::Rect cell = info.cell_rect(*info.row_info(record), *info.column_info(radio));
        const ui::Rect box = grid::GridViewInfo::check_box_rect(cell, properties.alignment_horz());
        // Each glyph is taken as a 15 by 14 cell of the strip at x = glyph times 15, and is placed
        // at the centre of the check box rect.
        const int x = box.left + (box.width() - 15) / 2;
        const int y = box.top + (box.height() - 14) / 2;
        // Record 1 is true and uses glyph 1; record 2 is null and uses glyph 0.
        const int glyph = record == 1 ? 1 : 0;
        int opaque = 0;
        for (int gy = 0; gy < 14; ++gy)
            for (int gx = 0; gx < 15; ++gx) {
                // Only fully opaque strip pixels are compared, since blended pixels depend on the
                // background.
                if (strip.alpha(glyph * 15 + gx, gy) != 255)
                    continue;
                ++opaque;
                EXPECT_EQ(shot.pixel(x + gx, y + gy), strip.pixel(glyph * 15 + gx, gy))
                    << "record " << record << " at " << gx << "," << gy;
            }
        // Requiring more than 20 opaque pixels stops the test from passing when no glyph pixel was
        // compared.
        EXPECT_GT(opaque, 20);
    }
}

TEST_F(AdapterTest, CellClickReportsWhetherTheCallbackChangedData)
{
    const int item = column("Text", "Name");
    adapter->AddRecords("a\x02"
                        "b");
    // -2 stays apart from -1, so a callback that was never called is not taken for one that
    // reported no record.
    int clicked_record = -2;
    adapter->set_cell_click_callback([&](int record, int clicked_item) {
        clicked_record = record;
        adapter->SetValue(record, clicked_item, Value::from_text("changed"));
    });
    form->render();
    const grid::GridViewInfo& info = grid->view_info();
    const ui::Rect cell = info.cell_rect(*info.row_info(1), *info.column_info(item));
    // The click lands 5 pixels inside the cell's left edge and halfway down, on record 1's row.
    ui::InputSimulator::click_at(*grid, ui::Point { cell.left + 5, (cell.top + cell.bottom) / 2 });
    EXPECT_EQ(clicked_record, 1);
    EXPECT_TRUE(adapter->changed());
    EXPECT_EQ(adapter->GetText(1, item), "changed");
}

TEST_F(AdapterTest, ItemIndexFromCaptionMatchesPartsAndCase)
{
    column("Text", "Name");
    const int total = column("Text", "Total AMT");
    // The second flag allows a part of the caption to match and the third makes the match
    // case-sensitive, so "amt" matches "Total AMT" only while case is ignored, and "Total" fails
    // once a whole match is required.
    EXPECT_EQ(adapter->item_index_from_caption("amt", true, false), total);
    EXPECT_EQ(adapter->item_index_from_caption("amt", true, true), -1);
    EXPECT_EQ(adapter->item_index_from_caption("Total AMT", false, true), total);
    EXPECT_EQ(adapter->item_index_from_caption("Total", false, true), -1);
}

TEST_F(AdapterTest, EndUpdateWithoutBeginUpdateGoesBelowZero)
{
    // EndUpdate with no matching BeginUpdate takes the adapter's count to -1. The BeginUpdate that
    // brings it back to 0 still opens an update on the view, so the view's lock follows the calls
    // and not the adapter's count.
    adapter->EndUpdate();
    EXPECT_EQ(adapter->update_lock_count(), -1);
    adapter->BeginUpdate();
    EXPECT_EQ(adapter->update_lock_count(), 0);
    EXPECT_EQ(view().update_count(), 1);
    adapter->EndUpdate();
    EXPECT_EQ(view().update_count(), 0);
}

} // namespace

namespace {

TEST_F(AdapterTest, ColumnsMovedToABandKeepTheOrderTheyWereAddedIn)
{
    // Columns moved into a band stay in the order they were added in, the first column added
    // coming first.
    const int b = band("B");
    const int first = column("Text", "First", b);
    const int second = column("Text", "Second", b);
    const int third = column("Text", "Third", b);
    const std::vector<grid::BandedColumn*> order = view().band_columns(view().band(b));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->item_index(), first);
    EXPECT_EQ(order[1]->item_index(), second);
    EXPECT_EQ(order[2]->item_index(), third);
}

} // namespace
