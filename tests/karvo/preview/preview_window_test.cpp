/*
 * Drives the report preview window and the page settings dialog through simulated input. It covers
 * TPreviewForm's page counter, page buttons, zoom box, zoom button, captions per language, wheel
 * and print button; the settings number helpers; TPrintSettingsForm loading and storing a
 * PageSetup; apply_page_setup rescaling objects; and ReportCore::show_preview. A ModalDriver
 * callback plays the user on each modal form it is handed, and the application's modal log records
 * what was shown. Without a driver, the print dialog comes back cancelled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "karvo/preview/page_settings_command.h"
#include "karvo/preview/settings_number.h"
#include "karvo/preview/t_preview_form.h"
#include "karvo/preview/t_print_settings_form.h"
#include "karvo/report/report_core.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/preview_control.h"
#include "platform/report/printer.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/key.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

namespace tavlo::karvo {
namespace {

using ui::InputSimulator;

// Gives `count` empty pages of 210 by 297 mm, converted by the same 3.77953-per-millimetre factor
// that ShowPreview checks the prepared page width against.
std::shared_ptr<report::PreparedReport> blank_pages(std::size_t count)
{
    auto prepared = std::make_shared<report::PreparedReport>();
    prepared->pages.resize(count);
    for (report::PreparedPage& page : prepared->pages) {
        page.width = 210 * 3.77953;
        page.height = 297 * 3.77953;
    }
    return prepared;
}

// A modal driver for one test; the application's driver is put back after.
class ModalDriverScope {
public:
    // Installs the driver for the lifetime of the scope; the destructor clears it.
    explicit ModalDriverScope(ui::ModalDriver driver)
    {
        ui::Application::instance().set_modal_driver(std::move(driver));
    }
    ~ModalDriverScope() { ui::Application::instance().clear_modal_driver(); }
};

class PreviewForm : public testing::Test {
protected:
    // The form stays shown for the whole test so its buttons and boxes respond to simulated input.
    PreviewForm() { form.show(); }
    ~PreviewForm() override { form.hide(); }

    // Panel 0 of the status bar holds the page counter.
    std::string counter() { return form.status_bar().panel_text(0); }
    bool enabled(const char* name) { return form.button(name).enabled(); }

    TPreviewForm form;
};

TEST_F(PreviewForm, CountsPagesAndEnablesThePageButtons)
{
    EXPECT_EQ(form.caption(), "미리보기");
    EXPECT_EQ(form.window_state(), ui::WindowState::maximized);
    form.preview().set_report(blank_pages(1));
    EXPECT_EQ(counter(), "Page 1 of 1");
    EXPECT_FALSE(enabled("btnNextPage"));
    EXPECT_FALSE(enabled("btnPriorPage"));

    form.preview().set_report(blank_pages(3));
    EXPECT_EQ(counter(), "Page 1 of 3");
    EXPECT_TRUE(enabled("btnNextPage"));
    EXPECT_FALSE(enabled("btnPriorPage"));
    InputSimulator::click(form.button("btnNextPage"));
    EXPECT_EQ(counter(), "Page 2 of 3");
    EXPECT_TRUE(enabled("btnNextPage"));
    EXPECT_TRUE(enabled("btnPriorPage"));
    InputSimulator::click(form.button("btnNextPage"));
    EXPECT_EQ(counter(), "Page 3 of 3");
    EXPECT_FALSE(enabled("btnNextPage"));
    InputSimulator::click(form.button("btnPriorPage"));
    EXPECT_EQ(counter(), "Page 2 of 3");

    // With no report, the counter reads "Page 0 of 0" and both page buttons are off.
    form.preview().clear();
    EXPECT_EQ(counter(), "Page 0 of 0");
    EXPECT_FALSE(enabled("btnNextPage"));
    EXPECT_FALSE(enabled("btnPriorPage"));
    // While preparing, the counter shows the first-pass page count instead of the current page.
    form.preview().set_preparing(true);
    form.preview().set_report(blank_pages(7));
    EXPECT_EQ(counter(), "First pass: 7");
}

TEST_F(PreviewForm, ZoomBoxTakesDigitsAndAppliesThemOnEnter)
{
    form.preview().set_report(blank_pages(2));
    ui::ComboBox& box = form.zoom_box();
    EXPECT_EQ(box.count(), 10);
    EXPECT_EQ(box.item_text(0), "10%");
    EXPECT_EQ(box.item_text(9), "100%");
    const ui::Button& zoom = form.button("btnZoom");
    const ui::Button& print = form.button("btnPrint");
    const ui::Button& setting = form.button("btnSetting");
    // The zoom box sits 3 pixels after the zoom button.
    EXPECT_EQ(box.left(), zoom.left() + zoom.width() + 3);
    // At least 50 wide, and wide enough that "100%" shows beside the arrow.
    EXPECT_GE(box.width(), 50);
    EXPECT_GE(box.width(), box.width_for_text("100%"));
    // The buttons after it moved by its width exactly, clear of it.
    const int gap = setting.left() - (print.left() + print.width());
    // The distance from the zoom button to the print button equals the normal button gap plus the
    // box width.
    EXPECT_EQ(print.left() - (zoom.left() + zoom.width()), gap + box.width());
    EXPECT_GT(print.left(), box.left() + box.width());

    box.edit()->set_focus();
    // Only digits are taken: "1x5a0" becomes "150". Enter then applies 1.5 and adds the "%".
    InputSimulator::type(box, "1x5a0");
    EXPECT_EQ(box.text(), "150");
    InputSimulator::press_key(box, ui::vk::enter);
    EXPECT_DOUBLE_EQ(form.preview().zoom(), 1.5);
    EXPECT_EQ(box.text(), "150%");
    // Enter again: the text has its "%" now and applies as it is.
    InputSimulator::press_key(box, ui::vk::enter);
    EXPECT_EQ(box.text(), "150%");
    EXPECT_DOUBLE_EQ(form.preview().zoom(), 1.5);

    // The 10 % item: the preview does not go below 25 %.
    box.set_item_index(0);
    form.apply_zoom_text();
    EXPECT_DOUBLE_EQ(form.preview().zoom(), 0.25);

    // A text that is no number fails and leaves the zoom.
    box.set_text("%");
    form.apply_zoom_text();
    box.set_text("x%");
    EXPECT_THROW(form.apply_zoom_text(), std::invalid_argument);
    EXPECT_DOUBLE_EQ(form.preview().zoom(), 0.25);
}

TEST_F(PreviewForm, ZoomButtonTogglesWholePageAndHundredPercent)
{
    form.preview().set_report(blank_pages(2));
    form.preview().set_zoom(0.5);
    // The first click switches from 0.5 to whole-page mode. The second click sets 1.0 rather than
    // going back to 0.5.
    InputSimulator::click(form.button("btnZoom"));
    EXPECT_TRUE(form.zoom_toggle());
    EXPECT_EQ(form.preview().zoom_mode(), report::ZoomMode::whole_page);
    InputSimulator::click(form.button("btnZoom"));
    EXPECT_FALSE(form.zoom_toggle());
    EXPECT_DOUBLE_EQ(form.preview().zoom(), 1.0);
}

TEST_F(PreviewForm, LanguageSetsTheCaptions)
{
    form.set_language("ENG");
    EXPECT_EQ(form.caption(), "Preview");
    EXPECT_EQ(form.button("btnZoom").caption(), "Zoom in/Zoom out(&Z)");
    EXPECT_EQ(form.button("btnPrint").caption(), "Print(&T)");
    // JPN gives the same English caption as ENG.
    form.set_language("JPN");
    EXPECT_EQ(form.caption(), "Preview");
    form.set_language("KOR");
    EXPECT_EQ(form.caption(), "미리보기");
    EXPECT_EQ(form.button("btnSetting").caption(), "설정(&S)...");
}

TEST_F(PreviewForm, WheelAnywhereScrollsThePages)
{
    form.preview().set_report(blank_pages(3));
    // A wheel step of -120 over the help button scrolls the preview down by 120.
    InputSimulator::wheel(form.button("btnHelp"), -120);
    EXPECT_EQ(form.preview().scroll_y(), 120);
}

TEST_F(PreviewForm, PrintButtonPrintsWhatThePrintDialogSays)
{
    tavlo::test::TempDir dir;
    const auto file = dir.path() / "preview.pdf";
    // The file printer variable sends printing to this PDF path, and it is unset again after the
    // second click.
    setenv(report::Printer::file_printer_variable, file.c_str(), 1);
    form.preview().set_report(blank_pages(2));
    // Cancelled: nothing printed.
    InputSimulator::click(form.button("btnPrint"));
    EXPECT_FALSE(std::filesystem::exists(file));
    std::string asked;
    {
        // The driver records the dialog's kind and caption, then confirms with OKB, so this time
        // the file is written.
        ModalDriverScope driver([&](ui::Form& dialog) {
            asked = dialog.modal_kind() + ":" + dialog.caption();
            InputSimulator::click(*dialog.find("OKB"));
        });
        InputSimulator::click(form.button("btnPrint"));
    }
    unsetenv(report::Printer::file_printer_variable);
    EXPECT_EQ(asked, "print_dialog:Print");
    EXPECT_TRUE(std::filesystem::exists(file));
}

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

class SettingsNumbers : public testing::TestWithParam<NumberCase> { };

// A comma or a point works as the decimal sign, and blanks anywhere are dropped: " 2 9 ,7 " reads
// as 29.7.
TEST_P(SettingsNumbers, ReadCommaOrPointAndIgnoreBlanks)
{
    EXPECT_DOUBLE_EQ(read_settings_number(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(PageSettings, SettingsNumbers,
    testing::Values(NumberCase { "comma", "1,5", 1.5 }, NumberCase { "point", "1.5", 1.5 },
        NumberCase { "blanks", " 2 9 ,7 ", 29.7 }, NumberCase { "whole", "21", 21 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageSettings, NumbersShowTwoDecimalsOnlyWithAFraction)
{
    // Whole numbers show without decimals and any other value with two: 297.0 / 10 shows as
    // "29.70".
    EXPECT_EQ(format_settings_number(21), "21");
    EXPECT_EQ(format_settings_number(297.0 / 10), "29.70");
    EXPECT_EQ(format_settings_number(1.5), "1.50");
    // A trailing unit and empty text both throw.
    EXPECT_THROW(read_settings_number("1,5cm"), std::invalid_argument);
    EXPECT_THROW(read_settings_number(""), std::invalid_argument);
}

TEST(PageSettings, DialogShowsTheSizeAndTurnsIt)
{
    report::PageSetup page;
    // A default PageSetup loads as A4. The edits show centimetres, so 297 mm becomes "29.70".
    TPrintSettingsForm dialog(page);
    dialog.load_page();
    dialog.show();
    EXPECT_EQ(dialog.caption(), "Settings");
    EXPECT_EQ(dialog.size_box().text(), "A4");
    EXPECT_EQ(dialog.edit("WidthE").text(), "21");
    EXPECT_EQ(dialog.edit("HeightE").text(), "29.70");
    EXPECT_TRUE(dialog.portrait().checked());
    EXPECT_TRUE(dialog.find("PortraitImage")->visible());

    // Landscape swaps the width and height edits and shows the landscape picture instead of the
    // portrait one.
    InputSimulator::click(dialog.landscape());
    EXPECT_EQ(dialog.edit("WidthE").text(), "29.70");
    EXPECT_EQ(dialog.edit("HeightE").text(), "21");
    EXPECT_FALSE(dialog.find("PortraitImage")->visible());
    EXPECT_TRUE(dialog.find("LandscapeImage")->visible());

    // "1,5" cm is stored as 15 mm. After landscape the page is 297 by 210 mm and keeps paper size
    // 9.
    dialog.edit("MarginLeftE").set_text("1,5");
    dialog.store_page();
    EXPECT_EQ(page.orientation, report::Orientation::landscape);
    EXPECT_DOUBLE_EQ(page.left_mm, 15);
    EXPECT_DOUBLE_EQ(page.width_mm, 297);
    EXPECT_DOUBLE_EQ(page.height_mm, 210);
    EXPECT_EQ(page.paper_size, 9);
    dialog.hide();
}

TEST(PageSettings, UnknownPaperOpensAsCustomAndBadFieldsChangeNothing)
{
    report::PageSetup page;
    // Paper size 4711 is not in the list, so the dialog opens on "Custom", with 100 mm shown as
    // "10".
    page.paper_size = 4711;
    page.width_mm = 100;
    page.height_mm = 150;
    TPrintSettingsForm dialog(page);
    dialog.load_page();
    EXPECT_EQ(dialog.size_box().text(), "Custom");
    EXPECT_EQ(dialog.edit("WidthE").text(), "10");

    const report::PageSetup before = page;
    // "abc" in one margin throws and nothing is written.
    dialog.edit("MarginTopE").set_text("2");
    dialog.edit("MarginBottomE").set_text("abc");
    EXPECT_THROW(dialog.store_page(), std::invalid_argument);
    EXPECT_EQ(page, before);
    // Top 2 cm plus bottom 13 cm is 150 mm, the paper's full height, so this throws too and the
    // page stays unchanged.
    dialog.edit("MarginBottomE").set_text("13");
    EXPECT_THROW(dialog.store_page(), std::invalid_argument) << "margins that fill the paper";
    EXPECT_EQ(page, before);

    // A size typed over a listed paper is a size of one's own.
    dialog.size_box().set_item_index(static_cast<int>(*report::Printer::paper_index(9)));
    dialog.edit("MarginBottomE").set_text("1");
    dialog.edit("WidthE").set_text("20");
    dialog.edit("HeightE").set_text("25");
    dialog.store_page();
    EXPECT_EQ(page.paper_size, 256);
    EXPECT_DOUBLE_EQ(page.width_mm, 200);
}

// A report with one A4 page: a title with a memo and an account line box,
// and a data band of `rows` rows.
void build_report(report::Report& report, int rows)
{
    // The title band is 60 high and holds a memo at left 100 with width 300. Its box, tagged
    // AcctLineBox, is 34 wide and sits flush against the right edge of the printable width. The
    // data band repeats `rows` rows of a memo that prints [Line].
    report::ReportPage& page = report.add_page();
    auto title = std::make_unique<report::Band>(report::BandKind::report_title);
    title->set_name("Title");
    title->set_height(60);
    auto memo = std::make_unique<report::Memo>();
    memo->set_name("TitleMemo");
    memo->set_text("거래 내역서");
    memo->set_bounds(100, 10, 300, 30);
    memo->font().size = 16;
    title->add(std::move(memo));
    auto box = std::make_unique<report::Shape>();
    box->set_name("Box1");
    box->set_tag("AcctLineBox");
    box->set_bounds(page.printable_width() - 34, 12, 34, 35);
    title->add(std::move(box));
    page.add(std::move(title));
    auto data = std::make_unique<report::Band>(report::BandKind::master_data);
    data->set_name("Data");
    data->set_top(80);
    data->set_height(24);
    data->set_row_count(rows);
    auto line = std::make_unique<report::Memo>();
    line->set_name("LineMemo");
    line->set_text("항목 [Line]");
    line->set_bounds(0, 0, 400, 22);
    data->add(std::move(line));
    page.add(std::move(data));
}

TEST(PageSettings, LandscapeWidensObjectsAndKeepsLineBoxesAtTheRight)
{
    report::Report report;
    build_report(report, 3);
    report::ReportPage& page = report.page(0);
    const double w0 = page.printable_width();
    // The printable widths are taken before the change and passed to apply_page_setup, which
    // scales objects against them.
    const auto widths = printable_widths(report);
    report::PageSetup setup = report::PageSetup::of(page);
    setup.orientation = report::Orientation::landscape;
    setup.width_mm = 297;
    setup.height_mm = 210;
    apply_page_setup(report, setup, widths);
    const double w = page.printable_width();
    ASSERT_GT(w, w0);
    auto& memo = dynamic_cast<report::ReportObject&>(*report.find("TitleMemo"));
    // Plain objects scale by w / w0. If the ratio were 1.5, for example, the memo would move to
    // left 150 with width 450.
    EXPECT_NEAR(memo.left(), 100 * w / w0, 1e-9);
    EXPECT_NEAR(memo.width(), 300 * w / w0, 1e-9);
    auto& box = dynamic_cast<report::ReportObject&>(*report.find("Box1"));
    // The AcctLineBox keeps its width of 34 and moves so that its right edge stays at the
    // printable width.
    EXPECT_NEAR(box.left(), w - 34, 1e-9);
    EXPECT_NEAR(box.width(), 34, 1e-9);

    // Settings a page refuses leave every page as it was.
    report.add_page();
    const auto before = report::PageSetup::of(report.page(1));
    setup.width_mm = -1;
    EXPECT_THROW(apply_page_setup(report, setup, printable_widths(report)), std::invalid_argument);
    EXPECT_EQ(report::PageSetup::of(report.page(1)), before);
    EXPECT_EQ(report::PageSetup::of(page).width_mm, 297);
}

TEST(ShowPreview, SettingsPrepareTheReportAgainInTheWindow)
{
    ReportCore core;
    build_report(core.report(), 80);
    int previews = 0;
    std::string counter;
    double page_width = 0;
    bool driven_settings = false;
    // The driver handles two forms. For the settings dialog it chooses landscape, sets a 1,5 cm
    // left margin and confirms. For the preview it reads the counter, opens the settings, reads
    // the new first page width and closes the window. The settings dialog opens from inside the
    // preview's driver call.
    ModalDriverScope driver([&](ui::Form& form) {
        if (auto* settings = dynamic_cast<TPrintSettingsForm*>(&form)) {
            driven_settings = true;
            InputSimulator::click(settings->landscape());
            settings->edit("MarginLeftE").set_text("1,5");
            InputSimulator::click(*settings->find("OKB"));
            return;
        }
        auto& preview = dynamic_cast<TPreviewForm&>(form);
        ++previews;
        counter = preview.status_bar().panel_text(0);
        InputSimulator::click(preview.button("btnSetting"));
        page_width = preview.preview().report()->pages.at(0).width;
        InputSimulator::click(preview.button("btnClose"));
    });
    core.show_preview();
    // The preview is shown once, and the new settings are prepared again inside that same window.
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(driven_settings);
    EXPECT_EQ(counter.rfind("Page 1 of ", 0), 0u) << counter;
    // The first prepared page is 297 mm wide, in landscape.
    EXPECT_NEAR(page_width, 297 * 3.77953, 0.01);
    EXPECT_DOUBLE_EQ(core.report().page(0).left_margin_mm(), 15);
    const auto& log = ui::Application::instance().modal_log();
    ASSERT_GE(log.size(), 2u);
    // The last log entry is the preview window, with its default caption, and it is marked as
    // driven.
    EXPECT_EQ(log.back().caption, "미리보기");
    EXPECT_TRUE(log.back().driven);
}

TEST(ShowPreview, TheWindowLooksLikeAReportPreview)
{
    ReportCore core;
    build_report(core.report(), 40);
    core.set_language("ENG");
    std::vector<std::uint8_t> shot;
    ModalDriverScope driver([&](ui::Form& form) {
        auto& preview = dynamic_cast<TPreviewForm&>(form);
        // A normal 800 by 545 window at zoom 0.75 gives a screenshot of fixed size to compare.
        preview.set_window_state(ui::WindowState::normal);
        preview.set_bounds(0, 0, 800, 545);
        preview.preview().set_zoom(0.75);
        // The widest item shows whole beside the arrow.
        preview.zoom_box().set_text("100%");
        shot = ui::Application::instance().screenshot(form);
        form.close();
    });
    core.show_preview();
    // The screenshot is compared against the golden PNG kept in the source tree.
    EXPECT_TRUE(tavlo::test::matches_golden_png(
        shot, tavlo::test::source_dir() / "tests/karvo/preview/golden/preview_window.png"));
}

} // namespace
} // namespace tavlo::karvo
