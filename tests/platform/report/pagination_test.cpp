/*
 * Tests how ReportPreparer lays bands out on pages. Each case builds a report through the
 * fixture's make_report from a body height and a list of BandSpec rows, then prepares it with a
 * FixedTextMeasurer. The result is compared with band_layout's summary, where band names appear in
 * print order and a bar separates pages. Further tests cover hidden bands, loose page objects, the
 * inputs that throw PreparationError, the page limit, a progress callback that stops early and a
 * split band that keeps text lines whole.
 */
#include <gtest/gtest.h>

#include "platform/report/fixed_text_measurer.h"
#include "platform/report/preparation_error.h"
#include "platform/report/report_preparer.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/named_rows.h"

namespace tavlo::report {
namespace {

using test::BandSpec;

// Short aliases keep the table readable; each BandSpec row gives kind, name and height, then
// optionally a row count and whether a header repeats on every page.
constexpr auto PH = BandKind::page_header;
constexpr auto PF = BandKind::page_footer;
constexpr auto T = BandKind::report_title;
constexpr auto S = BandKind::report_summary;
constexpr auto H = BandKind::header;
constexpr auto D = BandKind::master_data;
constexpr auto F = BandKind::footer;

struct PaginationCase {
    const char* name;
    double body;
    std::vector<BandSpec> bands;
    const char* expected;
};

class Pagination : public testing::TestWithParam<PaginationCase> { };

TEST_P(Pagination, PlacesBandsOnPages)
{
    const PaginationCase& c = GetParam();
    auto report = test::make_report(c.body, c.bands);
    FixedTextMeasurer measurer;
    PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
    EXPECT_EQ(test::band_layout(prepared), c.expected);
    // Every table case runs to the end, so complete must be set.
    EXPECT_TRUE(prepared.complete);
}

// In HeaderReprintedOnEveryPage the 60-unit body takes page header and footer of 10 each, the
// header 10 and three rows, then repeats PH and H for the last two rows. In
// PageFooterSpaceReserved the footer's 20 is kept free on every page, so three 10-unit rows fill
// the remaining 30. A summary too tall for the space left moves to a new page. A header with no
// room for its first row moves with that row. A repeating header that leaves no room for a row is
// not repeated.
const PaginationCase k_pagination_cases[] = {
    { "AllOnOnePage", 100,
        { { PH, "PH", 10 }, { H, "H", 10 }, { D, "D", 10, 3 }, { F, "F", 10 }, { PF, "PF", 10 } },
        "PH H D D D F PF" },
    { "HeaderReprintedOnEveryPage", 60,
        { { PH, "PH", 10 }, { H, "H", 10, 1, true }, { D, "D", 10, 5 }, { F, "F", 10 }, { PF, "PF", 10 } },
        "PH H D D D PF | PH H D D F PF" },
    { "HeaderNotReprintedUnlessAsked", 60,
        { { PH, "PH", 10 }, { H, "H", 10 }, { D, "D", 10, 5 }, { F, "F", 10 }, { PF, "PF", 10 } },
        "PH H D D D PF | PH D D F PF" },
    { "BandExactlyFillsPage", 50, { { D, "D", 50, 2 } }, "D | D" },
    { "RowsExactlyFillPages", 40, { { D, "D", 10, 8 } }, "D D D D | D D D D" },
    { "BandTallerThanPageIsSplit", 50, { { D, "D", 120, 1 } }, "D | D | D" },
    { "TallBandStartsOnFreshPage", 50, { { T, "T", 10 }, { D, "D", 120, 1 } }, "T | D | D | D" },
    { "PageFooterSpaceReserved", 50, { { D, "D", 10, 5 }, { PF, "PF", 20 } }, "D D D PF | D D PF" },
    { "EmptyDatasetPrintsNothing", 100,
        { { PH, "PH", 10 }, { H, "H", 10 }, { D, "D", 10, 0 }, { F, "F", 10 } }, "PH" },
    { "ZeroHeightBands", 20, { { H, "H", 0 }, { D, "D", 0, 4 }, { F, "F", 0 } }, "H D D D D F" },
    { "TitleBeforePageHeaderOnFirstPageOnly", 40, { { T, "T", 10 }, { PH, "PH", 10 }, { D, "D", 10, 3 } },
        "T PH D D | PH D" },
    { "SummaryMovesToNextPage", 50, { { D, "D", 10, 4 }, { S, "S", 20 } }, "D D D D | S" },
    { "SummaryPrintsAfterEverything", 100, { { S, "S", 10 }, { D, "D", 10, 2 } }, "D D S" },
    { "HeaderKeptWithFirstRow", 50, { { D, "D1", 10, 4 }, { H, "H", 10 }, { D, "D2", 10, 2 } },
        "D1 D1 D1 D1 | H D2 D2" },
    { "OrphanFooterPrintsOnce", 100, { { F, "F", 10 }, { D, "D", 10, 1 } }, "F D" },
    { "TallPageHeaderLeavesRoomForNothingElse", 30, { { PH, "PH", 30 } }, "PH" },
    { "TallHeaderIsNotRepeated", 30, { { H, "H", 25, 1, true }, { D, "D", 10, 3 } }, "H | D D D" },
};

// EmptyDatasetPrintsNothing shows that a data band with no rows also drops its header and footer;
// ZeroHeightBands shows that bands of height zero still print and never fill a page.
INSTANTIATE_TEST_SUITE_P(Cases, Pagination, testing::ValuesIn(k_pagination_cases), tavlo::test::RowName());

TEST(Pagination, HiddenDataBandTakesItsHeaderAndFooterAlong)
{
    auto report = test::make_report(
        100, { { H, "H", 10 }, { D, "D", 10, 2 }, { F, "F", 10 }, { D, "Other", 10, 1 } });
    // Hiding the data band also drops the header and footer around it, while the second data band,
    // listed after the footer, still prints.
    static_cast<Band*>(report->find("D"))->set_visible(false);
    FixedTextMeasurer measurer;
    EXPECT_EQ(test::band_layout(ReportPreparer(*report, measurer).prepare()), "Other");
}

TEST(Pagination, ObjectsOnThePageTakeTheirPlaceAmongTheBands)
{
    auto report = test::make_report(100, { { D, "D1", 10, 1 }, { D, "D2", 10, 1 } });
    auto memo = std::make_unique<Memo>();
    memo->set_name("Loose");
    memo->set_bounds(0, 50, 50, 15); // D1's top is 0, D2's 100
    memo->set_text("loose");
    report->page(0).add(std::move(memo));
    FixedTextMeasurer measurer;
    PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
    // The loose memo's top of 50 lies between the bands' tops, so it prints between them as its
    // own entry with its own height of 15.
    EXPECT_EQ(test::band_layout(prepared), "D1 Loose D2");
    EXPECT_FLOAT_EQ(prepared.pages[0].bands[1].height, 15);
}

TEST(Pagination, NoRoomBelowPageHeadersIsAnError)
{
    // The page header's 20 and the page footer's 10 use all 30 units, leaving no room for a data
    // row.
    auto report = test::make_report(30, { { PH, "PH", 20 }, { PF, "PF", 10 }, { D, "D", 5, 1 } });
    FixedTextMeasurer measurer;
    EXPECT_THROW(ReportPreparer(*report, measurer).prepare(), PreparationError);
}

TEST(Pagination, MarginsWiderThanThePaperAreAnError)
{
    Report report;
    ReportPage& page = report.add_page();
    // The first and third margins, 150 mm each, together exceed the paper width, so preparation
    // throws instead of laying out.
    page.set_margins_mm(150, 10, 150, 10);
    FixedTextMeasurer measurer;
    EXPECT_THROW(ReportPreparer(report, measurer).prepare(), PreparationError);
}

TEST(Pagination, StopsAtThePageLimit)
{
    auto report = test::make_report(50, { { D, "D", 50, 1000 } });
    FixedTextMeasurer measurer;
    ReportPreparer preparer(*report, measurer);
    // Each 50-unit row fills a 50-unit page, so 1000 rows would need 1000 pages and the limit of
    // 10 is reached.
    preparer.set_max_pages(10);
    EXPECT_THROW(preparer.prepare(), PreparationError);
}

TEST(Pagination, ProgressCanStopThePreparation)
{
    auto report = test::make_report(50, { { D, "D", 50, 100 } });
    FixedTextMeasurer measurer;
    ReportPreparer preparer(*report, measurer);
    // The callback gets the page count so far and returns false to stop; stopping at three leaves
    // three pages and complete false.
    preparer.set_progress([](std::size_t pages) { return pages < 3; });
    PreparedReport prepared = preparer.prepare();
    EXPECT_FALSE(prepared.complete);
    EXPECT_EQ(prepared.page_count(), 3u);
}

TEST(Pagination, EveryDesignPageStartsANewPage)
{
    Report report;
    for (int i = 0; i < 2; ++i) {
        // Each design page starts a fresh output page, even though both pairs of rows would fit on
        // one.
        ReportPage& page = test::add_plain_page(report, 100);
        test::add_band(page, { D, "D" + std::to_string(i), 10, 2 });
    }
    FixedTextMeasurer measurer;
    EXPECT_EQ(test::band_layout(ReportPreparer(report, measurer).prepare()), "D0 D0 | D1 D1");
}

TEST(Pagination, ReportWithoutPagesPreparesNoPages)
{
    Report report;
    FixedTextMeasurer measurer;
    // A report with no design pages yields no output and no error.
    EXPECT_EQ(ReportPreparer(report, measurer).prepare().page_count(), 0u);
}

TEST(Pagination, SplitBandKeepsLinesWhole)
{
    // A 10-line stretching memo (pitch 12) on 50-unit pages: cuts fall on
    // line tops, so each page shows whole lines only.
    auto report = test::make_report(50, {});
    Band& band = test::add_band(report->page(0), { D, "D", 10, 1 });
    band.set_stretch(true);
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += (i ? "\n" : "") + std::string("line") + std::to_string(i);
    Memo& memo = test::add_memo(band, text, 0, 0, 100, 10);
    memo.set_stretch(true);
    memo.set_gap_y(0);
    memo.set_line_spacing(0);
    // This measurer gives 6 units a character and 12 a line; with gap and spacing set to zero,
    // four lines (48) fit in 50, so ten lines take pages of 4, 4 and 2.
    FixedTextMeasurer measurer(6, 12);
    PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
    ASSERT_EQ(prepared.page_count(), 3u);
    std::vector<std::string> lines;
    for (const PreparedPage& page : prepared.pages) {
        for (const std::string& t : test::page_texts(page)) {
            std::size_t start = 0;
            // Splitting every printed text at newlines lets the count prove that no line was cut
            // or printed twice across the page breaks.
            while (true) {
                const auto end = t.find('\n', start);
                lines.push_back(t.substr(start, end - start));
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        }
    }
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(test::page_texts(prepared.pages[0]).front(), "line0\nline1\nline2\nline3");
    EXPECT_EQ(test::page_texts(prepared.pages[2]).front(), "line8\nline9");
}

} // namespace
} // namespace tavlo::report
