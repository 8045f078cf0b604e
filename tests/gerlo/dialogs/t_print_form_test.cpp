// The print window: its look in both languages, the title and font size
// fields, the preview's band headers and footer, and what a job is handed,
// driven headless through the modal driver; Preview through the report
// library itself. Printing to PDF is print_form.js's part.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/customer_profile.h"
#include "gerlo/common/language.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/dialogs/preview_grid.h"
#include "gerlo/dialogs/t_print_form.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/report/preview_control.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box_form.h"
#include "tests/gerlo/dialogs/control_windows_test.h"
#include "tests/support/report_library.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using IS = ui::InputSimulator;

namespace {

class PrintFormTest : public test::ControlWindowsTest {
protected:
    // Builds the columns the print tests share: two text columns and a currency column, then one
    // record whose fields are separated by \x01.
    void load_accounts()
    {
        for (const char* caption : { "계좌번호", "고객명" }) {
            TTavloAdapter::ColumnHeader header;
            header.type = "Text";
            header.caption = caption;
            adapter->AddColumnHeader(header);
        }
        TTavloAdapter::ColumnHeader amount;
        amount.type = "Currency";
        amount.caption = "잔액";
        adapter->AddColumnHeader(amount);
        // The literal is split after \x01 because a hex escape absorbs every hex digit that
        // follows, so "\x011234567" would turn into one escape rather than a separator followed by
        // the amount.
        adapter->AddRecords("110-234\x01김민수\x01"
                            "1234567");
    }

    // The print window: act on it, then close it.
    static Step in_print_form(std::function<void(TPrintForm&)> act)
    {
        // The modal driver hands each shown window to the next step; the dynamic_cast to a
        // reference throws if the window is not the print window, and clicking close at the end
        // lets show_modal return.
        return [act](ui::Form& window) {
            auto& form = dynamic_cast<TPrintForm&>(window);
            act(form);
            IS::click(*form.find("ImageClose"));
        };
    }
};

// Expected look for one language: captions, the left positions of the buttons and check box, and
// the font that every listed control uses.
struct LanguageCase {
    const char* name;
    bool english;
    const char* caption;
    const char* hint;
    const char* chosen_heading;
    const char* title_label;
    int add, preview, print, close, check_box;
    const char* font;
};

class PrintFormLook : public PrintFormTest, public testing::WithParamInterface<LanguageCase> { };

TEST_P(PrintFormLook, CaptionsPositionsPicturesAndFonts)
{
    const LanguageCase& c = GetParam();
    // The flag is set before construction because the window takes its language while it is being
    // built.
    set_english_flag(c.english);
    TPrintForm f(&*form, *adapter);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.owner(), &*form);
    EXPECT_EQ(f.find("Label5")->caption(), c.hint);
    EXPECT_EQ(f.find("Label8")->caption(), c.chosen_heading);
    EXPECT_EQ(f.find("LabelTitle")->caption(), c.title_label);
    EXPECT_EQ(f.find("ImageAdd")->left(), c.add);
    // Add and Remove share one left position in both languages.
    EXPECT_EQ(f.find("ImageRemove")->left(), c.add);
    EXPECT_EQ(f.find("ImagePreview")->left(), c.preview);
    EXPECT_EQ(f.find("ImagePrint")->left(), c.print);
    EXPECT_EQ(f.find("ImageClose")->left(), c.close);
    EXPECT_EQ(f.find("CheckBox")->left(), c.check_box);
    for (const char* name : { "Image1", "ImagePreview", "ImagePrint", "ImageAdd" })
        EXPECT_FALSE(f.find_as<ui::Image>(name)->picture().empty()) << name;
    for (const char* name : { "PrintForm", "EditPageTitle", "EditFontSize", "ListFontSizes", "ListPrintItems",
             "cxGridPreview", "LabelFont" }) {
        // "PrintForm" names the window itself, so the window's own font is checked rather than a
        // child's.
        ui::Control* control = std::string(name) == "PrintForm" ? &f : f.find(name);
        EXPECT_EQ(control->font().name(), c.font) << name;
    }
    EXPECT_FALSE(f.find("cb_DownThenAcross")->visible());
}

// The Korean and English rows differ in every position except Close at 675.
INSTANTIATE_TEST_SUITE_P(Languages, PrintFormLook,
    testing::Values(
        LanguageCase { "Korean", false, "인쇄설정", "출력하시고자 하는 항목을 오른쪽으로 이동하세요.",
            "인쇄할 항목", "제목 (최대 14자)", 456, 541, 620, 675, 87, "굴림" },
        LanguageCase { "English", true, "Setup Print",
            "Please select a column then click [Add]  button to move right for print.", "Column for Print",
            "Title", 446, 537, 616, 675, 107, "Verdana" }),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(PrintFormTest, TitleAndFontSizeFieldsStartFromTheControlAndKeepTheirLimits)
{
    load_accounts();
    // The control's grid name is what the title edit and the label above the preview start with.
    adapter->settings().grid_name = "거래";
    steps.push_back(in_print_form([](TPrintForm& f) {
        EXPECT_EQ(f.title_edit().text(), "거래");
        EXPECT_EQ(f.find("LabelPageTitle")->caption(), "거래");
        // The fourth argument of show_print_form is the control's font size and the edit shows one
        // less, so 10 becomes "9" here and 12 becomes "11" in the next test.
        EXPECT_EQ(f.font_size_edit().text(), "9") << "PrintFontSize 10 shows one less";

        // 16 syllables typed, 14 kept; the label above the grid follows.
        f.title_edit().set_text({});
        f.title_edit().set_focus();
        // The limit counts characters, not bytes, because each of these syllables takes three
        // bytes in UTF-8 and still exactly 14 of them are kept.
        IS::type(f.title_edit(), "가나다라마바사아자차카타파하거너");
        EXPECT_EQ(f.title_edit().text(), "가나다라마바사아자차카타파하");
        EXPECT_EQ(f.find("LabelPageTitle")->caption(), "가나다라마바사아자차카타파하");

        // Only digits, two at most; Backspace still edits.
        f.font_size_edit().set_text({});
        f.font_size_edit().set_focus();
        // Letters, the dash and the space are refused, "1" and "2" are kept, and "3" is refused as
        // a third digit, which leaves "12".
        IS::type(f.font_size_edit(), "a1-b2 3");
        EXPECT_EQ(f.font_size_edit().text(), "12");
        // Key code 8 is Backspace and removes the last digit.
        IS::press_key(f.font_size_edit(), 8);
        EXPECT_EQ(f.font_size_edit().text(), "1");

        auto& sizes = *f.find_as<ui::ListBox>("ListFontSizes");
        ASSERT_EQ(sizes.count(), 7);
        EXPECT_EQ(sizes.item_text(6), "12");
        // Clicking an item in the list copies its text into the edit, and item 1 is "7".
        IS::click_item(sizes, 1);
        EXPECT_EQ(f.font_size_edit().text(), "7");

        // The job is taken from the window's current fields, so it carries the typed title and the
        // font size as text.
        const PrintJobSettings job = f.job_settings();
        EXPECT_EQ(job.page_title, "가나다라마바사아자차카타파하");
        EXPECT_EQ(job.font_size, "7");
        EXPECT_FALSE(job.cross_tab);
        EXPECT_EQ(job.base_seq, 1) << "the control's DefaultSeq";
    }));
    // show_print_form opens the window modally and the steps queued above run inside it.
    show_print_form(*adapter, &*form, {}, 10, "");
}

TEST_F(PrintFormTest, OpenerSettingsReachTheJob)
{
    load_accounts();
    // profile_name reaches the job as bank_name, and first_sequence_number 0 replaces the
    // control's default sequence, which is 1 in the previous test.
    adapter->settings().profile_name = "기본";
    adapter->settings().first_sequence_number = 0;
    PrintJobSettings settings;
    settings.condition = "조건\x01둘";
    settings.footer = "끝";
    settings.orientation = 2;
    // Only the captions and the last field, separator_height, of the account line are checked on
    // the job.
    settings.account_line = AccountLineInfo { 2, "a|b", "|", 1, 2, 3, 4, 5 };
    steps.push_back(in_print_form([](TPrintForm& f) {
        EXPECT_EQ(f.font_size_edit().text(), "11");
        const PrintJobSettings job = f.job_settings();
        EXPECT_EQ(job.bank_name, "기본");
        EXPECT_EQ(job.condition, "조건\x01둘");
        EXPECT_EQ(job.footer, "끝");
        EXPECT_EQ(job.orientation, 2);
        EXPECT_EQ(job.account_line.captions, "a|b");
        EXPECT_EQ(job.account_line.separator_height, 5);
        EXPECT_EQ(job.base_seq, 0);
    }));
    show_print_form(*adapter, &*form, settings, 12, "");
}

// Without the report library, Preview says so over the window, which stays
// open for another try.
TEST_F(PrintFormTest, MissingReportLibraryIsToldAndTheWindowStaysOpen)
{
    load_accounts();
    std::vector<std::string> boxes;
    // Answers one message box: it records the text, checks that the box has an owner so it is
    // shown over a window, and presses OK.
    const auto answer = [&](ui::Form& window) {
        auto& box = dynamic_cast<ui::MessageBoxForm&>(window);
        boxes.push_back(box.text());
        EXPECT_NE(box.owner(), nullptr);
        IS::click(*box.button(ui::mrOk));
    };
    TPrintForm f(&*form, *adapter);
    // A factory that returns an empty pointer means Preview and Print have no report object to
    // create.
    f.set_report_factory([] { return com::ComPtr<IDispatch>(); });
    // PrepareView fills the preview grid before the window is shown, because show_modal is called
    // directly here and not through show_print_form.
    f.PrepareView();
    // Preview and Print each raise a box that the two answer steps handle in turn; Close still
    // works afterwards, which shows the window stayed open after both failures.
    steps = { [&](ui::Form& window) {
                 IS::click(*window.find("ImagePreview"));
                 IS::click(*window.find("ImagePrint"));
                 IS::click(*window.find("ImageClose"));
             },
        answer, answer };
    f.show_modal();
    EXPECT_EQ(boxes, (std::vector<std::string>(2, "\"XQuarnRPT.Report\" 객체를 찾을 수 없습니다.")));
}

// Preview runs the job on the preview grid: the report library's preview
// window opens (modal, inside the job) over the print window, showing the
// report of the chosen columns.
TEST_F(PrintFormTest, PreviewOpensTheReportLibrarysPreviewWindow)
{
    // ASSERT_NO_FATAL_FAILURE ends the test if the report library could not be registered.
    ASSERT_NO_FATAL_FAILURE(test::register_report_library());
    load_accounts();
    int pages = 0;
    steps = { [](ui::Form& window) {
                 auto& f = dynamic_cast<TPrintForm&>(window);
                 // Removing chosen entry 1 takes the customer-name column out of the report before
                 // Preview is clicked.
                 f.chosen_list().set_item_index(1);
                 f.ImageRemoveClick();
                 IS::click(*f.find("ImagePreview"));
                 IS::click(*f.find("ImageClose"));
             },
        [&](ui::Form& preview) {
            EXPECT_EQ(preview.name(), "PreviewForm");
            EXPECT_EQ(preview.caption(), "미리보기");
            auto* control = preview.find_as<report::PreviewControl>("Preview");
            ASSERT_NE(control, nullptr);
            // The single record fits on one page.
            pages = control->page_count();
            preview.close();
        } };
    show_print_form(*adapter, &*form, {}, 10, "");
    EXPECT_EQ(pages, 1);
    // No message box at all may appear during the run, so a report error that was only reported
    // would still fail the test.
    for (const ui::ModalEvent& event : ui::Application::instance().modal_log())
        EXPECT_NE(event.kind, "message_box") << event.text;
}

// The report prints what the preview shows: band headers as the control
// shows them, a footer only with a total worth printing.
struct FooterCase {
    const char* name;
    bool control_footer;
    grid::SummaryKind kind;
    bool preview_footer;
};

class PrintFormFooter : public PrintFormTest, public testing::WithParamInterface<FooterCase> { };

TEST_P(PrintFormFooter, PreviewKeepsBandHeadersAndShowsAFooterOnlyWithTotals)
{
    const FooterCase& c = GetParam();
    load_accounts();
    grid::BandedTableView& view = *adapter->view();
    grid::ViewDisplayOptions display = view.display_options();
    // The control shows band headers, shows its footer only as the case says, and gets a summary
    // of the kind under test on column 2, the amount.
    display.band_headers = true;
    display.footer = c.control_footer;
    view.set_display_options(display);
    view.data_view().add_footer_summary(2, c.kind);
    // No owner is needed because the window is prepared and checked without ever being shown.
    TPrintForm f(nullptr, *adapter);
    f.PrepareView();
    const grid::BandedTableView& preview = *f.preview().view();
    EXPECT_TRUE(preview.display_options().band_headers);
    // A footer appears only when the control shows one and the summary is Sum or Average; a Count
    // alone does not make one worth printing.
    EXPECT_EQ(preview.display_options().footer, c.preview_footer);
    // Entry 2 is the summed amount column, and removing it must leave the footer decision
    // unchanged.
    f.chosen_list().set_item_index(2);
    f.ImageRemoveClick();
    EXPECT_EQ(preview.display_options().footer, c.preview_footer) << "hidden columns' totals count too";
}

INSTANTIATE_TEST_SUITE_P(Footers, PrintFormFooter,
    testing::Values(FooterCase { "Sum", true, grid::SummaryKind::Sum, true },
        FooterCase { "Average", true, grid::SummaryKind::Average, true },
        FooterCase { "CountOnly", true, grid::SummaryKind::Count, false },
        FooterCase { "ControlWithoutFooter", false, grid::SummaryKind::Sum, false }),
    [](const testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

// The cosmetic rows of the customer profiles, shared with the save window.
TEST_F(PrintFormTest, CustomerProfilesDressTheWindow)
{
    load_accounts();
    // Each call sets the profile, then opens and closes the window once, so the profile takes
    // effect on a newly built window.
    const auto prepared = [&](const char* profile, std::function<void(TPrintForm&)> check) {
        adapter->settings().profile_name = profile;
        steps.push_back(in_print_form(check));
        show_print_form(*adapter, &*form, {}, 10, "");
    };
    prepared("한빛은행", [](TPrintForm& f) {
        const ui::Control& title = *f.find("Image1");
        // This profile stretches the title picture over the top 738 by 49 pixels and hides the
        // second picture.
        EXPECT_EQ(title.bounds(), (ui::Rect { 0, 0, 738, 49 }));
        EXPECT_TRUE(f.find_as<ui::Image>("Image1")->stretch());
        EXPECT_FALSE(f.find("Image2")->visible());
        EXPECT_EQ(f.find("Label3")->left(), 13);
        EXPECT_EQ(f.find("CheckBox")->left(), 87);
    });
    // English stays on for the two remaining profiles.
    set_english_flag(true);
    prepared("새솔증권", [](TPrintForm& f) {
        EXPECT_EQ(f.find("Label1")->color(), ui::clWhite);
        EXPECT_EQ(f.find("Label2")->font().color(), ui::clBlack);
        EXPECT_EQ(f.find("Label8")->font().color(), ui::clWhite);
        // 87 + 20 + 15 = 122, further in than the plain English position of 107.
        EXPECT_EQ(f.find("CheckBox")->left(), 87 + 20 + 15) << "one profile moves it further in English";
    });
    // An unknown profile keeps the default look, including the English check-box position of 107
    // from the English look case.
    prepared("없는 은행", [](TPrintForm& f) {
        EXPECT_TRUE(f.find("Image2")->visible());
        EXPECT_EQ(f.find("Label1")->color(), base::rgb_colour(0, 174, 198));
        EXPECT_EQ(f.find("CheckBox")->left(), 107);
    });
}

TEST_F(PrintFormTest, CheckBoxShowsAndHidesTheChooser)
{
    load_accounts();
    steps.push_back(in_print_form([](TPrintForm& f) {
        // Unticking hides the body panel and shrinks the window from 483 to 287, the bottom panel
        // moves up to 81, and the chosen list keeps its three entries.
        EXPECT_EQ(f.client_height(), 483);
        IS::click(*f.find("CheckBox"));
        EXPECT_EQ(f.client_height(), 287);
        EXPECT_FALSE(f.find("Body_Panel")->visible());
        EXPECT_EQ(f.find("Bottom_Panel")->top(), 81);
        EXPECT_EQ(f.chosen_list().count(), 3);
    }));
    show_print_form(*adapter, &*form, {}, 10, "");
}

} // namespace
