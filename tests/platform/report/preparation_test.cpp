/*
 * Tests what ReportPreparer puts on prepared pages: texts, draw commands and their geometry. The
 * Preparation fixture gives a report one plain page with a body 200 units high and a three-record
 * People dataset. Its prepare() runs a fresh ReportPreparer with a FixedTextMeasurer of 6 units a
 * character and 12 a line. The helpers gather every text command's string in page order, or find
 * the first text command on a page with a given string. Tests cover expressions and data binding,
 * the value and before-print hooks, page numbers, memo frames, fills, clipping and stretching, and
 * cross tabs that are filled, totalled and split across pages.
 */
#include <gtest/gtest.h>

#include "platform/report/cross_tab.h"
#include "platform/report/fixed_text_measurer.h"
#include "platform/report/memory_dataset.h"
#include "platform/report/report_preparer.h"
#include "platform/report/user_dataset.h"
#include "tests/platform/report/report_fixture.h"

namespace tavlo::report {
namespace {

using test::add_band;
using test::add_memo;
using test::page_texts;

// Texts are collected page by page, keeping each page's own order.
std::vector<std::string> all_texts(const PreparedReport& prepared)
{
    std::vector<std::string> texts;
    for (const PreparedPage& page : prepared.pages) {
        for (std::string& text : page_texts(page))
            texts.push_back(std::move(text));
    }
    return texts;
}

// Returns the first text command whose string matches exactly, or null if none does.
const DrawCommand* find_text(const PreparedPage& page, std::string_view text)
{
    for (const DrawCommand& command : page.commands) {
        if (command.kind == DrawKind::text && page.text_of(command) == text)
            return &command;
    }
    return nullptr;
}

class Preparation : public testing::Test {
protected:
    Preparation()
    {
        page = &test::add_plain_page(report, 200);
        people = std::make_shared<MemoryDataset>("People", std::vector<std::string> { "Name", "Age" });
        people->add_record({ Value("Kim"), Value(30) });
        people->add_record({ Value("Lee"), Value(41) });
        people->add_record({ Value("박"), Value(25) });
        report.add_dataset(people);
    }

    // Each call builds a new preparer, so a test can change the design and prepare again.
    PreparedReport prepare() { return ReportPreparer(report, measurer).prepare(); }

    Report report;
    ReportPage* page = nullptr;
    std::shared_ptr<MemoryDataset> people;
    FixedTextMeasurer measurer { 6, 12 };
};

TEST_F(Preparation, DataBandPrintsEachRecord)
{
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20 });
    // The band's dataset name ignores case; Line counts records from 1, and both the unqualified
    // Name and People.Age read the current record.
    data.set_dataset_name("people");
    add_memo(data, "[Line]. [Name] ([People.Age])", 0, 0, 300, 20);
    EXPECT_EQ(
        all_texts(prepare()), (std::vector<std::string> { "1. Kim (30)", "2. Lee (41)", "3. 박 (25)" }));
}

TEST_F(Preparation, FixedRowCountAndMissingOrDisabledDatasets)
{
    Band& fixed = add_band(*page, { BandKind::master_data, "Fixed", 20, 2 });
    add_memo(fixed, "row [Line]", 0, 0, 100, 20);
    Band& missing = add_band(*page, { BandKind::master_data, "Missing", 20 });
    missing.set_dataset_name("Nobody");
    add_memo(missing, "never", 0, 0, 100, 20);
    EXPECT_EQ(all_texts(prepare()), (std::vector<std::string> { "row 1", "row 2" }));
    // With its dataset disabled, the new band prints nothing, just like the band naming an unknown
    // dataset, and the two fixed rows remain the only texts.
    people->set_enabled(false);
    Band& disabled = add_band(*page, { BandKind::master_data, "Disabled", 20 });
    disabled.set_dataset_name("People");
    add_memo(disabled, "never", 0, 0, 100, 20);
    EXPECT_EQ(all_texts(prepare()).size(), 2u);
}

TEST_F(Preparation, UserDatasetValuesComeFromTheHook)
{
    // The UserDataset has three records but no fields, so each [columnN] falls through to the
    // value hook, which sees the dataset on the current record.
    auto grid = std::make_shared<UserDataset>("Grid_DefaultDataSet", 3);
    report.add_dataset(grid);
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20 });
    data.set_dataset_name("Grid_DefaultDataSet");
    add_memo(data, "[column0]", 0, 0, 100, 20);
    add_memo(data, "[column1]", 100, 0, 100, 20);
    int calls = 0;
    report.set_get_value_hook([&](const ValueRequest& request, Value& value) {
        ++calls;
        ASSERT_EQ(request.dataset, grid.get());
        value = Value(std::string(request.name) + "@" + std::to_string(request.dataset->record_index()));
    });
    EXPECT_EQ(all_texts(prepare()),
        (std::vector<std::string> {
            "column0@0", "column1@0", "column0@1", "column1@1", "column0@2", "column1@2" }));
    EXPECT_EQ(calls, 6); // once per memo and record
}

TEST_F(Preparation, BeforePrintHookChangesOnlyWhatPrints)
{
    Band& title = add_band(*page, { BandKind::report_title, "Title", 20 });
    Memo& memo = add_memo(title, "[CompanyName]", 0, 0, 200, 20);
    memo.set_name("Memo2");
    Memo& hidden = add_memo(title, "secret", 0, 0, 200, 20);
    hidden.set_name("Memo6");
    report.script_variables().set("CompanyName", Value("Tavlo"));
    // The hook works on the object that prints, not on the design: hiding Memo6 drops its text,
    // and Memo2 with expressions off prints its brackets literally.
    report.set_before_print_hook([&](ReportObject& object, const Band* band) {
        EXPECT_EQ(band, &title);
        if (object.name() == "Memo6")
            object.set_visible(false);
        if (object.name() == "Memo2") {
            auto& m = static_cast<Memo&>(object);
            m.set_text("[not an expression]");
            m.set_allow_expressions(false);
        }
    });
    EXPECT_EQ(all_texts(prepare()), std::vector<std::string> { "[not an expression]" });
    // The design is untouched.
    EXPECT_EQ(memo.text(), "[CompanyName]");
    EXPECT_TRUE(memo.allow_expressions());
    EXPECT_TRUE(hidden.visible());
}

TEST_F(Preparation, PageNumbersAndTotalPages)
{
    // Each row is 60 high and the footer takes 20 of the 200-unit body, so three rows fit on a
    // page and five rows need two pages; TotalPages shows the final count on both pages.
    Band& data = add_band(*page, { BandKind::master_data, "Data", 60, 5 });
    add_memo(data, "row [Line] on [Page]", 0, 0, 200, 20);
    Band& footer = add_band(*page, { BandKind::page_footer, "PF", 20 });
    add_memo(footer, "Page [Page] of [TotalPages]", 0, 0, 200, 20);
    PreparedReport prepared = prepare();
    // 180 units above the footer: three rows a page.
    ASSERT_EQ(prepared.page_count(), 2u);
    EXPECT_EQ(page_texts(prepared.pages[0]),
        (std::vector<std::string> { "row 1 on 1", "row 2 on 1", "row 3 on 1", "Page 1 of 2" }));
    EXPECT_EQ(page_texts(prepared.pages[1]),
        (std::vector<std::string> { "row 4 on 2", "row 5 on 2", "Page 2 of 2" }));
}

TEST_F(Preparation, MemoBoxFrameFillAndAlignment)
{
    Band& title = add_band(*page, { BandKind::report_title, "Title", 30 });
    // With the band at top 0, the memo's designed position comes out unchanged: x 10, y 5.
    title.set_top(0);
    Memo& memo = add_memo(title, "abc", 10, 5, 100, 20);
    memo.set_frame({ frame_all, 2, rgb_colour(255, 0, 0) });
    memo.set_fill(rgb_colour(0, 0, 255));
    memo.set_horizontal_alignment(HorizontalAlignment::right);
    memo.set_vertical_alignment(VerticalAlignment::bottom);
    memo.font().style = font_bold;
    PreparedReport prepared = prepare();
    const PreparedPage& out = prepared.pages.at(0);
    ASSERT_EQ(out.commands.size(), 1u); // box and text in one
    const DrawCommand& text = out.commands[0];
    EXPECT_EQ(text.kind, DrawKind::text);
    EXPECT_FLOAT_EQ(text.x, 10);
    EXPECT_FLOAT_EQ(text.y, 5);
    EXPECT_FLOAT_EQ(text.width, 100);
    // The inset equals the frame's pen width, 2.
    EXPECT_FLOAT_EQ(text.inset, 2);
    EXPECT_EQ(text.sides, frame_all);
    EXPECT_FLOAT_EQ(text.pen, 2);
    EXPECT_EQ(text.line_colour, rgb_colour(255, 0, 0));
    EXPECT_TRUE(text.has(draw_fill));
    EXPECT_EQ(text.fill, rgb_colour(0, 0, 255));
    EXPECT_EQ(text.halign, HorizontalAlignment::right);
    EXPECT_FLOAT_EQ(text.pitch, 14); // line height 12 + spacing 2
    // Bottom alignment puts the text top at the box height less 1 less one pitch: 20 - 1 - 14 = 5.
    EXPECT_FLOAT_EQ(text.text_top, 20 - 1 - 14);
    EXPECT_TRUE(prepared.fonts.at(text.font).bold());
    EXPECT_FALSE(text.has(draw_clip_text));

    // With no text, only a rectangle is drawn to carry the frame and fill.
    memo.set_text("");
    prepared = prepare();
    ASSERT_EQ(prepared.pages[0].commands.size(), 1u);
    EXPECT_EQ(prepared.pages[0].commands[0].kind, DrawKind::rectangle);
}

TEST_F(Preparation, OverflowingTextIsClipped)
{
    Band& title = add_band(*page, { BandKind::report_title, "Title", 30 });
    Memo& memo = add_memo(title, "much too long for the box", 0, 0, 40, 20);
    // Without word wrap, the text overruns the 40-unit box, so the command is marked for clipping.
    memo.set_word_wrap(false);
    PreparedReport prepared = prepare();
    EXPECT_TRUE(find_text(prepared.pages[0], "much too long for the box")->has(draw_clip_text));
}

TEST_F(Preparation, StretchingMemoGrowsBandAndPushesObjectsBelow)
{
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20 });
    data.set_stretch(true);
    Memo& long_text = add_memo(data, "ab cd ef gh", 0, 0, 40, 16); // 36 inner: two words a line
    long_text.set_stretch(true);
    Memo& below = add_memo(data, "below", 0, 16, 40, 10);
    Memo& beside = add_memo(data, "beside", 100, 16, 40, 10);
    Memo& fixed = add_memo(data, "fixed", 0, 18, 40, 10);
    // The memo grows by 14, so below, whose top sits at the memo's bottom, moves from 16 to 30;
    // beside, at x 100 clear of the memo, stays at 16, and fixed, which opted out, stays at 18.
    fixed.set_shift_when_stretched(false);
    (void)below;
    (void)beside;
    PreparedReport prepared = prepare();
    const PreparedPage& out = prepared.pages[0];
    // Two lines of pitch 14 plus gaps of 1: 30 high, 14 more than designed.
    EXPECT_EQ(page_texts(out).front(), "ab cd\nef gh");
    EXPECT_FLOAT_EQ(find_text(out, "below")->y, 30);
    EXPECT_FLOAT_EQ(find_text(out, "beside")->y, 16);
    EXPECT_FLOAT_EQ(find_text(out, "fixed")->y, 18);
    ASSERT_EQ(out.bands.size(), 1u);
    EXPECT_FLOAT_EQ(out.bands[0].height, 40); // "below" now ends at 30 + 10
}

TEST_F(Preparation, MemoDoesNotStretchOnABandThatDoesNot)
{
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20 });
    Memo& memo = add_memo(data, "one two three four", 0, 0, 40, 16);
    memo.set_stretch(true);
    PreparedReport prepared = prepare();
    // On a band without stretch, the memo keeps its designed size, the band stays 20 high and the
    // overflowing text is clipped.
    EXPECT_FLOAT_EQ(prepared.pages[0].bands[0].height, 20);
    EXPECT_TRUE(prepared.pages[0].commands.back().has(draw_clip_text));
}

TEST_F(Preparation, AutoWidthTakesTheTextsWidth)
{
    Band& title = add_band(*page, { BandKind::report_title, "Title", 20 });
    Memo& memo = add_memo(title, "abcdef", 0, 0, 10, 20);
    memo.set_auto_width(true);
    memo.set_frame({ frame_all, 1, black });
    PreparedReport prepared = prepare();
    // The width becomes the six characters at 6 units each plus 4, replacing the designed width of
    // 10.
    EXPECT_FLOAT_EQ(prepared.pages[0].commands[0].width, 6 * 6 + 4);
}

TEST_F(Preparation, DataBindingPrintsTheField)
{
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20 });
    data.set_dataset_name("People");
    Memo& memo = add_memo(data, "ignored", 0, 0, 100, 20);
    // The binding replaces the memo's own text with the bound field of each record.
    memo.set_data_binding("People", "Age");
    EXPECT_EQ(all_texts(prepare()), (std::vector<std::string> { "30", "41", "25" }));
}

TEST_F(Preparation, CrossTabFilledByTheHookPrintsAsAGrid)
{
    auto cross_tab = std::make_unique<CrossTab>();
    cross_tab->set_name("GridRptCrossTabView");
    cross_tab->set_bounds(1, 0, 120, 20);
    cross_tab->set_show_row_totals(false);
    cross_tab->set_show_column_totals(false);
    cross_tab->set_aggregate(CrossTabAggregate::none);
    cross_tab->column_header_style().sort = false;
    cross_tab->row_header_style().sort = false;
    CrossTab& design = page->add(std::move(cross_tab));
    // The hook fills the printing copy's data, not the design's: rows keyed 1 and 2 with Name and
    // Age columns, printed in insertion order because sorting and totals are off.
    report.set_before_print_hook([](ReportObject& object, const Band*) {
        if (object.name() != "GridRptCrossTabView")
            return;
        auto& filling = static_cast<CrossTab&>(object);
        for (int row = 0; row < 2; ++row) {
            filling.data().add(Value(row + 1), Value("Name"), Value(row ? "Lee" : "Kim"));
            filling.data().add(Value(row + 1), Value("Age"), Value(30 + row));
        }
    });
    PreparedReport prepared = prepare();
    EXPECT_EQ(all_texts(prepared),
        (std::vector<std::string> { "Name", "Age", "1", "Kim", "30", "2", "Lee", "31" }));
    EXPECT_EQ(design.data().row_count(), 0u); // the design stays empty
    // Cells of one row share a top; columns sit side by side.
    const PreparedPage& out = prepared.pages[0];
    EXPECT_FLOAT_EQ(find_text(out, "Kim")->y, find_text(out, "30")->y);
    EXPECT_LT(find_text(out, "Kim")->x, find_text(out, "30")->x);
}

TEST_F(Preparation, CrossTabTotalsAndSorting)
{
    auto cross_tab = std::make_unique<CrossTab>();
    cross_tab->set_bounds(0, 0, 100, 20);
    // By default, rows and columns are sorted and totalled, with columns as numbers so 2 precedes
    // 10. Row a has 2 + 3 = 5 under column 2 and 1 under column 10, total 6. Row b's empty cell
    // under 10 prints no text. The totals row reads 10, 1 and 11.
    cross_tab->data().add(Value("b"), Value(2), Value(5));
    cross_tab->data().add(Value("a"), Value(10), Value(1));
    cross_tab->data().add(Value("a"), Value(2), Value(2));
    cross_tab->data().add(Value("a"), Value(2), Value(3));
    page->add(std::move(cross_tab));
    EXPECT_EQ(all_texts(prepare()),
        (std::vector<std::string> {
            "2", "10", "Total", "a", "5", "1", "6", "b", "5", "5", "Total", "10", "1", "11" }));
}

TEST_F(Preparation, WideCrossTabPrintsDownThenAcross)
{
    auto cross_tab = std::make_unique<CrossTab>();
    cross_tab->set_bounds(0, 0, 100, 20);
    cross_tab->set_show_row_totals(false);
    cross_tab->set_show_column_totals(false);
    // Columns of 10 characters (64 units) on a page 378 units wide: 5 fit
    // beside the row header, so 8 columns make two chunks.
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 3; ++row)
            cross_tab->data().add(Value(row), Value("column" + std::to_string(column) + "xxx"), Value(row));
    }
    page->add(std::move(cross_tab));
    PreparedReport prepared = prepare();
    ASSERT_EQ(prepared.page_count(), 2u);
    EXPECT_NE(find_text(prepared.pages[0], "column0xxx"), nullptr);
    EXPECT_EQ(find_text(prepared.pages[0], "column7xxx"), nullptr);
    EXPECT_NE(find_text(prepared.pages[1], "column7xxx"), nullptr);
    EXPECT_NE(find_text(prepared.pages[1], "2"), nullptr); // the row header again
}

TEST_F(Preparation, PreparedPagesKeepTheirPaper)
{
    // Each prepared page records the setup and the width it was laid out with.
    page->set_orientation(Orientation::landscape);
    add_band(*page, { BandKind::master_data, "Data", 20 });
    PreparedReport prepared = prepare();
    EXPECT_EQ(prepared.pages[0].setup.orientation, Orientation::landscape);
    EXPECT_DOUBLE_EQ(prepared.pages[0].width, page->page_width());
}

TEST_F(Preparation, HookErrorsStopThePreparation)
{
    Band& data = add_band(*page, { BandKind::master_data, "Data", 20, 3 });
    add_memo(data, "[cell]", 0, 0, 100, 20);
    // An exception thrown by the hook is not caught during preparation; it leaves prepare
    // unchanged.
    report.set_get_value_hook(
        [](const ValueRequest&, Value&) { throw std::runtime_error("no such record"); });
    EXPECT_THROW(prepare(), std::runtime_error);
}

} // namespace
} // namespace tavlo::report
