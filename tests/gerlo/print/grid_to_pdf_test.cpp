// A grouped grid of 1,000 records printed through the real report library to
// a PDF (the file printer), read back with poppler's pdftotext: every shown
// cell, every group total and the footer, in order, Korean intact.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "gerlo/print/late_bound_call.h"
#include "gerlo/print/object_bridge.h"
#include "gerlo/print/print_job.h"
#include "platform/com/com_error.h"
#include "platform/com/types.h"
#include "platform/grid/banded_table_view.h"
#include "platform/ui/application.h"
#include "tests/support/grid_form.h"
#include "tests/support/png_compare.h"
#include "tests/support/report_library.h"
#include "tests/support/temp_root.h"

namespace tavlo::gerlo {
namespace {

namespace fs = std::filesystem;

// Runs a shell command and returns everything it wrote to standard output. If popen fails, the
// result is empty.
std::string run_output(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0; the exit status is not checked.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

// True only when both pdftotext and pdftoppm are found on PATH, since the shell exits 0 only if
// both command -v lookups succeed.
bool have_poppler()
{
    return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0;
}

using tavlo::test::register_report_library;

// The GridFormTest base provides make(), grid and form, which build and own the control being
// printed.
class GridToPdf : public tavlo::test::GridFormTest { };

TEST_F(GridToPdf, GroupedGridPrintsEveryCellTotalAndFooterInOrder)
{
    ASSERT_TRUE(have_poppler())
        << "pdftotext and pdftoppm (poppler-utils) are needed to read the printed PDF";
    // The report library must be registered before run_print_job, which depends on it.
    ASSERT_NO_FATAL_FAILURE(register_report_library());
    tavlo::test::TempDir out;
    const fs::path pdf = out.path() / "grid.pdf";
    // The final argument, 1, replaces any earlier value. The file printer writes here, as the
    // later fs::exists check expects.
    setenv("TAVLO_PRINT_TO_FILE", pdf.c_str(), 1);

    make(800, 400);
    grid::BandedTableView& view = grid->create_view();
    view.add_band().set_caption("지점별 실적");
    const char* captions[] = { "지점", "고객", "금액" };
    const grid::ValueType types[]
        = { grid::ValueType::String, grid::ValueType::String, grid::ValueType::Integer };
    for (int i = 0; i < 3; ++i) {
        grid::BandedColumn& column = view.add_column(types[i]);
        column.set_caption(captions[i]);
        column.set_width(i == 1 ? 200 : 120);
    }
    const char* branches[] = { "서울", "부산", "대구", "광주" };
    // Branches cycle by r % 4, so each of the four gets 250 records. Amounts run from 1000 to
    // 1999, so the footer total is 1000 × 1000 + 499,500 = 1,499,500.
    for (int r = 0; r < 1000; ++r) {
        const int record = view.data().append_record();
        view.data().set_value(record, 0, grid::Value::from_text(branches[r % 4]));
        char name[32];
        std::snprintf(name, sizeof name, "고객%04d", r);
        view.data().set_value(record, 1, grid::Value::from_text(name));
        view.data().set_value(record, 2, grid::Value::from_integer(1000 + r));
    }
    grid::DataView& rows = view.data_view();
    // Grouping by column 0 and keeping groups expanded makes every record row print under its
    // branch, each followed by a "소계" sum.
    rows.set_group_index(0, 0);
    rows.set_always_expanded(true);
    rows.add_group_summary(2, grid::SummaryKind::Sum, "소계 ,0");
    rows.add_footer_summary(2, grid::SummaryKind::Sum, "총계 ,0");
    auto options = view.display_options();
    options.footer = true;
    options.indicator = true;
    options.indicator_width = 36;
    options.column_auto_width = true;
    view.set_display_options(options);

    PrintJobSettings settings;
    settings.page_title = "지점별 고객 실적";
    // The "\x01" separates two condition pieces, and the expected list checks them as two separate
    // strings.
    settings.condition = "기간: 2024년\x01지점: 전체";
    settings.footer = "끝";
    settings.reprint_grid_header = true;
    settings.base_seq = 1;
    settings.account_line = AccountLineInfo { 1, "담당|과장|부장", "|", 12, 12, 34, 35, 17 };
    run_print_job(*grid, settings, PrintTarget::printer);
    // Any modal message raised during the job counts as a failure, and its text is reported.
    for (const ui::ModalEvent& event : ui::Application::instance().modal_log())
        ADD_FAILURE() << "the job said: " << event.text;
    ASSERT_TRUE(fs::exists(pdf));

    // "-" sends the text to standard output, and UTF-8 encoding keeps the Korean text comparable
    // with the expected strings.
    const std::string text = run_output("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
    std::vector<std::string> expected { "지점별 고객 실적", "기간: 2024년", "지점: 전체", "지점별 실적",
        "지점", "고객", "금액" };
    // Holds the index of the group row currently open, so its summary can be added when the next
    // group starts; -1 means none is open yet.
    int group_row = -1;
    for (int r = 0; r < rows.row_count(); ++r) {
        const grid::DataRow row = rows.row(r);
        if (row.is_group) {
            if (group_row >= 0)
                expected.push_back(view.group_summary_text(rows.row(group_row).group, 0));
            group_row = r;
            continue;
        }
        // Column 0 is the grouped column, so only customer and amount are expected for each record
        // row.
        expected.push_back(view.display_text(row.record, 1));
        expected.push_back(view.display_text(row.record, 2));
    }
    // The last group has no following group row to close it, so its summary is added after the
    // loop, before the footer and "끝".
    expected.push_back(view.group_summary_text(rows.row(group_row).group, 0));
    expected.push_back(view.footer_summary_text(0));
    expected.push_back("끝");
    // Each piece must be found after the end of the previous one, so this checks order as well as
    // presence.
    std::size_t at = 0;
    for (const std::string& piece : expected) {
        const std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" missing after offset " << at;
        at = found + piece.size();
    }
    EXPECT_EQ(view.footer_summary_text(0), "총계 1,499,500");

    // The first page (title, logo, account line boxes, headers) and the
    // last (the last group's total, the footer) as a reader sees them.
    const fs::path golden = fs::path(std::getenv("TAVLO_SOURCE_DIR")) / "tests/gerlo/print/golden";
    // Pages 1 and 21 are rendered at 50 dpi into single PNG files. pdftoppm with -singlefile adds
    // the ".png" suffix to the given name.
    for (const auto& [page, name] :
        { std::pair { 1, "grid_first_page" }, std::pair { 21, "grid_last_page" } }) {
        const fs::path png = out.path() / name;
        const std::string command = "pdftoppm -png -r 50 -singlefile -f " + std::to_string(page) + " -l "
            + std::to_string(page) + " '" + pdf.string() + "' '" + png.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream file(png.string() + ".png", std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        EXPECT_TRUE(tavlo::test::matches_golden_png(bytes, golden / (std::string(name) + ".png"))) << name;
    }
    // Clears the redirection, so later tests print to the real target again.
    unsetenv("TAVLO_PRINT_TO_FILE");
}

// The control tells the bridge when its grid dies; a report still holding
// that grid then fails with a message instead of reading freed memory.
TEST_F(GridToPdf, ReportHoldingAReleasedGridFailsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(register_report_library());
    make(400, 200);
    grid::BandedTableView& view = grid->create_view();
    view.add_band();
    view.add_column().set_caption("이름");
    view.data().set_value(view.data().append_record(), 0, grid::Value::from_text("가"));

    // The report object is created through the library registered above, and it outlives the grid
    // in this test.
    com::ComPtr<IDispatch> report = create_report_object();
    ASSERT_NE(report, nullptr);
    {
        // The bridge wrapper lives only in this scope, so after it closes only the report holds
        // the wrapper.
        com::ComPtr<IDispatch> bridge = dispatch_for_object(grid);
        call_member(*report, u"SetGrid",
            { com::Variant(bridge.get()), com::Variant(u""), com::Variant(u""), com::Variant(true),
                com::Variant(true), com::Variant(true) });
        call_member(*report, u"AddGridData");
    }
    // Tells the bridge first, while the grid still exists; only then are the form and the grid
    // destroyed.
    bridged_object_destroying(*grid);
    form.reset();
    grid = nullptr;
    try {
        // Print must throw a ComError whose message mentions "released"; returning normally fails
        // the test.
        call_member(*report, u"Print");
        ADD_FAILURE() << "printing a released grid must fail";
    } catch (const com::ComError& error) {
        EXPECT_NE(std::string(error.what()).find("released"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace tavlo::gerlo
