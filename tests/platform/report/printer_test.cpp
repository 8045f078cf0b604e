/*
 * Covers the printer layer: paper names, numbers and sizes by orientation, and printing prepared
 * reports to the file printer, whose output PDF is chosen through an environment variable. Paper
 * cases run as a parameterised suite. The file printer tests prepare a three-page report whose
 * first rows identify each page, then read the PDF back with pdftotext to check which pages,
 * copies and order were written. Their fixture saves and restores the variable, so any setting the
 * machine already has survives the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/report/band.h"
#include "platform/report/cairo_text_measurer.h"
#include "platform/report/printer.h"
#include "platform/report/report_preparer.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/temp_root.h"

namespace tavlo::report {
namespace {

// One listed paper: its name and number, and the size in millimetres expected in the given
// orientation.
struct PaperCase {
    const char* name;
    int number;
    Orientation orientation;
    double width_mm;
    double height_mm;
};

class PaperSizes : public testing::TestWithParam<PaperCase> { };

TEST_P(PaperSizes, TakeTheirSizeInTheOrientation)
{
    const PaperCase& c = GetParam();
    EXPECT_EQ(Printer::paper_number(c.name), c.number);
    // What the caller passes for a listed paper does not matter.
    const ViewParameters view = Printer::view_parameters(c.number, c.orientation, 1, 2);
    EXPECT_DOUBLE_EQ(view.paper_width_mm, c.width_mm);
    EXPECT_DOUBLE_EQ(view.paper_height_mm, c.height_mm);
    // At 96 pixels to the inch a millimetre is 96 / 25.4, about 3.77953 pixels, so page_width is
    // the paper width in pixels at zoom 1.
    EXPECT_NEAR(view.page_width(), c.width_mm * 3.77953, 1e-9);
    // pixel_width rounds the scaled width to whole pixels: A4 portrait at 0.5 gives lround(210 *
    // 3.77953 * 0.5) = lround(396.85) = 397.
    EXPECT_EQ(view.pixel_width(0.5), static_cast<int>(std::lround(c.width_mm * 3.77953 * 0.5)));
}

// Landscape swaps the portrait sizes, as the two A4 rows show.
INSTANTIATE_TEST_SUITE_P(Printer, PaperSizes,
    testing::Values(PaperCase { "A4", 9, Orientation::portrait, 210, 297 },
        PaperCase { "A4", 9, Orientation::landscape, 297, 210 },
        PaperCase { "A3", 8, Orientation::portrait, 297, 420 },
        PaperCase { "B4 (JIS)", 12, Orientation::portrait, 257, 364 },
        PaperCase { "B5 (JIS)", 13, Orientation::landscape, 257, 182 },
        PaperCase { "Letter", 1, Orientation::portrait, 215.9, 279.4 },
        PaperCase { "Legal", 5, Orientation::portrait, 215.9, 355.6 }),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "B4 (JIS)" in portrait is named B4__JIS__portrait.
        std::string name = std::string(info.param.name) + "_"
            + (info.param.orientation == Orientation::portrait ? "portrait" : "landscape");
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(Printer, CustomSizeTurnsWithTheOrientationWhicheverWayItIsGiven)
{
    // Custom paper (256) puts the shorter side across in portrait and the longer one across in
    // landscape, whichever order the sizes come in.
    for (auto [w, h] : { std::pair { 100.0, 200.0 }, std::pair { 200.0, 100.0 } }) {
        const ViewParameters portrait = Printer::view_parameters(256, Orientation::portrait, w, h);
        EXPECT_EQ(portrait.paper_width_mm, 100);
        EXPECT_EQ(portrait.paper_height_mm, 200);
        const ViewParameters landscape = Printer::view_parameters(256, Orientation::landscape, w, h);
        EXPECT_EQ(landscape.paper_width_mm, 200);
        EXPECT_EQ(landscape.paper_height_mm, 100);
    }
    // A zero side, or one far too large, is rejected with invalid_argument.
    EXPECT_THROW(Printer::view_parameters(256, Orientation::portrait, 0, 100), std::invalid_argument);
    EXPECT_THROW(Printer::view_parameters(256, Orientation::portrait, 100, 1e9), std::invalid_argument);
    // The custom paper is the last entry in the paper table.
    EXPECT_EQ(Printer::paper_index(256), Printer::papers().size() - 1);
    // Numbers and names that are not in the table give an empty result rather than an index or a
    // number.
    EXPECT_FALSE(Printer::paper_index(4711));
    EXPECT_FALSE(Printer::paper_number("No such paper"));
}

// Runs a shell command and returns everything it wrote to standard output. A command that cannot
// be started gives an empty string, and the exit status is not checked.
std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t read = 0;
    // fread returns 0 at the end of the output or on an error, which ends the loop.
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

PreparedReport three_pages()
{
    Report report;
    ReportPage& page = test::add_plain_page(report, 100);
    Band& data = test::add_band(page, { BandKind::master_data, "Data", 40, 6 });
    test::add_memo(data, "인쇄 줄 [Line]", 0, 0, 300, 20);
    // The preparer needs a measurer to lay out the memo text before it breaks the report into
    // pages.
    CairoTextMeasurer measurer;
    return ReportPreparer(report, measurer).prepare();
}

class FilePrinter : public testing::Test {
protected:
    void SetUp() override
    {
        // Keeps any value already set, so that TearDown can put it back.
        if (const char* old = std::getenv(Printer::file_printer_variable))
            m_old = old;
    }
    void TearDown() override
    {
        if (m_old)
            setenv(Printer::file_printer_variable, m_old->c_str(), 1);
        else
            unsetenv(Printer::file_printer_variable);
    }
    tavlo::test::TempDir m_dir;
    std::optional<std::string> m_old;
};

TEST_F(FilePrinter, WritesAPdfOfThePagesAsked)
{
    const PreparedReport prepared = three_pages();
    ASSERT_EQ(prepared.page_count(), 3u);
    const auto file = m_dir.path() / "out.pdf";
    // With the variable set there is at least one printer, and "File" comes first.
    setenv(Printer::file_printer_variable, file.c_str(), 1);
    EXPECT_TRUE(Printer::has_printers());
    EXPECT_EQ(Printer::printer_names().front(), "File");

    PrintJob job;
    job.pages = { 2, 3 };
    const PrintResult result = Printer::print(prepared, job);
    EXPECT_EQ(result.printer, "File");
    EXPECT_EQ(result.file, file);
    // result.pages counts the pages written, here pages 2 and 3.
    EXPECT_EQ(result.pages, 2);
    // The rest needs pdftotext to read the PDF back; without it the test ends as skipped.
    if (system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = run("pdftotext '" + file.string() + "' - 2>/dev/null");
    // Page 1's first line must be absent, and lines from pages 2 and 3 must be present.
    EXPECT_EQ(text.find("인쇄 줄 1"), std::string::npos) << text;
    EXPECT_NE(text.find("인쇄 줄 3"), std::string::npos) << text;
    EXPECT_NE(text.find("인쇄 줄 6"), std::string::npos) << text;
}

TEST_F(FilePrinter, WritesEveryCopyInTheOrderAPrinterGivesThem)
{
    const PreparedReport prepared = three_pages();
    const auto file = m_dir.path() / "copies.pdf";
    setenv(Printer::file_printer_variable, file.c_str(), 1);
    if (system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    // The first row of each sheet says which page it is.
    const auto first_rows = [&] {
        std::vector<std::string> rows;
        // Extracts one sheet at a time; past the last sheet pdftotext gives no report text, and
        // that ends the scan.
        for (int sheet = 1;; ++sheet) {
            const std::string text = run("pdftotext -f " + std::to_string(sheet) + " -l "
                + std::to_string(sheet) + " '" + file.string() + "' - 2>/dev/null");
            if (text.find("인쇄 줄") == std::string::npos)
                return rows;
            // The text up to the first newline is the sheet's first row.
            rows.push_back(text.substr(0, text.find('\n')));
        }
    };
    PrintJob job;
    job.pages = { 1, 3 };
    job.copies = 2;
    // Two pages times two copies make four sheets.
    EXPECT_EQ(Printer::print(prepared, job).pages, 4);
    EXPECT_EQ(
        first_rows(), (std::vector<std::string> { "인쇄 줄 1", "인쇄 줄 5", "인쇄 줄 1", "인쇄 줄 5" }));
    // Uncollated copies repeat each page before moving to the next.
    job.collate = false;
    Printer::print(prepared, job);
    // Exactly four rows again, so the second print replaced the first file instead of adding to
    // it.
    EXPECT_EQ(
        first_rows(), (std::vector<std::string> { "인쇄 줄 1", "인쇄 줄 1", "인쇄 줄 5", "인쇄 줄 5" }));
}

TEST_F(FilePrinter, AFolderGetsANewFileForEachPrint)
{
    const PreparedReport prepared = three_pages();
    // A path ending in a slash names a folder, here one that does not exist yet.
    setenv(Printer::file_printer_variable, (m_dir.path() / "prints/").c_str(), 1);
    PrintJob job;
    // The title names the file, and '/', which cannot appear in a file name, becomes '_'.
    job.title = "월말/보고";
    const PrintResult first = Printer::print(prepared, job);
    const PrintResult second = Printer::print(prepared, job);
    EXPECT_EQ(first.file.parent_path(), m_dir.path() / "prints");
    // Each print into the folder takes the next number: -1, then -2.
    EXPECT_EQ(first.file.filename(), "월말_보고-1.pdf");
    EXPECT_EQ(second.file.filename(), "월말_보고-2.pdf");
    EXPECT_TRUE(std::filesystem::exists(first.file));
    EXPECT_TRUE(std::filesystem::exists(second.file));
}

TEST_F(FilePrinter, BadJobsFailClearly)
{
    const PreparedReport prepared = three_pages();
    setenv(Printer::file_printer_variable, (m_dir.path() / "out.pdf").c_str(), 1);
    PrintJob beyond;
    // Page 5 is beyond the report's three pages.
    beyond.pages = { 2, 5 };
    EXPECT_THROW(Printer::print(prepared, beyond), PrinterError);
    PrintJob no_copies;
    no_copies.copies = 0;
    EXPECT_THROW(Printer::print(prepared, no_copies), PrinterError);
    // An empty report cannot be printed either.
    EXPECT_THROW(Printer::print(PreparedReport {}), PrinterError);
    // A file printer that cannot write says so and leaves nothing behind.
    setenv(Printer::file_printer_variable, (m_dir.path() / "missing" / "x" / "out.pdf").c_str(), 1);
    // The folders missing/x do not exist, so the write cannot succeed.
    EXPECT_THROW(Printer::print(prepared), PrinterError);
}

TEST_F(FilePrinter, WithoutAnyPrinterPrintingFails)
{
    // Without the variable only real printers remain, and on a machine that has some, the failure
    // cannot be checked.
    unsetenv(Printer::file_printer_variable);
    if (Printer::has_printers())
        GTEST_SKIP() << "this machine has printers";
    try {
        Printer::print(three_pages());
        FAIL() << "printed without a printer";
    } catch (const PrinterError& error) {
        // The error text is fixed and checked word for word.
        EXPECT_STREQ(error.what(), "No printer is installed");
    }
}

} // namespace
} // namespace tavlo::report
