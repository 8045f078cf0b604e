/*
 * Checks the rendering back ends on prepared reports: font mapping and text measuring, PDF output
 * read back with pdftotext and pdfinfo, and page images compared with a reference PNG and by
 * single pixels. Most tests use a table report with Korean names, a page title from a script
 * variable and a page-count footer. Preparing it with a Cairo measurer fixes the pages before each
 * writer runs. Tests that need the command-line tools skip themselves when the tools are absent.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/report/band.h"
#include "platform/report/cairo_text_measurer.h"
#include "platform/report/font_cache.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/memory_dataset.h"
#include "platform/report/page_image.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/picture.h"
#include "platform/report/report_preparer.h"
#include "platform/report/report_units.h"
#include "platform/report/shape.h"
#include "platform/ui/picture.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

namespace tavlo::report {
namespace {

using test::add_band;
using test::add_memo;

// The value after "<key>:" on its line of pdfinfo's output.
std::string info_value(const std::string& info, const std::string& key)
{
    // Matches the first "key:" anywhere in the output, so a key must be given with pdfinfo's own
    // spacing, as "Page    1 size" is below.
    const auto at = info.find(key + ":");
    if (at == std::string::npos)
        return {};
    // Skips the spaces that pad the value; if no newline follows, substr takes the rest of the
    // text.
    const auto start = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// Returns the command's standard output, or an empty string when the pipe cannot be opened; the
// exit status is ignored.
std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

bool have_pdftotext()
{
    // command -v exits with 0 only when the tool is on the path, and its output is discarded.
    return system("command -v pdftotext > /dev/null 2>&1") == 0;
}

// A table of `rows` records, Korean names among them, with page numbers.
std::unique_ptr<Report> table_report(int rows)
{
    auto report = std::make_unique<Report>();
    // Each record holds a running number, a Korean name ending in that number, and an amount of i
    // * 1000.5, so the third record is 3, "홍길동 3", 2001.0.
    auto people
        = std::make_shared<MemoryDataset>("People", std::vector<std::string> { "No", "Name", "Amount" });
    for (int i = 0; i < rows; ++i)
        people->add_record({ Value(i + 1), Value("홍길동 " + std::to_string(i + 1)), Value(i * 1000.5) });
    report->add_dataset(people);
    ReportPage& page = report->add_page();
    Band& title = add_band(page, { BandKind::page_header, "PageHeader1", 30 });
    // The heading text comes from the pagetitle script variable, which is set below.
    Memo& heading = add_memo(title, "[pagetitle]", 0, 0, 700, 26);
    heading.font().size = 14;
    heading.font().style = font_bold;
    report->script_variables().set("pagetitle", Value("월간 거래 보고서"));
    Band& header = add_band(page, { BandKind::header, "Header1", 20, 1, true });
    Band& data = add_band(page, { BandKind::master_data, "MasterData1", 20 });
    data.set_dataset_name("People");
    const char* captions[] = { "번호", "이름", "금액" };
    const char* fields[] = { "[No]", "[Name]", "[Amount]" };
    // Each column is 200 units wide; captions are grey and centred, names are left aligned and
    // numbers right aligned.
    for (int c = 0; c < 3; ++c) {
        Memo& caption = add_memo(header, captions[c], c * 200, 0, 200, 20);
        caption.set_frame({ frame_all, 1, black });
        caption.set_fill(rgb_colour(220, 220, 220));
        caption.set_horizontal_alignment(HorizontalAlignment::center);
        Memo& cell = add_memo(data, fields[c], c * 200, 0, 200, 20);
        cell.set_frame({ frame_all, 1, black });
        cell.set_horizontal_alignment(c == 1 ? HorizontalAlignment::left : HorizontalAlignment::right);
    }
    Band& footer = add_band(page, { BandKind::page_footer, "PageFooter1", 20 });
    // [Page] and [TotalPages] are what the PDF test reads back as "Page 2 of 2".
    add_memo(footer, "Page [Page] of [TotalPages]", 0, 0, 600, 20)
        .set_horizontal_alignment(HorizontalAlignment::center);
    return report;
}

PreparedReport prepare(Report& report)
{
    // The measurer supplies text widths and line heights while the preparer breaks the report into
    // pages.
    CairoTextMeasurer measurer;
    return ReportPreparer(report, measurer).prepare();
}

TEST(Fonts, SystemNamesMapToTheProjectFaces)
{
    FontCache& fonts = FontCache::instance();
    // System Korean face names map to Nanum families, and the fixed-width 굴림체 maps to the coding
    // variant.
    EXPECT_EQ(fonts.family_of({ "굴림", 9 }), "NanumGothic");
    EXPECT_EQ(fonts.family_of({ "굴림체", 9 }), "NanumGothicCoding");
    // Hangul is not in DejaVu: it falls back to Nanum, Latin stays DejaVu.
    ReportFont verdana { "Verdana", 9 };
    FontCache::Font& entry = fonts.font(verdana);
    // Within one font, Latin and Hangul glyphs come from different faces.
    EXPECT_NE(fonts.glyph(entry, U'A').face, fonts.glyph(entry, U'가').face);
}

TEST(Fonts, MeasuringIsLinearAndMatchesTheCache)
{
    CairoTextMeasurer measurer;
    const ReportFont small { "굴림", 9 };
    const ReportFont large { "굴림", 18 };
    // One Hangul syllable at 9 points is more than 5 pixels wide.
    const double one = measurer.text_width("가", small);
    EXPECT_GT(one, 5);
    // Equal syllables add up to three times one, within 0.001.
    EXPECT_NEAR(measurer.text_width("가나다", small), 3 * one, 1e-3);
    // Unhinted: twice the size is twice the width (to pango's 1/1024 units).
    EXPECT_NEAR(
        measurer.text_width("Tavlo 보고서", large), 2 * measurer.text_width("Tavlo 보고서", small), 0.02);
    // A line is taller than the font's size: 9 points at 96 / 72 pixels per point is 12 pixels.
    EXPECT_GT(measurer.line_height(small), 9 * 96.0 / 72);
    // Empty text has zero width.
    EXPECT_EQ(measurer.text_width("", small), 0);
    // Bytes that are not UTF-8 are measured, not trusted.
    EXPECT_GT(measurer.text_width("\xFF\xFE", small), 0);
}

TEST(Pdf, KoreanTextExtractsAsWritten)
{
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    // Sixty rows fill two pages, so the footer must read "Page 2 of 2".
    auto report = table_report(60);
    PreparedReport prepared = prepare(*report);
    ASSERT_EQ(prepared.page_count(), 2u);
    tavlo::test::TempDir dir;
    const auto path = dir.path() / "table.pdf";
    // The title passed here is what pdfinfo reports as Title.
    PdfWriter::write(prepared, path, { "월간 거래 보고서", "Tavlo", {} });
    const std::string text = run("pdftotext -layout '" + path.string() + "' - 2>/dev/null");
    EXPECT_NE(text.find("월간 거래 보고서"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("홍길동 1"), std::string::npos);
    EXPECT_NE(text.find("홍길동 60"), std::string::npos);
    EXPECT_NE(text.find("번호"), std::string::npos);
    EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);
    const std::string info = run("pdfinfo '" + path.string() + "' 2>/dev/null");
    // info_value returns an empty string when pdfinfo prints nothing, so these checks fail in that
    // case too.
    EXPECT_EQ(info_value(info, "Pages"), "2") << info;
    EXPECT_EQ(info_value(info, "Title"), "월간 거래 보고서") << info;
}

TEST(Pdf, PlainTableStaysSmall)
{
    auto report = table_report(500);
    PreparedReport prepared = prepare(*report);
    // to_bytes builds the PDF in memory without writing a file.
    const std::vector<std::uint8_t> bytes = PdfWriter::to_bytes(prepared);
    ASSERT_GT(prepared.page_count(), 5u);
    // The average size per page stays under 25 KiB while 500 rows spread over many pages.
    EXPECT_LT(bytes.size() / prepared.page_count(), 25u * 1024);
    // A PDF begins with "%PDF-".
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-");
}

TEST(Pdf, PagesKeepTheirOwnSize)
{
    if (!have_pdftotext())
        GTEST_SKIP() << "poppler-utils is not installed";
    Report report;
    report.add_page();
    ReportPage& landscape = report.add_page();
    landscape.set_orientation(Orientation::landscape);
    // The first page stays portrait; the second is turned to landscape.
    PreparedReport prepared = prepare(report);
    tavlo::test::TempDir dir;
    const auto path = dir.path() / "sizes.pdf";
    PdfWriter::write(prepared, path);
    const std::string info = run("pdfinfo -f 1 -l 2 '" + path.string() + "' 2>/dev/null");
    // A4 in points is 210 and 297 millimetres at 72 / 25.4 points each, 595.276 by 841.89, and the
    // landscape page has them swapped.
    EXPECT_EQ(info_value(info, "Page    1 size"), "595.276 x 841.89 pts (A4)") << info;
    EXPECT_EQ(info_value(info, "Page    2 size"), "841.89 x 595.276 pts (A4)") << info;
}

TEST(Pdf, UnwritablePathFailsAndLeavesNothing)
{
    tavlo::test::TempDir dir;
    auto report = table_report(1);
    PreparedReport prepared = prepare(*report);
    const auto path = dir.path() / "missing" / "out.pdf";
    // The folder "missing" does not exist, and the writer does not create it.
    EXPECT_THROW(PdfWriter::write(prepared, path), std::runtime_error);
    // After the failure not even that folder is left.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// Every kind of object on one page, compared with a reference image.
TEST(PageImage, MatchesTheReference)
{
    Report report;
    ReportPage& page = test::add_plain_page(report, 300);
    // This width comes to 400 report units, which is 400 pixels at zoom 1.
    page.set_paper_width_mm(400 / units_per_mm);
    Band& band = add_band(page, { BandKind::report_title, "Title", 300 });
    Memo& title = add_memo(band, "보고서 Report", 10, 10, 200, 30);
    // The whole font is set at once: face, size, bold and underline styles, and colour.
    title.font() = { "굴림", 16, font_bold | font_underline, rgb_colour(0, 0, 128) };
    title.set_frame({ frame_left | frame_bottom, 2, rgb_colour(200, 0, 0) });
    title.set_fill(rgb_colour(255, 255, 200));
    title.set_vertical_alignment(VerticalAlignment::center);
    Memo& right = add_memo(band, "오른쪽 123", 220, 10, 170, 30);
    right.set_horizontal_alignment(HorizontalAlignment::right);
    right.set_frame({ frame_all, 1, black });
    Memo& wrapped = add_memo(band, "줄 바꿈이 되는 긴 글자 모음입니다 centered", 10, 50, 120, 60);
    wrapped.set_horizontal_alignment(HorizontalAlignment::center);
    wrapped.set_frame({ frame_all, 1, black });
    // With word wrap off the long text stays on one line, so it must be cut at the box's edge.
    Memo& clipped = add_memo(band, "This text is far too long for its box", 140, 50, 80, 20);
    clipped.set_word_wrap(false);
    clipped.set_frame({ frame_all, 1, black });
    clipped.font().name = "Verdana";
    const ShapeKind kinds[] = { ShapeKind::rectangle, ShapeKind::rounded_rectangle, ShapeKind::ellipse,
        ShapeKind::triangle, ShapeKind::diagonal_down, ShapeKind::diagonal_up };
    // Six shapes in a row, 60 units apart, with every even one filled.
    for (int i = 0; i < 6; ++i) {
        auto shape = std::make_unique<Shape>();
        shape->set_bounds(10 + i * 60, 130, 50, 40);
        shape->set_shape(kinds[i]);
        shape->set_pen_width(2);
        shape->set_pen_colour(rgb_colour(0, 100, 0));
        if (i % 2 == 0)
            shape->set_fill(rgb_colour(180, 200, 255));
        band.add(std::move(shape));
    }
    auto line = std::make_unique<Line>();
    // A line of zero height runs straight across.
    line->set_bounds(10, 185, 380, 0);
    line->set_pen_width(3);
    band.add(std::move(line));
    // A 4 by 4 red bitmap, saved as PNG and loaded into the picture.
    ui::Picture checker(4, 4, ui::rgb_colour(255, 0, 0));
    auto picture = std::make_unique<Picture>();
    picture->set_bounds(230, 200, 80, 60);
    // keep_aspect fits the 4 by 4 square into 80 by 60 as 60 by 60, centred across: x 240 to 300,
    // y 200 to 260.
    picture->set_sizing(PictureSizing::keep_aspect);
    picture->set_frame({ frame_all, 1, black });
    picture->set_data(PictureData::from_bytes(checker.save_png()));
    band.add(std::move(picture));

    PreparedReport prepared = prepare(report);
    // Page 0 at zoom 1.
    const ui::Picture image = PageImage::render(prepared, 0, 1.0);
    EXPECT_EQ(image.width(), 400);
    EXPECT_TRUE(tavlo::test::matches_golden_png(
        image.save_png(), tavlo::test::source_dir() / "tests/platform/report/golden/all_objects.png"));

    // Spot checks that do not depend on the reference.
    EXPECT_EQ(image.pixel(100, 38), ui::rgb_colour(255, 255, 200)); // the title's fill
    EXPECT_EQ(image.pixel(250, 230), ui::rgb_colour(255, 0, 0)); // the picture, centred
    // x 235 lies in the 10-pixel margin to the left of the scaled image, so the page's white shows
    // through there.
    EXPECT_EQ(image.pixel(235, 230), ui::rgb_colour(255, 255, 255));
    // Clipped text leaves nothing to the right of its box.
    for (int y = 52; y < 68; ++y) {
        // x 222 to 228 lies just right of the clipped box, which ends at 220 with its 1-pixel
        // frame; y 52 to 67 keeps to the box's rows.
        for (int x = 222; x < 229; ++x)
            EXPECT_EQ(image.pixel(x, y), ui::rgb_colour(255, 255, 255)) << x << "," << y;
    }
}

TEST(PageImage, ScalesAndRejectsBadRequests)
{
    auto report = table_report(3);
    PreparedReport prepared = prepare(*report);
    const ui::Picture small = PageImage::render(prepared, 0, 0.5);
    const ui::Picture large = PageImage::render(prepared, 0, 2.0);
    // Four times the zoom gives four times the width, within 2 pixels of rounding.
    EXPECT_NEAR(large.width(), 4 * small.width(), 2);
    // Three rows fit on one page, so there is no page 1.
    EXPECT_THROW(PageImage::render(prepared, 1), std::out_of_range);
    // A zoom of 0 and a zoom of 100 both lie outside the accepted range.
    EXPECT_THROW(PageImage::render(prepared, 0, 0), std::invalid_argument);
    EXPECT_THROW(PageImage::render(prepared, 0, 100), std::invalid_argument);
    tavlo::test::TempDir dir;
    PageImage::write_png(prepared, 0, dir.path() / "page.png");
    // A written page image comes to more than 1000 bytes of PNG.
    EXPECT_GT(std::filesystem::file_size(dir.path() / "page.png"), 1000u);
}

} // namespace
} // namespace tavlo::report
