/*
 * Tests TdetailedForm, a window that lists one record's captions beside their values in pairs of
 * cells, laid out by BuildLayout from the pairs added with AddItem. The tests check fonts and
 * published defaults in each language, and cell geometry worked out from margins and measured
 * text. They also check clamping to the screen, with wrapping and scrolling, and how
 * make_detailed_form and show_detailed read a record from a TTavloAdapter grid. Modal windows are
 * played by a driver set on the Application singleton, whose log is checked after each show.
 * DetailTest resets the driver, log, exception handler and language around every test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/language.h"
#include "gerlo/control/tavlo_impl.h"
#include "gerlo/dialogs/detailed_view.h"
#include "gerlo/dialogs/t_detailed_form.h"
#include "platform/base/class_info.h"
#include "platform/base/class_registry.h"
#include "platform/com/bstr.h"
#include "platform/com/object.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/ui/application.h"
#include "platform/ui/key.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "tests/support/grid_form.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// No modal driver, an empty modal log and Korean before and after each test.
class DetailTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Modal windows are played through the headless Application, so a test stops at once
        // without it.
        ASSERT_TRUE(ui::Application::instance().headless());
        reset();
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        ui::Application& app = ui::Application::instance();
        app.clear_modal_driver();
        app.clear_modal_log();
        app.set_on_exception(nullptr);
        set_english_flag(false);
    }

    // Measures with the same function the layout uses, so expectations follow the fonts rather
    // than fixed pixel counts.
    static ui::Size extent(const ui::Font& font, const std::string& text)
    {
        return measure_detail_text(font, text);
    }

    template <class T> static T& cell(TdetailedForm& form, const std::string& name)
    {
        // A missing child throws, which fails the test with its name instead of dereferencing
        // null.
        T* found = form.find_as<T>(name);
        if (!found)
            throw std::runtime_error("no " + name);
        return *found;
    }
};

// Each check names the control, so a failure says which cell was wrong.
void expect_bounds(const ui::Control& control, int left, int top, int width, int height)
{
    EXPECT_EQ(control.left(), left) << control.name();
    EXPECT_EQ(control.top(), top) << control.name();
    EXPECT_EQ(control.width(), width) << control.name();
    EXPECT_EQ(control.height(), height) << control.name();
}

TEST_F(DetailTest, FormCreateInKorean)
{
    ui::Form owner;
    TdetailedForm form(&owner);
    EXPECT_EQ(form.caption(), "상세보기");
    EXPECT_EQ(form.owner(), &owner);
    EXPECT_EQ(form.border_style(), ui::BorderStyle::tool_window);
    EXPECT_EQ(form.position(), ui::FormPosition::desktop_center);
    EXPECT_EQ(form.color(), ui::clWhite);
    EXPECT_EQ(form.font().name(), "굴림");
    EXPECT_EQ(form.font().charset(), ui::HANGEUL_CHARSET_ID);
    EXPECT_EQ(form.font().height(), -12);
    // The header and content fonts share the form's Korean face and size, in the grey rgb 68, 68,
    // 68.
    for (const ui::Font* font : { &form.header_font(), &form.content_font() }) {
        EXPECT_EQ(font->name(), "굴림");
        EXPECT_EQ(font->size(), 9);
        EXPECT_EQ(font->charset(), ui::HANGEUL_CHARSET_ID);
        EXPECT_EQ(font->color(), ui::rgb_colour(68, 68, 68));
    }
    EXPECT_EQ(form.item_count(), 0);
}

TEST_F(DetailTest, FormCreateInEnglish)
{
    set_english_flag(true);
    TdetailedForm form(nullptr);
    EXPECT_EQ(form.caption(), "Details");
    for (const ui::Font* font :
        std::initializer_list<const ui::Font*> { &form.font(), &form.header_font(), &form.content_font() }) {
        EXPECT_EQ(font->name(), "Verdana");
        EXPECT_EQ(font->size(), 8);
        EXPECT_EQ(font->charset(), ui::DEFAULT_CHARSET_ID);
    }
    EXPECT_EQ(form.header_font().color(), ui::rgb_colour(68, 68, 68));
}

TEST_F(DetailTest, PublishedPropertiesAndTheirDefaults)
{
    TdetailedForm form(nullptr);
    // Properties are looked up by name through the class registry.
    const base::ClassInfo* info = base::ClassRegistry::instance().find_for(form);
    ASSERT_NE(info, nullptr);
    const struct {
        const char* name;
        std::int64_t value;
    } defaults[] = { { "LeftMargin", 16 }, { "RightMargin", 17 }, { "TopMargin", 17 }, { "BottomMargin", 15 },
        { "LabelLeftMargin", 20 }, { "LabelRightMargin", 33 }, { "LabelTopMargin", 5 },
        { "LabelBottomMargin", 4 }, { "FrameColor", 0xFFFFFF },
        { "HeaderColor", ui::rgb_colour(242, 237, 232) }, { "ContentColor", 0xFFFFFF },
        { "LineColor", ui::rgb_colour(211, 211, 211) }, { "CellHeight", 21 } };
    for (const auto& expected : defaults) {
        const base::PropertyInfo* property = info->find_property(expected.name);
        ASSERT_NE(property, nullptr) << expected.name;
        // Defaults are read as integers; colours compare as their packed values.
        EXPECT_EQ(property->value(form).to_integer(), expected.value) << expected.name;
    }

    // FrameColor is the form's own colour, both ways.
    info->find_property("FrameColor")->assign(form, base::PropertyValue(std::int64_t { 0x123456 }));
    EXPECT_EQ(form.color(), 0x123456u);
    form.set_color(ui::clSilver);
    EXPECT_EQ(form.frame_color(), ui::clSilver);
    // The lower-case name is found too, so property lookup ignores case.
    info->find_property("cellheight")->assign(form, base::PropertyValue(30));
    EXPECT_EQ(form.cell_height(), 30);
}

TEST_F(DetailTest, FontsAreCopiedNotShared)
{
    TdetailedForm form(nullptr);
    ui::Font given("Verdana", 11, ui::fsBold, ui::clRed);
    // The form keeps its own copy: renaming the given font afterwards leaves the form's font as
    // Verdana, and the header font is untouched.
    form.set_content_font(given);
    given.set_name("굴림체");
    EXPECT_EQ(form.content_font().name(), "Verdana");
    EXPECT_EQ(form.content_font().size(), 11);
    EXPECT_TRUE(form.content_font().bold());
    EXPECT_EQ(form.content_font().color(), ui::clRed);
    EXPECT_EQ(form.header_font().name(), "굴림");
}

TEST_F(DetailTest, NoPairsGiveAnEmptyFrame)
{
    TdetailedForm form(nullptr);
    // With no pairs, each column is just its label margins: 20 + 33 = 53.
    EXPECT_EQ(form.HeaderWidth(), 53);
    EXPECT_EQ(form.ContentWidth(), 53);
    form.BuildLayout();
    // 139 = 16 left margin + 53 + 53 + 17 right margin, and 32 = 17 top + 15 bottom; there are no
    // rows and no children.
    EXPECT_EQ(form.client_width(), 139);
    EXPECT_EQ(form.client_height(), 32);
    EXPECT_TRUE(form.children().empty());
}

TEST_F(DetailTest, RowsOverlapByOnePixel)
{
    TdetailedForm form(nullptr);
    form.AddItem("계좌번호", "110-234-567890");
    form.AddItem("고객명", "김민수");
    form.AddItem("잔액", "1,234,567");
    form.BuildLayout();
    const int hw = form.HeaderWidth();
    const int cw = form.ContentWidth();
    // Each column is its widest measured text plus 53 of label margins.
    EXPECT_EQ(hw, 53 + extent(form.header_font(), "계좌번호").width);
    EXPECT_EQ(cw, 53 + extent(form.content_font(), "110-234-567890").width);
    EXPECT_EQ(form.client_width(), 16 + hw + cw + 17);
    // Height counts every row at its full 21, so 3 × 21 + 32 = 95, even though rows start only 20
    // apart.
    EXPECT_EQ(form.client_height(), 95);

    // 17, 37 and 57: the top margin, then one row every 21 − 1 pixels, so neighbouring rows share
    // a border line.
    const int tops[] = { 17, 37, 57 };
    for (int i = 0; i < 3; ++i) {
        const std::string row = std::to_string(i);
        const int y = tops[i];
        const ui::Shape& header_cell = cell<ui::Shape>(form, "HeaderCell" + row);
        expect_bounds(header_cell, 16, y, hw, 21);
        EXPECT_EQ(header_cell.brush().color, form.header_color());
        EXPECT_EQ(header_cell.pen().color, form.line_color());
        const ui::Label& header = cell<ui::Label>(form, "HeaderLabel" + row);
        const ui::Size header_size = extent(form.header_font(), form.headers()[i]);
        // Labels sit 20 in and 5 down inside their cell, sized to their own text.
        expect_bounds(header, 36, y + 5, header_size.width, header_size.height);
        EXPECT_EQ(header.color(), form.header_color());
        EXPECT_EQ(header.caption(), form.headers()[i]);
        const ui::Shape& content_cell = cell<ui::Shape>(form, "ContentCell" + row);
        // The content cell starts one pixel left of the header cell's end, so the two share a
        // border.
        expect_bounds(content_cell, 16 + hw - 1, y, cw, 21);
        EXPECT_EQ(content_cell.brush().color, form.content_color());
        const ui::Label& content = cell<ui::Label>(form, "ContentLabel" + row);
        const ui::Size content_size = extent(form.content_font(), form.contents()[i]);
        expect_bounds(content, 36 + hw - 1, y + 5, content_size.width, content_size.height);
        EXPECT_EQ(content.caption(), form.contents()[i]);
        // The label's font is compared by look, not by identity.
        EXPECT_TRUE(content.font().same_look(form.content_font()));
    }

    // Created row after row: header cell, header text, content cell, content text.
    const auto& children = form.children();
    ASSERT_EQ(children.size(), 12u);
    // Children come four per row, in creation order.
    for (std::size_t i = 0; i < children.size(); i += 4) {
        EXPECT_NE(dynamic_cast<ui::Shape*>(children[i].get()), nullptr);
        EXPECT_NE(dynamic_cast<ui::Label*>(children[i + 1].get()), nullptr);
        EXPECT_EQ(children[i + 2]->name().rfind("ContentCell", 0), 0u);
        EXPECT_EQ(children[i + 3]->name().rfind("ContentLabel", 0), 0u);
    }

    // Laying out again replaces the cells rather than piling them up.
    form.BuildLayout();
    // A second BuildLayout removes the previous cells, leaving 12.
    EXPECT_EQ(form.children().size(), 12u);
}

TEST_F(DetailTest, WidestCaptionDecidesEveryHeaderCell)
{
    TdetailedForm form(nullptr);
    form.AddItem("번호", "1");
    form.AddItem("가장 긴 항목의 이름", "2");
    form.AddItem("A", "3");
    form.BuildLayout();
    const int widest = extent(form.header_font(), "가장 긴 항목의 이름").width;
    ASSERT_GT(widest, extent(form.header_font(), "번호").width);
    // The widest caption sets one header width for every row, and so sets the left edge of every
    // content cell.
    EXPECT_EQ(form.HeaderWidth(), 53 + widest);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell<ui::Shape>(form, "HeaderCell" + std::to_string(i)).width(), 53 + widest);
        EXPECT_EQ(cell<ui::Shape>(form, "ContentCell" + std::to_string(i)).left(), 16 + 53 + widest - 1);
    }
}

TEST_F(DetailTest, EmptyTextStillMakesARow)
{
    TdetailedForm form(nullptr);
    form.AddItem("비고", "");
    form.BuildLayout();
    // An empty value still costs a row of 21 and a content column of bare margins; its label has
    // width 0.
    EXPECT_EQ(form.ContentWidth(), 53);
    EXPECT_EQ(form.client_height(), 21 + 32);
    EXPECT_EQ(cell<ui::Shape>(form, "ContentCell0").height(), 21);
    const ui::Label& content = cell<ui::Label>(form, "ContentLabel0");
    EXPECT_EQ(content.caption(), "");
    EXPECT_EQ(content.width(), 0);
}

TEST_F(DetailTest, NeverLargerThanTheScreen)
{
    TdetailedForm form(nullptr);
    // 8000 characters and 201 rows overflow in both directions; the window is clamped to the
    // screen size in each.
    form.AddItem("메모", std::string(8000, 'W'));
    for (int i = 0; i < 200; ++i)
        form.AddItem("행", "x");
    form.BuildLayout();
    const ui::Size screen = ui::Application::instance().screen_size();
    EXPECT_EQ(form.client_width(), screen.width);
    EXPECT_EQ(form.client_height(), screen.height);
}

std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Wider than the screen: the window keeps the screen's width, and the value
// wraps within its cell, which grows by the lines it needs.
TEST_F(DetailTest, AValueWiderThanTheScreenWrapsWithinItsCell)
{
    TdetailedForm form(nullptr);
    // 400 repeats of a spaced phrase followed by 3000 X with no break, so the wrap must handle
    // both words and an unbreakable run.
    const std::string value = repeated("계좌 메모 ", 400) + repeated("X", 3000);
    form.AddItem("메모", value);
    form.AddItem("고객명", "김민수");
    form.BuildLayout();
    const ui::Size screen = ui::Application::instance().screen_size();
    ASSERT_EQ(form.client_width(), screen.width);

    const ui::Shape& header_cell = cell<ui::Shape>(form, "HeaderCell0");
    const ui::Shape& content_cell = cell<ui::Shape>(form, "ContentCell0");
    const ui::Label& text = cell<ui::Label>(form, "ContentLabel0");
    EXPECT_EQ(header_cell.width(), form.HeaderWidth());
    // The content cell ends at the screen width, less the 17 right margin and one pixel more.
    EXPECT_EQ(content_cell.left() + content_cell.width(), screen.width - 17 - 1);
    EXPECT_TRUE(text.word_wrap());
    // The wrapped label is the cell width less its 53 of margins, and its height is measured at
    // that width.
    EXPECT_EQ(text.width(), content_cell.width() - 53);
    const int line = extent(form.content_font(), value).height;
    EXPECT_EQ(text.height(), measure_detail_text(form.content_font(), value, text.width()).height);
    EXPECT_GT(text.height(), 10 * line);
    // The whole text lies inside its cell, and the row grew by the added lines.
    EXPECT_EQ(content_cell.height(), 21 + text.height() - line);
    EXPECT_EQ(header_cell.height(), content_cell.height());
    EXPECT_LE(text.top() + text.height(), content_cell.top() + content_cell.height());

    // The next row starts where this one ends, one shared border line.
    expect_bounds(cell<ui::Shape>(form, "ContentCell1"), content_cell.left(),
        content_cell.top() + content_cell.height() - 1, content_cell.width(), 21);
    // A short value in the next row does not wrap.
    EXPECT_FALSE(cell<ui::Label>(form, "ContentLabel1").word_wrap());
    // The height is the tall row plus one normal row plus the 32 of margins.
    EXPECT_EQ(form.client_height(), content_cell.height() + 21 + 32);
}

// Taller than the screen: the window keeps the screen's height and the keys
// and the wheel scroll the table to its last row and back.
TEST_F(DetailTest, ATableTallerThanTheScreenScrolls)
{
    TdetailedForm form(nullptr);
    for (int i = 0; i < 100; ++i)
        form.AddItem("행 " + std::to_string(i), std::to_string(i));
    form.BuildLayout();
    const int height = form.client_height();
    ASSERT_EQ(height, ui::Application::instance().screen_size().height);
    const ui::Shape& last = cell<ui::Shape>(form, "ContentCell99");
    const int last_top = last.top();
    // The last row lies below the window, so reaching it needs scrolling.
    ASSERT_GT(last_top, height);

    ui::Application& app = ui::Application::instance();
    // The checks run inside the driver while the window is modal; show_modal returns only after
    // close.
    app.set_modal_driver([&](ui::Form& window) {
        window.dispatch_key_down(ui::vk::end, 0);
        // End scrolls by the whole table height, 100 × 21 + 32, less the window height; each cell
        // moves up by that offset.
        EXPECT_EQ(form.scroll_offset(), 100 * 21 + 32 - height);
        EXPECT_LE(last.top() + last.height(), height);
        EXPECT_EQ(last.top(), last_top - form.scroll_offset());
        window.dispatch_key_down(ui::vk::home, 0);
        EXPECT_EQ(form.scroll_offset(), 0);
        EXPECT_EQ(cell<ui::Shape>(form, "HeaderCell0").top(), 17);
        // A wheel step of −120 scrolls down three rows, to 63; Up then goes back one row, to 42.
        window.dispatch_mouse_wheel(ui::Point { 50, 50 }, -120, 0);
        EXPECT_EQ(form.scroll_offset(), 3 * 21);
        window.dispatch_key_down(ui::vk::up, 0);
        EXPECT_EQ(form.scroll_offset(), 2 * 21);
        // +360 would scroll nine rows up from 42, but the offset stops at 0.
        window.dispatch_mouse_wheel(ui::Point { 50, 50 }, 360, 0);
        EXPECT_EQ(form.scroll_offset(), 0) << "never above the first row";
        window.close();
    });
    form.show_modal();
}

// A grid of a form, set up by the adapter as the control does it.
class DetailFromGridTest : public DetailTest, protected test::GridForm {
protected:
    void SetUp() override
    {
        // Base SetUp runs first, so language and modal state are reset before the grid is made.
        DetailTest::SetUp();
        make(600, 300);
        adapter = std::make_unique<TTavloAdapter>();
        adapter->AttachGrid(grid);
        adapter->SetupView();
    }
    void TearDown() override
    {
        // The adapter goes before the form whose grid it was attached to.
        adapter.reset();
        form.reset();
        DetailTest::TearDown();
    }

    int column(const std::string& type, const std::string& caption)
    {
        TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = caption;
        // Returns the new column's index, which is used to hide or move the column.
        return adapter->AddColumnHeader(header);
    }

    // Account, customer, balance, opening date, a hidden password column,
    // and the memo moved to the front.
    void load_accounts()
    {
        column("Text", "계좌번호");
        column("Text", "고객명");
        column("Currency", "잔액");
        column("Date", "개설일");
        const int password = column("Text", "비밀번호");
        const int memo = column("Text", "비고 & 메모");
        // The hidden column is left out of the window, and col_index 0 puts the memo first in
        // visible order.
        adapter->view()->column(password).set_visible(false);
        adapter->view()->column(memo).set_col_index(0);
        // Records and fields are split by \x02 and \x01. The literal is broken wherever a digit
        // follows an escape, since the digit would otherwise join the hex escape. The second
        // record has only three fields.
        adapter->AddRecords("110-234-567890\x01김민수\x01"
                            "1234567.5\x01"
                            "2024-01-15\x01"
                            "1234\x01우대 고객\x02"
                            "220-111-000001\x01Lee Jiwoo\x01-2500");
    }

    std::unique_ptr<TTavloAdapter> adapter;
};

TEST_F(DetailFromGridTest, VisibleColumnsInVisibleOrderWithTheGridsTexts)
{
    load_accounts();
    // make_detailed_form builds the window for record 0, owned by the given form, without showing
    // it.
    const std::unique_ptr<TdetailedForm> first = make_detailed_form(*adapter, 0, form.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->owner(), form.get());
    const std::vector<std::string> captions { "비고 & 메모", "계좌번호", "고객명", "잔액", "개설일" };
    EXPECT_EQ(first->headers(), captions);
    // The currency and date texts come from GetText, the grid's display text, rather than from the
    // raw fields.
    const std::vector<std::string> texts { "우대 고객", "110-234-567890", "김민수", adapter->GetText(0, 2),
        adapter->GetText(0, 3) };
    EXPECT_EQ(first->contents(), texts);
    EXPECT_NE(texts[3], "1234567.5"); // the currency editor's display format

    // The second record has no memo and no date: empty texts, still rows.
    const std::unique_ptr<TdetailedForm> second = make_detailed_form(*adapter, 1, form.get());
    EXPECT_EQ(second->contents()[0], "");
    EXPECT_EQ(second->contents()[4], "");
    // Five visible columns give five rows: 5 × 21 + 32 = 137.
    EXPECT_EQ(second->client_height(), 5 * 21 + 32);
}

TEST_F(DetailFromGridTest, NoValueIsAnEmptyTextAlsoInACheckColumn)
{
    const int active = column("Check", "활성");
    column("Text", "비고");
    // The first record is empty in both fields; the second has a check value of 1 and the text x.
    adapter->AddRecords("\x01\x02"
                        "1\x01x");
    const std::unique_ptr<TdetailedForm> empty = make_detailed_form(*adapter, 0, form.get());
    // A check column with no value gives an empty text, not False.
    EXPECT_EQ(empty->contents(), (std::vector<std::string> { "", "" }));
    const std::unique_ptr<TdetailedForm> set = make_detailed_form(*adapter, 1, form.get());
    EXPECT_EQ(set->contents(), (std::vector<std::string> { adapter->GetText(1, active), "x" }));
    // A set check shows as the grid's text, True.
    EXPECT_EQ(set->contents()[0], "True");
}

TEST_F(DetailFromGridTest, ShownModallyAndLooksRight)
{
    load_accounts();
    std::vector<std::uint8_t> screenshot;
    ui::Application& app = ui::Application::instance();
    app.set_modal_driver([&](ui::Form& window) {
        EXPECT_NE(dynamic_cast<TdetailedForm*>(&window), nullptr);
        // The screenshot is taken while the window is modal, which is then closed so that
        // show_detailed returns.
        screenshot = app.screenshot(window);
        window.close();
    });
    show_detailed(*adapter, 0, form.get());
    ASSERT_EQ(app.modal_log().size(), 1u);
    EXPECT_EQ(app.modal_log()[0].kind, "form");
    EXPECT_EQ(app.modal_log()[0].caption, "상세보기");
    // driven marks the entry as played by the driver.
    EXPECT_TRUE(app.modal_log()[0].driven);
    ASSERT_FALSE(screenshot.empty());
    // Compared against a stored image in the source tree.
    EXPECT_TRUE(test::matches_golden_png(
        screenshot, test::source_dir() / "tests" / "gerlo" / "dialogs" / "golden" / "detailed_form.png"));
}

TEST_F(DetailFromGridTest, EscapeClosesTheWindow)
{
    load_accounts();
    ui::Application& app = ui::Application::instance();
    bool closed = false;
    app.set_modal_driver([&](ui::Form& window) {
        window.dispatch_key_down(ui::vk::escape, 0);
        // Escape must set a modal result by itself; close is called only when it did not, so the
        // test still finishes.
        closed = window.modal_result() != ui::mrNone;
        if (!closed)
            window.close();
    });
    show_detailed(*adapter, 0, form.get());
    EXPECT_TRUE(closed);
    ASSERT_EQ(app.modal_log().size(), 1u);
    // The logged result is mrCancel.
    EXPECT_EQ(app.modal_log()[0].result, ui::mrCancel);
}

TEST_F(DetailFromGridTest, RejectedRecordIndexShowsNoWindow)
{
    load_accounts();
    ui::Application& app = ui::Application::instance();
    // Both one past the last record and −1 are refused with a GridError before any window is made.
    for (int record : { adapter->record_count(), -1 }) {
        try {
            show_detailed(*adapter, record, form.get());
            ADD_FAILURE() << "record " << record << " was accepted";
        } catch (const grid::GridError& error) {
            EXPECT_STREQ(error.what(), "RecordIndex out of range");
        }
    }
    // Nothing reached the modal log.
    EXPECT_TRUE(app.modal_log().empty());
}

TEST_F(DetailFromGridTest, RejectedRecordIndexFailsEvenWithoutVisibleColumns)
{
    load_accounts();
    // Even with every column hidden, the index check still holds: the bad index throws and nothing
    // is shown.
    for (grid::BandedColumn* column : adapter->view()->visible_columns())
        column->set_visible(false);
    ASSERT_TRUE(adapter->view()->visible_columns().empty());
    EXPECT_THROW(show_detailed(*adapter, adapter->record_count(), form.get()), grid::GridError);
    EXPECT_TRUE(ui::Application::instance().modal_log().empty());
}

struct Released {
    // The same releasing deleter as in the control tests.
    void operator()(TavloImpl* object) const { object->Release(); }
};

// The control's double click: the window first, and only with DetailedView
// on; a record the grid rejects fails before anything is shown.
TEST_F(DetailTest, DoubleClickOpensTheWindowOnlyWhenDetailedViewIsOn)
{
    std::unique_ptr<TavloImpl, Released> tavlo(com::make_object<TavloImpl>());
    const auto text = [](const char* value) { return com::Bstr::from_utf8(value); };
    const com::Bstr type = text("Text"), caption = text("이름"), left = text("left"), top = text("top");
    LONG item = -1;
    // One Text column; item must come back as 0.
    ASSERT_EQ(tavlo->AddColumnHeader(type.get(), caption.get(), left.get(), top.get(), left.get(), top.get(),
                  VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE,
                  VARIANT_FALSE, 0, -1, -1, 1, 0, VARIANT_TRUE, &item),
        S_OK);
    ASSERT_EQ(item, 0);

    ui::Application& app = ui::Application::instance();
    ui::Form* opened_by = nullptr;
    // The driver records the owner of the opened window, then closes it.
    app.set_modal_driver([&](ui::Form& window) {
        opened_by = window.owner();
        window.close();
    });
    // With no records, the grid rejects record 0, and the exception reaches the caller before any
    // window appears.
    EXPECT_THROW(tavlo->raise_dbl_click(0, 0), grid::GridError); // no record yet
    EXPECT_TRUE(app.modal_log().empty());

    LONG record = -1;
    // AppendValues adds an empty record and hands back its index.
    ASSERT_EQ(tavlo->AppendValues(&record), S_OK);
    tavlo->raise_dbl_click(record, 0);
    ASSERT_EQ(app.modal_log().size(), 1u);
    EXPECT_EQ(app.modal_log()[0].caption, "상세보기");
    // The window is owned by the control's own form.
    EXPECT_EQ(opened_by, tavlo->native_form());

    // With DetailedView off, a double click opens nothing, so the log stays at one entry.
    ASSERT_EQ(tavlo->put_DetailedView(VARIANT_FALSE), S_OK);
    tavlo->raise_dbl_click(record, 0);
    EXPECT_EQ(app.modal_log().size(), 1u);
}

} // namespace
