// The report designer driven headless as a person would: mouse and keys on
// the design surface, the inspector, the toolbar and the dialogs it opens.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/report/band.h"
#include "platform/report/designer_form.h"
#include "platform/report/designer_inspector.h"
#include "platform/report/designer_question.h"
#include "platform/report/designer_surface.h"
#include "platform/report/designer_text_dialog.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"
#include "platform/report/shape.h"
#include "platform/report/template_reader.h"
#include "platform/report/template_writer.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box_form.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/status_bar.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

namespace tavlo::report {
namespace {

using IS = ui::InputSimulator;

// A small page: a page header with a title, a master data band with a memo
// and a shape, a summary.
std::unique_ptr<Report> sample_report()
{
    // Bounds are in report units: the header spans 0..40 with Title at (0, 8). MasterData1 starts
    // at 60 and is 32 high, holding NameMemo at (16, 4), 160 x 20, and Box at (200, 4), 60 x 20.
    // Summary1 starts at 120. The tests' expected positions are worked from these bounds.
    auto report = std::make_unique<Report>();
    ReportPage& page = report->add_page();
    page.set_paper_size(256);
    page.set_paper_width_mm(150);
    page.set_paper_height_mm(110);
    page.set_margins_mm(8, 8, 8, 8);
    auto& header = page.add(std::make_unique<Band>(BandKind::page_header));
    header.set_name("PageHeader1");
    header.set_height(40);
    auto& title = header.add(std::make_unique<Memo>());
    title.set_name("Title");
    title.set_text("Customer list");
    title.font().size = 14;
    title.set_bounds(0, 8, 240, 24);
    auto& data = page.add(std::make_unique<Band>(BandKind::master_data));
    data.set_name("MasterData1");
    data.set_top(60);
    data.set_height(32);
    auto& name = data.add(std::make_unique<Memo>());
    name.set_name("NameMemo");
    name.set_text("[Name]");
    name.frame().sides = 15;
    name.set_bounds(16, 4, 160, 20);
    auto& shape = data.add(std::make_unique<Shape>());
    shape.set_name("Box");
    shape.set_bounds(200, 4, 60, 20);
    auto& summary = page.add(std::make_unique<Band>(BandKind::report_summary));
    summary.set_name("Summary1");
    summary.set_top(120);
    summary.set_height(24);
    return report;
}

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& app = ui::Application::instance();
        app.clear_modal_log();
        // Exceptions the application catches are collected in errors, which tests count to see
        // refused edits.
        app.set_on_exception([this](const std::exception& e) { errors.push_back(e.what()); });
        // A fresh report per test, so edits do not carry over between tests.
        report = sample_report();
    }
    void TearDown() override
    {
        auto& app = ui::Application::instance();
        // Drops the driver, whose lambda refers to this fixture and to run's arguments, before
        // they go away.
        app.clear_modal_driver();
        app.set_on_exception(nullptr);
    }

    // Runs the designer; `act` works on it, then the driver closes it
    // answering `answer` to the question about unsaved changes.
    ui::ModalResult run(std::function<void(DesignerForm&)> act, ui::ModalResult answer = ui::mrNo,
        std::filesystem::path file = {})
    {
        // Called for each modal form, told apart by dynamic type. The unsaved-changes question
        // gets answer; message boxes are recorded in shown and closed with OK; the text dialog
        // gets new_text. Any other form is taken as the designer, which runs act and then clicks
        // Close.
        ui::Application::instance().set_modal_driver([&, act](ui::Form& f) {
            if (auto* question = dynamic_cast<DesignerQuestion*>(&f)) {
                IS::click(*question->button(answer));
                return;
            }
            if (auto* box = dynamic_cast<ui::MessageBoxForm*>(&f)) {
                shown.push_back(box->text());
                IS::click(*box->button(ui::mrOk));
                return;
            }
            if (auto* text = dynamic_cast<DesignerTextDialog*>(&f)) {
                text->edit().set_text(new_text);
                IS::click(*text->find_as<ui::Button>("OK"));
                return;
            }
            // A dynamic_cast to a reference throws std::bad_cast for any other form.
            auto& designer = dynamic_cast<DesignerForm&>(f);
            act(designer);
            IS::click(*designer.tool("Close"));
        });
        // Returns the designer's modal result, which the save tests check against mrOk and
        // mrCancel.
        return show_designer(*report, nullptr, file);
    }

    // The surface point of a page point inside an object.
    static ui::Point point_in(
        DesignerSurface& surface, const ReportObject& object, double dx = 5, double dy = 5)
    {
        // dx and dy are in layout units, so the default 5, 5 lands just inside the object's
        // top-left corner.
        const DesignerBox box = surface.layout().object_box(object);
        return surface.to_surface(box.x + dx, box.y + dy);
    }

    static void drag(DesignerSurface& surface, ui::Point from, ui::Point to, ui::ShiftState shift = 0)
    {
        // One move to the midpoint and one to the target, both with ssLeft held, come before the
        // release, so the surface sees a drag rather than a click.
        IS::mouse_down(surface, from, ui::MouseButton::left, shift);
        IS::mouse_move(surface, { (from.x + to.x) / 2, (from.y + to.y) / 2 }, ui::ssLeft);
        IS::mouse_move(surface, to, ui::ssLeft);
        IS::mouse_up(surface, to);
    }

    // Looks the memo up by name on each call, so it finds the object present after an undo; a name
    // that is not a Memo throws std::bad_cast.
    Memo& memo(const char* name) { return dynamic_cast<Memo&>(*report->find(name)); }

    std::unique_ptr<Report> report;
    std::vector<std::string> errors;
    std::string new_text;
    std::vector<std::string> shown;
};

TEST_F(DesignerTest, ClickSelectsAndDragMovesOnTheGrid)
{
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        const ui::Point at = point_in(s, memo("NameMemo"));
        IS::click_at(s, at);
        ASSERT_EQ(s.selection().size(), 1u);
        EXPECT_EQ(d.inspector().component(), &memo("NameMemo"));
        // 23 and 9 pixels land on the 4-unit grid: 16+23 -> 40, 4+9 -> 12.
        drag(s, at, { at.x + 23, at.y + 9 });
        // The status bar shows the new position in millimetres to one decimal: 40 units as 10.6
        // and 12 as 3.2.
        EXPECT_EQ(d.status_bar().panel_text(0), "Left 10.6  Top 3.2 mm");
        EXPECT_TRUE(d.modified());
    });
    EXPECT_DOUBLE_EQ(memo("NameMemo").left(), 40);
    EXPECT_DOUBLE_EQ(memo("NameMemo").top(), 12);
    const auto& log = ui::Application::instance().modal_log();
    // There are two modal entries: the unsaved-changes question answered No, logged as
    // message_box, and after it the designer.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "message_box");
    EXPECT_EQ(log[0].result, ui::mrNo);
    EXPECT_EQ(log[1].kind, "designer");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesignerTest, ShiftClickAddsAndAllSelectedMoveTogether)
{
    auto& box = dynamic_cast<Shape&>(*report->find("Box"));
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::click_at(s, point_in(s, memo("NameMemo")));
        IS::click_at(s, point_in(s, box), ui::MouseButton::left, ui::ssShift);
        ASSERT_EQ(s.selection().size(), 2u);
        const ui::Point at = point_in(s, box);
        // Moving 8 pixels right moves both by 8 (16 -> 24, 200 -> 208). The down arrow then moves
        // both one grid step of 4 (4 -> 8).
        drag(s, at, { at.x + 8, at.y });
        IS::press_key(s, ui::vk::down);
    });
    EXPECT_DOUBLE_EQ(memo("NameMemo").left(), 24);
    EXPECT_DOUBLE_EQ(box.left(), 208);
    EXPECT_DOUBLE_EQ(memo("NameMemo").top(), 8);
    EXPECT_DOUBLE_EQ(box.top(), 8);
}

struct ResizeCase {
    const char* name;
    int handle;
    int dx, dy;
    double left, top, width, height;
};

class DesignerResizeTest : public DesignerTest, public ::testing::WithParamInterface<ResizeCase> { };

TEST_P(DesignerResizeTest, HandleResizes)
{
    const ResizeCase c = GetParam();
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::click_at(s, point_in(s, memo("NameMemo")));
        // handles() lists the grab boxes of the memo's box. From the expected results, 0 moves
        // left and top, 3 moves only the right edge, 4 moves right and bottom, and 5 moves only
        // the bottom.
        const DesignerBox handle = DesignerLayout::handles(s.layout().object_box(memo("NameMemo")))[c.handle];
        const ui::Point from = s.to_surface(handle.x + 3, handle.y + 3);
        // Pixel moves snap to the 4-unit grid. BottomRight's 21 and 7 give +20 and +8. TopLeft's
        // -8 and +4 move left to 8 and top to 8 and shrink the height to 16. Dragging the bottom
        // 60 above the top leaves the height at 0 with top 4.
        drag(s, from, { from.x + c.dx, from.y + c.dy });
    });
    const Memo& m = memo("NameMemo");
    EXPECT_DOUBLE_EQ(m.left(), c.left);
    EXPECT_DOUBLE_EQ(m.top(), c.top);
    EXPECT_DOUBLE_EQ(m.width(), c.width);
    EXPECT_DOUBLE_EQ(m.height(), c.height);
}

// The memo starts at (16, 4), 160 x 20.
INSTANTIATE_TEST_SUITE_P(Handles, DesignerResizeTest,
    ::testing::Values(ResizeCase { "BottomRight", 4, 21, 7, 16, 4, 160 + 20, 28 },
        ResizeCase { "TopLeft", 0, -8, 4, 8, 8, 168, 16 }, ResizeCase { "Right", 3, 40, 30, 16, 4, 200, 20 },
        ResizeCase { "BottomPastTop", 5, 0, -60, 16, 4, 160, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignerTest, KeysNudgeResizeDeleteAndUndo)
{
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::click_at(s, point_in(s, memo("NameMemo")));
        // With the grid on, an arrow moves 4 units (16 -> 20) and Shift+arrow resizes by 4 (20 ->
        // 24).
        IS::press_key(s, ui::vk::right);
        IS::press_key(s, ui::vk::down, ui::ssShift);
        EXPECT_DOUBLE_EQ(memo("NameMemo").left(), 20);
        EXPECT_DOUBLE_EQ(memo("NameMemo").height(), 24);
        // Turning snap off makes an arrow move 1 unit, 20 -> 19.
        IS::click(*d.find_as<ui::CheckBox>("SnapToGrid"));
        IS::press_key(s, ui::vk::left);
        EXPECT_DOUBLE_EQ(memo("NameMemo").left(), 19);
        IS::press_key(s, ui::vk::del);
        EXPECT_EQ(report->find("NameMemo"), nullptr);
        // Ctrl+Z brings back the deleted memo at its last position and leaves nothing selected.
        IS::press_key(s, 'Z', ui::ssCtrl);
        ASSERT_NE(report->find("NameMemo"), nullptr);
        EXPECT_DOUBLE_EQ(memo("NameMemo").left(), 19);
        EXPECT_TRUE(s.selection().empty());
    });
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesignerTest, DoubleClickEditsMemoText)
{
    // The dialog's one-line edit uses ¶ for line breaks, and the memo receives them as \n.
    new_text = "이름: [Name]¶end";
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::double_click_at(s, point_in(s, memo("NameMemo")));
    });
    EXPECT_EQ(memo("NameMemo").text(), "이름: [Name]\nend");
    // to_line joins both CRLF and LF lines with ¶; from_line with true puts CRLF between them.
    EXPECT_EQ(DesignerTextDialog::to_line("a\r\nb\nc"), "a¶b¶c");
    EXPECT_EQ(DesignerTextDialog::from_line("a¶b", true), "a\r\nb");
}

TEST_F(DesignerTest, ToolAddsIntoTheBandUnderTheCursorAndDeleteRemoves)
{
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        const DesignerSection* data = s.layout().section_of(*report->find("MasterData1"));
        ASSERT_NE(data, nullptr);
        IS::click(*d.tool("Memo"));
        // Offsets of 101 and 10 past the band body's corner put the new memo at (100, 8) inside
        // MasterData1.
        IS::click_at(s, s.to_surface(data->body.x + 101, data->body.y + 10));
        ASSERT_EQ(s.selection().size(), 1u);
        // The first memo added gets the name Memo1.
        EXPECT_EQ(s.selection().front()->name(), "Memo1");
        IS::click(*d.tool("Line"));
        const DesignerSection* summary = s.layout().section_of(*report->find("Summary1"));
        IS::click_at(s, s.to_surface(summary->body.x + 10, summary->body.y + 2));
        // The Delete tool removes the line just added in Summary1, so Line1 is gone afterwards.
        IS::click(*d.tool("Delete"));
    });
    const ReportComponent* added = report->find("Memo1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), report->find("MasterData1"));
    const auto& m = dynamic_cast<const Memo&>(*added);
    EXPECT_DOUBLE_EQ(m.left(), 100);
    EXPECT_DOUBLE_EQ(m.top(), 8);
    EXPECT_EQ(report->find("Line1"), nullptr);
}

TEST_F(DesignerTest, InspectorSetsPropertiesAndRefusesBadValues)
{
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::click_at(s, point_in(s, memo("NameMemo")));
        auto& inspector = d.inspector();
        // Selects the property's row in the inspector list, types the value into the edit and
        // applies it.
        auto set = [&](const char* property, const char* value) {
            const int row = inspector.row_of(property);
            ASSERT_GE(row, 0) << property;
            IS::click_item(inspector.list(), row);
            inspector.value_edit().set_text(value);
            IS::click(inspector.apply_button());
        };
        set("Width", "123.5");
        set("HAlign", "center");
        set("Text", "Hello");
        set("Name", "Customer");
        set("Width", "wide");
        set("Name", "9 bad");
        // 'wide' is not a width and '9 bad' is not a name: each is refused with one reported
        // exception, and Width and the name Customer stay as set.
        EXPECT_EQ(inspector.list().item_text(inspector.row_of("Width")), "Width = 123.5");
    });
    const auto& m = dynamic_cast<const Memo&>(*report->find("Customer"));
    EXPECT_DOUBLE_EQ(m.width(), 123.5);
    EXPECT_EQ(m.horizontal_alignment(), HorizontalAlignment::center);
    EXPECT_EQ(m.text(), "Hello");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(DesignerTest, SaveWritesTheTemplateThatReloadsTheSame)
{
    tavlo::test::TempDir dir;
    const auto file = dir.path() / "designed.xml";
    // Answering Yes at close saves to file, and the designer then returns mrOk.
    const auto result = run(
        [&](DesignerForm& d) {
            auto& s = d.surface();
            const ui::Point at = point_in(s, memo("Title"));
            // 40 pixels right moves Title from 0 to 40.
            drag(s, at, { at.x + 40, at.y });
        },
        ui::mrYes, file);
    EXPECT_EQ(result, ui::mrOk);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto reloaded = TemplateReader::read_file(file);
    // Writing the reloaded template gives the same text as writing the edited report.
    EXPECT_EQ(TemplateWriter::write(*reloaded), TemplateWriter::write(*report));
    EXPECT_DOUBLE_EQ(dynamic_cast<const Memo&>(*reloaded->find("Title")).left(), 40);
}

TEST_F(DesignerTest, FailedSaveShowsTheErrorAndKeepsTheChanges)
{
    tavlo::test::TempDir dir;
    // The parent folder does not exist, so saving to this path fails.
    const auto file = dir.path() / "missing-folder" / "designed.xml";
    bool still_modified = false;
    const auto result = run(
        [&](DesignerForm& d) {
            IS::click_at(d.surface(), point_in(d.surface(), memo("Title")));
            IS::press_key(d.surface(), ui::vk::right);
            // The failed save shows its error in a message box, recorded in shown, and leaves the
            // designer modified.
            IS::click(*d.tool("Save"));
            still_modified = d.modified();
        },
        ui::mrYes, file);
    EXPECT_TRUE(still_modified);
    // Answering Yes at close does not end in mrOk here; the result is mrCancel.
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_GE(shown.size(), 1u);
    // The arrow nudge (0 -> 4) stays in the report object though nothing was written.
    EXPECT_DOUBLE_EQ(memo("Title").left(), 4);
}

TEST_F(DesignerTest, UnchangedClosesWithoutAskingCancelStaysOpen)
{
    // With nothing changed, Close asks no question, so only the designer appears in the log.
    EXPECT_EQ(run([](DesignerForm&) {}), ui::mrCancel);
    ASSERT_EQ(ui::Application::instance().modal_log().size(), 1u);

    ui::Application::instance().clear_modal_log();
    // This driver answers Cancel to the question and checks that Close then leaves the designer
    // open, modified and without a modal result.
    ui::Application::instance().set_modal_driver([&](ui::Form& f) {
        if (auto* question = dynamic_cast<DesignerQuestion*>(&f)) {
            IS::click(*question->button(ui::mrCancel));
            return;
        }
        auto& d = dynamic_cast<DesignerForm&>(f);
        IS::click_at(d.surface(), point_in(d.surface(), memo("Title")));
        IS::press_key(d.surface(), ui::vk::right);
        IS::click(*d.tool("Close"));
        EXPECT_TRUE(d.visible());
        EXPECT_EQ(d.modal_result(), ui::mrNone);
        EXPECT_TRUE(d.modified());
    });
    show_designer(*report);
    const auto& log = ui::Application::instance().modal_log();
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0].text, "Save changes to the report template?");
    EXPECT_EQ(log[0].result, ui::mrCancel);
    // The edit stays in the report; no file was written.
    EXPECT_DOUBLE_EQ(memo("Title").left(), 4);
}

TEST_F(DesignerTest, ALandscapePageScrollsAcrossToItsFarEdge)
{
    ReportPage& page = report->page(0);
    // Paper size 9 is passed as it stands; with landscape and FarMemo at x 1000 the page is wider
    // than the surface.
    page.set_paper_size(9);
    page.set_orientation(Orientation::landscape);
    auto& far = dynamic_cast<Band&>(*report->find("MasterData1")).add(std::make_unique<Memo>());
    far.set_name("FarMemo");
    far.set_bounds(1000, 4, 60, 20);
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        ASSERT_TRUE(s.has_horizontal_bar());
        EXPECT_GT(point_in(s, far).x, s.width()) << "out of reach at first";
        // Shift+wheel scrolls sideways: a wheel of -240 moves scroll_x to 96 and leaves scroll_y
        // at 0.
        IS::wheel(s, -240, ui::ssShift);
        EXPECT_EQ(s.scroll_x(), 96);
        EXPECT_EQ(s.scroll_y(), 0);
        // Clicks on the bar's track right of the thumb page to the right
        // edge.
        const ui::Point track { s.width() - ui::ScrollBars::size - 4, s.height() - ui::ScrollBars::size / 2 };
        for (int click = 0; click < 5; ++click)
            IS::click_at(s, track);
        const ui::Point at = point_in(s, far);
        // After paging, FarMemo is on screen left of the vertical bar and can be clicked.
        EXPECT_LT(at.x, s.width() - ui::ScrollBars::size);
        IS::click_at(s, at);
        ASSERT_EQ(s.selection().size(), 1u);
        EXPECT_EQ(s.selection().front(), &far);
    });
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesignerTest, LooksLikeADesigner)
{
    std::vector<std::uint8_t> png;
    run([&](DesignerForm& d) {
        auto& s = d.surface();
        IS::click_at(s, point_in(s, memo("NameMemo")));
        // The screenshot is taken while the designer is open with NameMemo selected, then compared
        // with the stored golden image.
        png = ui::Application::instance().screenshot(d);
    });
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(tavlo::test::matches_golden_png(
        png, tavlo::test::source_dir() / "tests/platform/report/golden/designer.png"));
}

} // namespace
} // namespace tavlo::report
