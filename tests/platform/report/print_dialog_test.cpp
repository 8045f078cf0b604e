/*
 * Drives the print dialog through a modal driver that acts on the shown form and then presses OK
 * unless the action already closed it, and checks the PrintJob the dialog returns. The "File"
 * printer is pointed at a temporary PDF through an environment variable. Exceptions the dialog
 * raises are collected instead of shown, so tests can assert both the chosen job and the error
 * text. The last test goes through the preview, which asks with the same dialog and then prints to
 * that PDF.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/prepared_report.h"
#include "platform/report/preview_control.h"
#include "platform/report/print_dialog.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/radio_button.h"
#include "tests/support/temp_root.h"

namespace tavlo::report {
namespace {

using ui::InputSimulator;

// A file printer for the test, and the errors its dialogs raise.
class PrintDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // While this variable is set the file printer writes to m_file, and it is offered as the
        // printer named "File".
        setenv(Printer::file_printer_variable, m_file.c_str(), 1);
        // Exceptions are recorded instead of reported, so a rejected field leaves its message in
        // errors.
        ui::Application::instance().set_on_exception(
            [this](const std::exception& e) { errors.push_back(e.what()); });
    }
    void TearDown() override
    {
        // Clears the variable and both application hooks, so that one test's driver and handler do
        // not carry over into the next.
        unsetenv(Printer::file_printer_variable);
        ui::Application::instance().clear_modal_driver();
        ui::Application::instance().set_on_exception(nullptr);
    }

    // Runs the dialog; `act` works on it before OK is pressed (nothing
    // presses OK when `act` closes it itself).
    std::optional<PrintJob> run(PrintDialog& dialog, const std::function<void(PrintDialog&)>& act)
    {
        // execute() shows the dialog modally, and the driver runs in its place with the shown
        // form.
        ui::Application::instance().set_modal_driver([&](ui::Form& form) {
            auto& shown = dynamic_cast<PrintDialog&>(form);
            act(shown);
            // When act has already closed the dialog, pressing OK again is skipped.
            if (shown.modal_result() == ui::mrNone)
                InputSimulator::click(*shown.find("OKB"));
        });
        return dialog.execute();
    }

    // Clicking, selecting all and then typing replaces the edit's whole text rather than adding to
    // it.
    static void type_into(ui::Edit& edit, const std::string& text)
    {
        InputSimulator::click(edit);
        edit.select_all();
        InputSimulator::type(edit, text);
    }

    tavlo::test::TempDir m_dir;
    // Declared after m_dir, so the directory exists before this path is built from it.
    std::filesystem::path m_file = m_dir.path() / "print.pdf";
    std::vector<std::string> errors;
};

TEST_F(PrintDialogTest, OffersThePrintersAndPrintsEveryPageOnceByDefault)
{
    // A five-page report with page 2 current.
    PrintDialog dialog(5, 2);
    EXPECT_EQ(dialog.caption(), "Print");
    EXPECT_EQ(dialog.printer_box().item_text(0), "File");
    EXPECT_EQ(dialog.printer_box().text(), "File");
    // An action that does nothing accepts every default through OK.
    const auto job = run(dialog, [](PrintDialog&) {});
    ASSERT_TRUE(job);
    EXPECT_EQ(job->printer_name, "File");
    // An empty page list stands for every page, printed once and collated.
    EXPECT_TRUE(job->pages.empty());
    EXPECT_EQ(job->copies, 1);
    EXPECT_TRUE(job->collate);
    // Each modal run is logged, this one under the kind "print_dialog".
    EXPECT_EQ(ui::Application::instance().modal_log().back().kind, "print_dialog");
}

TEST_F(PrintDialogTest, ChoosesTheCurrentPageOrTheTypedOnesWithCopies)
{
    PrintDialog current(5, 4);
    // Choosing the current page yields just that page, 4.
    auto job = run(current, [](PrintDialog& d) { InputSimulator::click(d.current_page()); });
    ASSERT_TRUE(job);
    EXPECT_EQ(job->pages, (std::vector<int> { 4 }));

    PrintDialog typed(5, 1);
    job = run(typed, [](PrintDialog& d) {
        // Typing the pages chooses them.
        type_into(d.pages_edit(), "1-2, 5");
        // Typing into the pages field selects the page-list choice.
        EXPECT_TRUE(d.page_list().checked());
        // Non-digits are dropped as they are typed, so "3x" gives 3.
        type_into(d.copies_edit(), "3x");
        // Collation starts on, so one click turns it off.
        InputSimulator::click(d.collate());
    });
    ASSERT_TRUE(job);
    EXPECT_EQ(job->pages, (std::vector<int> { 1, 2, 5 }));
    EXPECT_EQ(job->copies, 3) << "the copies field takes digits only";
    EXPECT_FALSE(job->collate);

    PrintDialog cancelled(5, 1);
    // Cancel returns no job at all.
    EXPECT_FALSE(run(cancelled, [](PrintDialog& d) { InputSimulator::click(*d.find("CancelB")); }));
}

TEST_F(PrintDialogTest, AFieldThatMakesNoJobKeepsTheDialogOpenAndSaysWhy)
{
    // One bad input per row, with the exact message it must raise.
    struct Bad {
        const char* pages;
        const char* copies;
        const char* error;
    };
    for (const Bad& bad : { Bad { "2-9", "1", "Page 9 is not in the report (it has 5 pages)" },
             Bad { "", "1", "Enter the pages to print, such as 1-3, 7" },
             Bad { "2", "0", "The number of copies must be a number from 1 to 999" } }) {
        // errors is cleared per row so that each case sees only its own message.
        errors.clear();
        PrintDialog dialog(5, 1);
        bool stayed_open = false;
        const auto job = run(dialog, [&](PrintDialog& d) {
            InputSimulator::click(d.page_list());
            type_into(d.pages_edit(), bad.pages);
            type_into(d.copies_edit(), bad.copies);
            InputSimulator::click(*d.find("OKB"));
            // Read before Cancel: a rejected OK must leave the modal result at mrNone.
            stayed_open = d.modal_result() == ui::mrNone;
            InputSimulator::click(*d.find("CancelB"));
        });
        EXPECT_TRUE(stayed_open) << bad.error;
        EXPECT_FALSE(job);
        // Each bad press raises exactly one error.
        EXPECT_EQ(errors, (std::vector<std::string> { bad.error }));
    }
}

TEST_F(PrintDialogTest, ThePreviewPrintsWhatItsDialogSays)
{
    ui::Form form;
    auto& preview = form.add<PreviewControl>();
    preview.set_bounds(0, 0, 400, 300);
    form.show();
    auto pages = std::make_shared<PreparedReport>();
    pages->pages.resize(5, PreparedPage { {}, 200, 300, {}, {}, {} });
    preview.set_report(pages);
    preview.set_page_no(3);
    // The driver answers the dialog that the preview opens: current page (3), two copies, then OK.
    ui::Application::instance().set_modal_driver([](ui::Form& shown) {
        auto& dialog = dynamic_cast<PrintDialog&>(shown);
        InputSimulator::click(dialog.current_page());
        type_into(dialog.copies_edit(), "2");
        InputSimulator::click(*dialog.find("OKB"));
    });
    const auto result = preview.print_with_dialog();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->file, m_file);
    // One page times two copies gives 2 printed pages, written to the file printer's path.
    EXPECT_EQ(result->pages, 2);
    EXPECT_TRUE(std::filesystem::exists(m_file));

    // Nothing shown, nothing to ask.
    preview.clear();
    // Clearing the log means the check below sees only what happens after it.
    ui::Application::instance().clear_modal_log();
    // Without a report the preview returns nothing and opens no dialog.
    EXPECT_FALSE(preview.print_with_dialog());
    EXPECT_TRUE(ui::Application::instance().modal_log().empty());
    form.hide();
}

} // namespace
} // namespace tavlo::report
