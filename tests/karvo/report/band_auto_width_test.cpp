/*
 * Checks auto_width_by_band, which lays out the memos of a named band side by side as percentages
 * of the page's printable width. The fixture builds a report with one page about 100 units wide
 * and a page-header band named Header. That band holds three memos, each at left 7 with width 11.
 * placements() reports each memo's left and width as percentages of the printable width, so
 * expectations read as plain percentages. The tests cover the last percentage taking whatever
 * width remains, zero width hiding a memo, inputs that change nothing, and an unreadable
 * percentage rejected before any memo moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "karvo/report/band_auto_width.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"

namespace tavlo::karvo {
namespace {

struct Placement {
    double left;
    double width;
    bool visible;
    // Defaulted equality compares the doubles exactly; it is only used to check that nothing
    // moved, where the values are unchanged.
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Lets gtest print a Placement in failure messages, marking hidden memos.
void PrintTo(const Placement& p, std::ostream* out)
{
    *out << "{" << p.left << ", " << p.width << (p.visible ? "" : ", hidden") << "}";
}

class BandAutoWidth : public testing::Test {
protected:
    BandAutoWidth()
    {
        report::ReportPage& page = m_report.add_page();
        page.set_margins_mm(0, 0, 0, 0);
        page.set_paper_width_mm(100 / 3.77953); // 100 report units wide, near enough
        // Percentages below are relative to this measured width rather than to the requested 100,
        // so any rounding of the paper size cancels out.
        m_width = page.printable_width();
        auto band = std::make_unique<report::Band>(report::BandKind::page_header);
        band->set_name("Header");
        report::Band& added = page.add(std::move(band));
        for (int i = 0; i < 3; ++i) {
            auto memo = std::make_unique<report::Memo>();
            memo->set_bounds(7, 0, 11, 20);
            m_memos.push_back(&added.add(std::move(memo)));
        }
    }

    std::vector<Placement> placements() const
    {
        std::vector<Placement> result;
        for (const report::Memo* memo : m_memos)
            result.push_back(
                { memo->left() / m_width * 100, memo->width() / m_width * 100, memo->visible() });
        return result;
    }

    report::Report m_report;
    double m_width = 0;
    std::vector<report::Memo*> m_memos;
};

TEST_F(BandAutoWidth, TheLastPercentageTakesTheRest)
{
    auto_width_by_band(m_report, "Header", { 30.0, 70.0 });
    // Two percentages place only the first two memos: 30, then 100 - 30 = 70 starting at 30; the
    // third memo keeps its original 7 and 11 units.
    const std::vector<Placement> expected { { 0, 30, true }, { 30, 70, true },
        { 7 / m_width * 100, 11 / m_width * 100, true } };
    const auto got = placements();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(got[i].left, expected[i].left, 1e-9) << i;
        EXPECT_NEAR(got[i].width, expected[i].width, 1e-9) << i;
    }
}

TEST_F(BandAutoWidth, RestIsWhateverIsLeftAndZeroWidthHides)
{
    auto_width_by_band(m_report, "Header", { 0.0, 60.0, 10.0 });
    const auto got = placements();
    EXPECT_NEAR(got[0].width, 0, 1e-9);
    EXPECT_FALSE(got[0].visible);
    // The hidden first memo takes no space, so the second starts at 0.
    EXPECT_NEAR(got[1].left, 0, 1e-9);
    EXPECT_NEAR(got[1].width, 60, 1e-9);
    EXPECT_NEAR(got[2].left, 60, 1e-9);
    EXPECT_NEAR(got[2].width, 40, 1e-9) << "the last one ignores its own percentage";
    EXPECT_TRUE(got[2].visible);
}

TEST_F(BandAutoWidth, NothingHappensWithoutPercentagesOrBand)
{
    const auto before = placements();
    auto_width_by_band(m_report, "Header", {});
    auto_width_by_band(m_report, "header", { 50.0, 50.0 }); // names are exact
    auto_width_by_band(m_report, "Missing", { 50.0, 50.0 });
    EXPECT_EQ(placements(), before);
    report::Report empty;
    auto_width_by_band(empty, "Header", { 50.0, 50.0 });
}

TEST_F(BandAutoWidth, AnUnreadablePercentageChangesNothing)
{
    const auto before = placements();
    EXPECT_THROW(
        auto_width_by_band(m_report, "Header", { 50.0, std::nullopt, 10.0, 5.0 }), std::invalid_argument);
    EXPECT_EQ(placements(), before);
    // The percentage of the one that takes the rest is never read.
    auto_width_by_band(m_report, "Header", { 50.0, std::nullopt });
    // Here the null is in the last slot, whose memo simply gets 100 - 50 = 50.
    EXPECT_NEAR(placements()[1].width, 50, 1e-9);
}

} // namespace
} // namespace tavlo::karvo
