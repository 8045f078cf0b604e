// The adapter's look on screen: the header check box, record colours in the
// content style request, the indicator's sequence numbers, the control's
// painter, the footer drawn in the process's footer colours, grid lines,
// style properties, and totals and grouping through the data view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gerlo/adapter/shared_look.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/adapter/tqn_vadidoza_painter.h"
#include "gerlo/common/control_resource_module.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_view_info.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "tests/support/data_view_contract.h"
#include "tests/support/grid_form.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using grid::SortOrder;
using grid::Value;

namespace {

// Pixels read back from captures are compared directly with these values, so each constant has to
// be in the same encoding that ui::Picture::pixel returns.
constexpr ui::Colour red = 0x0000FF;
constexpr ui::Colour blue = 0xFF0000;
constexpr ui::Colour lime = 0x00FF00;
constexpr ui::Colour teal = 0x808000;

// Builds the reference image path from test::source_dir(), so it does not depend on the directory
// the test runs in.
std::filesystem::path golden(const std::string& name)
{
    return test::source_dir() / "tests" / "gerlo" / "adapter" / "golden" / name;
}

bool same_picture(const ui::Picture& a, const ui::Picture& b)
{
    // Sizes are compared first, so the pixel loop never reads past the edge of b. After that it is
    // an exact, pixel-by-pixel match with no tolerance, and it stops at the first difference.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Remembers the texts of the indicator cells it draws, top to bottom.
class RecordingPainter : public TqnVadidozaPainter {
public:
    // A cell whose bounds start at x 0 or 1 sits at the grid's left edge, that is, in the
    // indicator column. Only those cells with text are recorded. A bold font, used for the focused
    // row, adds a '*', so "1" becomes "1*". The base painter still draws every cell, so the
    // picture is unchanged.
    void draw_header_cell(ui::Canvas& canvas, const ui::Rect& bounds, const ui::Rect& text_bounds,
        unsigned borders, const grid::HeaderPaintContent& content) override
    {
        if (bounds.left <= 1 && !content.text.empty())
            indicator_texts.push_back(content.text + (content.style.font.bold() ? "*" : ""));
        TqnVadidozaPainter::draw_header_cell(canvas, bounds, text_bounds, borders, content);
    }
    // Grows with every render; callers clear it before each render they inspect.
    std::vector<std::string> indicator_texts;
};

class LookTest : public test::GridFormTest {
protected:
    // The form is made before the adapter attaches to its grid, and SetupView runs after
    // AttachGrid. The form is shown last, so the first render already sees the adapter's view.
    void SetUp() override
    {
        GridFormTest::SetUp();
        make(420, 240);
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
        form->show();
    }

    void TearDown() override
    {
        // Each test ends by checking the data view's contract while the adapter still owns the
        // view.
        if (adapter->view()) {
            EXPECT_TRUE(test::keeps_data_view_contract(adapter->view()->data_view()));
        }
        adapter.reset();
        // The shared look is reset after the adapter goes, so no test inherits colours or frame
        // styles from the one before.
        change_shared_look([](SharedLook& look) { look = SharedLook {}; });
        GridFormTest::TearDown();
    }

    // Check columns get centred data and other types are left aligned. The returned index is used
    // as the item index in view().column and in GetValue.
    int column(const std::string& type, const std::string& caption, int width = 80)
    {
        TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = caption;
        header.width = width;
        header.align_data_horz = type == "Check" ? "center" : "left";
        header.align_header_vert = "center";
        return adapter->AddColumnHeader(header);
    }

    grid::BandedTableView& view() { return *adapter->view(); }

    const grid::GridViewInfo& info()
    {
        // Renders first, so the view info reflects every change made since the last render.
        form->render();
        return grid->view_info();
    }

    ui::Picture shot()
    {
        form->render();
        return form->capture();
    }

    ui::Point centre(const ui::Rect& r)
    {
        // Uses integer division, so odd spans round down: a rect from 10 to 21 gives 15.
        return ui::Point { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    }

    // Takes a display row, not a record index. Callers that start from a record convert it with
    // record_to_row first.
    ui::Rect cell(int row, int item)
    {
        const grid::GridViewInfo& i = info();
        return i.cell_rect(*i.row_info(row), *i.column_info(item));
    }

    void click(ui::Point p) { ui::InputSimulator::click_at(*grid, p); }
    void click_box(int item) { click(centre(info().column_info(item)->header_glyph)); }

    // One character per record in record order, not display order: '.' for null, '1' for true, '0'
    // for false. Three ticked records give "111".
    std::string ticks(int item)
    {
        std::string s;
        for (int r = 0; r < view().data().record_count(); ++r)
            s += adapter->GetValue(r, item).is_null() ? '.'
                                                      : (adapter->GetValue(r, item).as_bool() ? '1' : '0');
        return s;
    }

    // Loads the named control bitmap and requires an exact match with the glyph the column
    // currently holds.
    bool glyph_is(int item, const char* name)
    {
        ui::Picture expected;
        load_control_bitmap(expected, name);
        return same_picture(view().column(item).header_glyph(), expected);
    }

    std::unique_ptr<TTavloAdapter> adapter;
};

// --- the header check box

TEST_F(LookTest, HeaderBoxFollowsTheCellsButClicksFollowTheFlag)
{
    const int done = column("Check", "Done", 60);
    column("Text", "Name");
    // Three records; only the last gives its Done cell a value, true.
    adapter->AddRecords("\x01"
                        "a\x02"
                        "\x01"
                        "b\x02"
                        "true\x01"
                        "c");
    // The header glyph shows unticked because not every cell is ticked, and all_checked stays
    // false.
    adapter->set_check_box_all(true);
    EXPECT_TRUE(glyph_is(done, "UNCHECKED"));
    EXPECT_FALSE(adapter->column_data(done)->all_checked);

    // Ticking the last cells by hand shows the box ticked; the flag stays.
    for (int row = 0; row < 2; ++row) {
        // Records 0 and 1 are mapped to their display rows before the click, since cell() takes
        // rows.
        const ui::Rect c = cell(view().data_view().record_to_row(row), done);
        click(centre(c));
    }
    // Every cell is now ticked, so the glyph follows the cells while all_checked still says false.
    EXPECT_EQ(ticks(done), "111");
    EXPECT_TRUE(glyph_is(done, "CHECKED"));
    EXPECT_FALSE(adapter->column_data(done)->all_checked);

    // So the next click ticks all (no change) and sets the flag; it also
    // sorts the column; the one after clears all and sorts descending.
    click_box(done);
    // All cells were already ticked, so ticking all changes none of them.
    EXPECT_EQ(ticks(done), "111");
    EXPECT_TRUE(adapter->column_data(done)->all_checked);
    EXPECT_FALSE(adapter->column_data(done)->header_toggled);
    EXPECT_EQ(view().column(done).sort_order(), SortOrder::Ascending);
    click_box(done);
    // The second header click clears all three cells, even though they were all ticked before the
    // first click.
    EXPECT_EQ(ticks(done), "000");
    EXPECT_TRUE(glyph_is(done, "UNCHECKED"));
    EXPECT_EQ(view().column(done).sort_order(), SortOrder::Descending);

    // Switched off: no glyph, and a click there is only a header click.
    adapter->set_check_box_all(false);
    // With the box switched off, the column keeps no glyph at all.
    EXPECT_TRUE(view().column(done).header_glyph().empty());
}

TEST_F(LookTest, HeaderBoxHitsOnlyInsideTheDrawnGlyph)
{
    const int done = column("Check", "Done", 60);
    adapter->AddRecords("false\x02"
                        "false");
    adapter->set_check_box_all(true);
    const ui::Rect glyph = info().column_info(done)->header_glyph;
    // These sizes are pinned so that the offsets below fall on the edge of the glyph, just outside
    // it, and just inside it.
    ASSERT_EQ(glyph.width(), 11);
    ASSERT_EQ(glyph.height(), 12);
    click(ui::Point { glyph.left, glyph.top + 5 }); // on the edge
    EXPECT_EQ(ticks(done), "00");
    // Two pixels right of the glyph is outside it, so nothing is ticked.
    click(ui::Point { glyph.right + 2, glyph.top + 5 });
    EXPECT_EQ(ticks(done), "00");
    // One pixel in from the top-left corner is inside the glyph, so both records are ticked.
    click(ui::Point { glyph.left + 1, glyph.top + 1 });
    EXPECT_EQ(ticks(done), "11");
}

// --- record colours

TEST_F(LookTest, RecordColoursKeepTheirRecordAndWinOverTheSelection)
{
    const int name = column("Text", "Name");
    adapter->AddRecords("c\x02"
                        "a\x02"
                        "b");
    // The colours go on record 0, "c", which the sort below moves to row 2.
    adapter->set_record_color(0, red);
    adapter->set_record_text_color(0, blue);
    view().column(name).set_sort_order(SortOrder::Ascending); // rows: a, b, c
    // Record 1 is "a", which shows in row 0 after the sort.
    view().set_focused_record_index(1);
    grid->set_focus();

    ui::Picture p = shot();
    // Row 2 is record 0, "c", the coloured record.
    const ui::Rect coloured = cell(2, name);
    EXPECT_EQ(p.pixel(coloured.left + 3, coloured.top + 3), red);
    // The focused record without colours shows the selection.
    const ui::Rect selected = cell(0, name);
    // The selection colour is read from the picture, not assumed. It only has to differ from white
    // and from the record colour.
    const ui::Colour selection = p.pixel(selected.left + 3, selected.top + 3);
    EXPECT_NE(selection, ui::clWhite);
    EXPECT_NE(selection, red);

    // Selected and coloured: the record's own colour.
    view().set_focused_record_index(0);
    p = shot();
    EXPECT_EQ(p.pixel(coloured.left + 3, coloured.top + 3), red);
    // Row 0, "a", is no longer selected and has no colour, so it shows white.
    EXPECT_EQ(p.pixel(selected.left + 3, selected.top + 3), ui::clWhite);

    // A column added later stays uncoloured until the record is coloured again.
    const int note = column("Text", "Note");
    p = shot();
    const ui::Rect added = cell(2, note);
    EXPECT_NE(p.pixel(added.left + 3, added.top + 3), red);
    // Colouring the record again also covers the column added since.
    adapter->set_record_color(0, red);
    p = shot();
    EXPECT_EQ(p.pixel(added.left + 3, added.top + 3), red);

    // Default colour: the background goes at the next repaint.
    adapter->set_record_default_color(0);
    // The invalidate is needed to force the repaint in which the default background appears.
    grid->invalidate();
    p = shot();
    EXPECT_NE(p.pixel(coloured.left + 3, coloured.top + 3), red);
}

TEST_F(LookTest, ColoursFollowInsertedAndDeletedRecords)
{
    column("Text", "Name");
    adapter->AddRecords("a\x02"
                        "b\x02"
                        "c");
    // Colours record 2, "c".
    adapter->set_record_color(2, red);
    // Inserting before it moves the colour with the record, from 2 to 3.
    adapter->InsertValues(0);
    EXPECT_TRUE(adapter->record_styles().cell(3, 0).has_color);
    // Deleting record 1 moves it back, from 3 to 2.
    adapter->DeleteRecord(1);
    EXPECT_TRUE(adapter->record_styles().cell(2, 0).has_color);
    adapter->set_record_color(5, red); // beyond the last record: nothing
    EXPECT_EQ(adapter->record_styles().length(5), 0);
    // A negative record throws, while an index past the end is ignored silently.
    EXPECT_THROW(adapter->set_record_color(-1, red), std::out_of_range);
    adapter->Clear();
    // Clear drops every entry, including the one that had moved to record 2.
    EXPECT_EQ(adapter->record_styles().length(2), 0);
}

// --- indicator numbers

TEST_F(LookTest, IndicatorNumbersCountRowsInDisplayOrder)
{
    // The grid takes ownership of the painter; the reference stays usable as long as the grid
    // keeps it.
    auto own = std::make_unique<RecordingPainter>();
    RecordingPainter& painter = *own;
    grid->set_painter(std::move(own));
    const int name = column("Text", "Name");
    adapter->AddRecords("c\x02"
                        "a\x02"
                        "b");
    grid::ViewDisplayOptions display = view().display_options();
    display.indicator = true;
    display.indicator_width = 24;
    view().set_display_options(display);
    adapter->settings().indicator_shows_sequence = true;
    // Descending order shows c, b, a, so record 0, "c", is in row 0.
    view().column(name).set_sort_order(SortOrder::Descending);
    view().set_focused_record_index(0); // row 0 after sorting: shown bold
    struct Case {
        int first;
        std::vector<std::string> texts;
    };
    // Numbers count display rows from first_sequence_number: starting at 1 gives 1, 2, 3 and
    // starting at 0 gives 0, 1, 2. Only row 0, the focused one, is bold.
    for (const Case& c : { Case { 1, { "1*", "2", "3" } }, Case { 0, { "0*", "1", "2" } } }) {
        adapter->settings().first_sequence_number = c.first;
        painter.indicator_texts.clear();
        // The invalidate makes every indicator cell redraw, so the recorder sees all three rows in
        // each pass.
        grid->invalidate();
        form->render();
        EXPECT_EQ(painter.indicator_texts, c.texts) << "from " << c.first;
    }
}

// --- the painter and the shared footer look

TEST_F(LookTest, HeadersAndScrollBarsInTheHeaderBorderColour)
{
    const int name = column("Text", "Name");
    std::string records;
    // Forty records, "0" to "39", are more than a 240-pixel-high form shows, so the vertical
    // scroll bar appears.
    for (int r = 0; r < 40; ++r)
        records += (r ? "\x02" : "") + std::to_string(r);
    adapter->AddRecords(records);
    // Changes the look that is shared by all grids, not only this one.
    change_shared_look([](SharedLook& look) { look.header_border_color = teal; });
    const ui::Picture p = shot();
    const ui::Rect header = info().column_info(name)->header;
    // The header's right and bottom edges take the border colour, and its top edge does not.
    EXPECT_EQ(p.pixel(header.right - 1, header.top + 5), teal);
    EXPECT_EQ(p.pixel(header.left + 20, header.bottom - 1), teal);
    EXPECT_NE(p.pixel(header.left + 20, header.top), teal);
    const grid::ScrollBarViewInfo& bar = info().vertical_scroll_bar();
    ASSERT_TRUE(bar.visible);
    const ui::Rect page = bar.part_bounds(grid::ScrollBarPart::PageDown);
    // The page area and the thumb's centre use the painter's scroll face colour, while the thumb's
    // two leftmost columns take the border colour.
    EXPECT_EQ(p.pixel(centre(page).x, centre(page).y), TqnVadidozaPainter::scroll_face_color);
    const ui::Rect thumb = bar.part_bounds(grid::ScrollBarPart::Thumb);
    EXPECT_EQ(p.pixel(thumb.left, thumb.top + 3), teal);
    EXPECT_EQ(p.pixel(thumb.left + 1, thumb.top + 3), teal);
    EXPECT_EQ(p.pixel(centre(thumb).x, centre(thumb).y), TqnVadidozaPainter::scroll_face_color);
}

TEST_F(LookTest, FooterFrameStylesAndColours)
{
    const int amount = column("Currency", "Amount");
    adapter->AddRecords("1000\x02"
                        "2500");
    // Kind 5 gives the column a footer summary, so the footer is shown.
    adapter->set_summary(amount, 5, ",0", true);
    struct Case {
        const char* name;
        int frame_style;
        ui::Colour line;
        ui::Colour header_border;
        ui::Colour expected_frame; // 0: the standard border
        ui::Colour expected_cell_line;
    };
    // The expected standard colours come from the grid painter itself, not from fixed numbers.
    const ui::Colour standard = grid::GridPainter::header_border;
    const ui::Colour grid_line = grid::GridPainter::grid_line;
    // In frame style 0, a non-zero line colour draws both the frame and the cell lines; otherwise
    // the frame takes the header border colour and the cells take the grid line colour. Frame
    // style 1 always uses the standard frame, and there the line colour changes only the cell
    // lines.
    const Case cases[] = {
        { "flat, line colour", 0, red, teal, red, red },
        { "flat, header border", 0, 0, teal, teal, grid_line },
        { "standard", 1, 0, 0, standard, grid_line },
        { "standard, line colour", 1, red, 0, standard, red },
    };
    for (const Case& c : cases) {
        change_shared_look([&](SharedLook& look) {
            look.footer_frame_style = c.frame_style;
            look.footer_line_color = c.line;
            look.header_border_color = c.header_border;
        });
        const ui::Picture p = shot();
        const ui::Rect footer = info().footer();
        ASSERT_FALSE(footer.empty());
        EXPECT_EQ(p.pixel(footer.left + 40, footer.top), c.expected_frame) << c.name;
        EXPECT_EQ(p.pixel(footer.right - 1, footer.top + 5), c.expected_frame) << c.name;
        // The cell rect is shrunk by one pixel on each side horizontally before its right edge is
        // read.
        const ui::Rect cell_rect = info().footer_cell_rect(*info().column_info(amount)).inflated(-1, 0);
        EXPECT_EQ(p.pixel(cell_rect.right - 1, cell_rect.top + 5), c.expected_cell_line) << c.name;
    }
    // No frame at all; the border colour draws the bottom line; the
    // separator takes its colour.
    change_shared_look([](SharedLook& look) {
        look.footer_frame_style = 2;
        look.footer_line_color = 0;
        look.footer_border_color = lime;
        look.footer_separator_color = blue;
    });
    const ui::Picture p = shot();
    const ui::Rect footer = info().footer();
    // With frame style 2 the top edge is no longer the standard border.
    EXPECT_NE(p.pixel(footer.left + 40, footer.top), standard);
    EXPECT_EQ(p.pixel(footer.left + 40, footer.bottom - 1), lime);
    const ui::Rect separator = info().footer_separator();
    ASSERT_FALSE(separator.empty());
    EXPECT_EQ(p.pixel(separator.left + 40, separator.top), blue);
}

TEST_F(LookTest, AChangeOfTheSharedLookRepaintsEveryGrid)
{
    // A second form, grid and adapter stand for another grid that shares the same look.
    test::GridForm other;
    other.make(300, 200);
    TTavloAdapter second;
    second.AttachGrid(other.grid);
    second.SetupView();
    other.form->show();
    other.form->render();
    form->render();
    // After both forms render, neither has damage left. So any damage that appears below comes
    // from the change to the shared look.
    EXPECT_TRUE(other.form->damage().empty());
    change_shared_look([](SharedLook& look) { look.footer_separator_color = red; });
    EXPECT_FALSE(other.form->damage().empty());
    EXPECT_FALSE(form->damage().empty());
}

// --- grid lines and styles

TEST_F(LookTest, GridLinesTakeOnlyTheExactLetters)
{
    struct Case {
        const char* letter;
        grid::GridLines expected;
    };
    // The cases share one view and run in order, so each expectation is read after the previous
    // case's setting has been applied.
    const Case cases[] = { { "H", grid::GridLines::Horizontal }, { "h", grid::GridLines::Horizontal },
        { "N", grid::GridLines::None }, { "", grid::GridLines::None }, { "V", grid::GridLines::Vertical },
        { "BB", grid::GridLines::Vertical }, { "B", grid::GridLines::Both } };
    for (const Case& c : cases) {
        adapter->set_grid_lines(c.letter);
        EXPECT_EQ(view().display_options().grid_lines, c.expected) << '"' << c.letter << '"';
    }
}

TEST_F(LookTest, StylePropertiesReachTheViewAndItsColumns)
{
    const int name = column("Text", "Name");
    adapter->set_style_property(3, 5, com::Variant(3));
    const grid::Style* header = view().styles().style(grid::StyleKind::Header);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->font().bold());
    EXPECT_TRUE(header->font().italic());
    EXPECT_FALSE(header->font().underline());
    // Reading back the same kind and property pair gives the integer that was set.
    EXPECT_EQ(adapter->style_property(3, 5).to_int(), 3);
    // Reading a style makes it; unknown kinds and properties make nothing.
    EXPECT_TRUE(adapter->style_property(10, 0).type() != VT_EMPTY);
    EXPECT_NE(view().styles().style(grid::StyleKind::Group), nullptr);
    EXPECT_TRUE(adapter->style_property(11, 0).is_empty());
    adapter->set_style_property(1, 9, com::Variant(1));
    EXPECT_EQ(view().styles().style(grid::StyleKind::Content), nullptr);
    // Column styles: content, footer and header.
    adapter->set_column_style_property(name, 1, 0, com::Variant(static_cast<std::int32_t>(lime)));
    ASSERT_NE(view().column(name).content_style(), nullptr);
    EXPECT_EQ(view().column(name).content_style()->color(), lime);
    adapter->set_column_style_property(name, 6, 0, com::Variant(1));
    // Kind 6 is not taken for column styles, so reading it back gives an empty variant.
    EXPECT_TRUE(adapter->column_style_property(name, 6, 0).is_empty());
}

// --- totals and grouping

TEST_F(LookTest, SummariesGroupingAndTheSnapshotHook)
{
    column("Text", "Branch");
    const int team = column("Text", "Team");
    const int amount = column("Currency", "Amount");
    const int region = column("Text", "Region");
    // Three records with amounts 1000, 2500.5 and -300.
    adapter->AddRecords("B\x01x\x01"
                        "1000\x01north\x02"
                        "A\x01y\x01"
                        "2500.5\x01south\x02"
                        "B\x01y\x01-300\x01north");
    int stored = 0;
    // Counts the calls that store a snapshot. The totals below show which adapter calls store one
    // and which do not.
    adapter->set_snapshot_store([&] { ++stored; });

    adapter->set_summary(amount, 5, ",0.00", true);
    EXPECT_TRUE(view().display_options().footer);
    ASSERT_EQ(view().data_view().footer_summary_count(), 1);
    // 1000 + 2500.5 - 300 gives 3200.5, shown as "3,200.50" by the ",0.00" format.
    EXPECT_EQ(view().footer_summary_text(0), "3,200.50");
    // Kind 9 clears the footer kind but keeps the format. With no summary left, the footer is
    // hidden.
    adapter->set_summary(amount, 9, "x", false);
    EXPECT_EQ(view().column(amount).footer_kind(), grid::SummaryKind::None);
    EXPECT_EQ(view().column(amount).footer_format(), "x");
    EXPECT_FALSE(view().display_options().footer);
    adapter->set_summary(12, 5, "", true); // out of range: only the snapshot
    EXPECT_FALSE(view().display_options().footer);
    // All three set_summary calls stored a snapshot, including the one with a column out of range.
    EXPECT_EQ(stored, 3);

    // Kind 1 gives a Count group footer. This call stores no snapshot, as the unchanged count of 3
    // shows.
    adapter->set_sub_summary(amount, 1, "0", false);
    EXPECT_EQ(view().column(amount).group_footer_kind(), grid::SummaryKind::Count);
    EXPECT_EQ(view().display_options().group_footers, grid::GroupFooterMode::WhenExpanded);
    EXPECT_EQ(stored, 3);

    // A column grouped some other way stays grouped when AddGroupItem's
    // groupings are cancelled.
    view().column(0).set_group_index(0);
    // Each added group item takes level 0, so the last one added is outermost: region, then team,
    // then column 0 pushed down to level 2.
    adapter->add_group_item(team);
    adapter->add_group_item(region);
    EXPECT_EQ(view().data_view().grouped_item(0), region);
    EXPECT_EQ(view().data_view().grouped_item(1), team);
    EXPECT_EQ(view().data_view().grouped_item(2), 0);
    EXPECT_THROW(adapter->add_group_item(7), std::exception);
    // 3 + 3 = 6: the failing call with item 7 still stored a snapshot.
    EXPECT_EQ(stored, 6);
    adapter->sub_summary_cancel();
    // Cancelling removes only the adapter's groupings: column 0, grouped on the view directly,
    // remains as the one level left, and team loses its csGroup tag.
    EXPECT_EQ(view().data_view().grouping_level_count(), 1);
    EXPECT_EQ(view().column(team).tag() & csGroup, 0);
    adapter->set_footer(true);
    // set_footer stores one more snapshot, making 7.
    EXPECT_EQ(stored, 7);
}

// --- pictures

TEST_F(LookTest, TickedBoxColouredSelectionAndFooterFrameScreenshot)
{
    column("Check", "Done", 60);
    column("Text", "Name", 120);
    const int amount = column("Currency", "Amount", 120);
    // Some of the names are Hangul text, so the golden image includes its rendering next to Latin
    // text and the currency values.
    adapter->AddRecords("true\x01김민수\x01"
                        "1234567.5\x02"
                        "true\x01Lee\x01-2500\x02"
                        "true\x01박서연\x01"
                        "0");
    grid::ViewDisplayOptions display = view().display_options();
    display.indicator = true;
    display.indicator_width = 22;
    view().set_display_options(display);
    adapter->settings().indicator_shows_sequence = true;
    adapter->set_check_box_all(true);
    // Record 1 gets a background colour, and the Name cell of record 2 gets red text.
    adapter->set_record_color(1, 0x80FFFF);
    adapter->set_cell_text_color(2, 1, red);
    adapter->set_summary(amount, 5, ",0.##", true);
    change_shared_look([](SharedLook& look) {
        look.footer_frame_style = 0;
        look.footer_line_color = blue;
    });
    view().set_focused_record_index(1);
    grid->set_focus();
    form->render();
    // The comparison covers everything set up above in one picture: the ticked header box,
    // indicator numbers, record and cell colours, focus and the footer frame.
    EXPECT_TRUE(
        test::matches_golden_png(ui::Application::instance().screenshot(*form), golden("look_ticked.png")));
}

TEST_F(LookTest, TwoLevelGroupingWithGroupFootersScreenshot)
{
    const int branch = column("Text", "Branch", 90);
    const int team = column("Text", "Team", 90);
    const int amount = column("Currency", "Amount", 120);
    adapter->AddRecords("B\x01x\x01"
                        "1000\x02"
                        "A\x01y\x01"
                        "2500.5\x02"
                        "B\x01y\x01-300\x02"
                        "A\x01x\x01"
                        "40");
    adapter->set_summary(amount, 5, ",0.##", true);
    // The group footer format carries a text prefix in front of the number.
    adapter->set_sub_summary(amount, 5, "합계 ,0.##", true);
    adapter->add_group_item(team);
    // Branch is added last, so it is the outer grouping level and team the inner one.
    adapter->add_group_item(branch);
    // The groups are expanded before the capture, so both levels and their footers are in the
    // picture.
    adapter->group_expand();
    form->render();
    EXPECT_TRUE(
        test::matches_golden_png(ui::Application::instance().screenshot(*form), golden("look_grouped.png")));
}

} // namespace
