// Decorations the report object adds to a template: account line boxes
// (placed from the right edge, kept there when the page turns) and the
// customer's logo.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "karvo/report/account_line_boxes.h"
#include "karvo/report/report_core.h"
#include "karvo/report/report_logo.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/picture.h"
#include "platform/report/picture_data.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "tests/support/named_rows.h"

namespace tavlo::karvo {
namespace {

// One row holds the test name, the caption text, the separator and the captions expected.
struct SplitCase {
    const char* name;
    const char* captions;
    const char* separator;
    std::vector<std::string> expected;
};

class CaptionSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(CaptionSplit, Splits)
{
    EXPECT_EQ(split_account_captions(GetParam().captions, GetParam().separator), GetParam().expected);
}

// "'|'" is the separator with its quotes, which the text never contains, so the text stays one
// caption. A trailing separator adds an empty last caption, and empty text gives none.
INSTANTIATE_TEST_SUITE_P(Cases, CaptionSplit,
    testing::Values(SplitCase { "ThreeCaptions", "담당|과장|부장", "|", { "담당", "과장", "부장" } },
        SplitCase { "DefaultSeparatorLeavesOne", "A|B", "'|'", { "A|B" } },
        SplitCase { "TrailingSeparatorAddsAnEmptyOne", "A|B|", "|", { "A", "B", "" } },
        SplitCase { "EmptyGivesNone", "", "|", {} }, SplitCase { "NoSeparatorInText", "AB", "|", { "AB" } }),
    tavlo::test::RowName());

// Each test gets one page whose title band ReportTitle1, 60 high, holds Picture1 at left 0, top
// 10, 150 wide and 40 high.
class ReportDecorations : public testing::Test {
protected:
    void SetUp() override
    {
        report::ReportPage& page = m_core.report().add_page();
        auto title = std::make_unique<report::Band>(report::BandKind::report_title);
        title->set_name("ReportTitle1");
        title->set_height(60);
        m_title = &page.add(std::move(title));
        auto picture = std::make_unique<report::Picture>();
        picture->set_name("Picture1");
        picture->set_bounds(0, 10, 150, 40);
        m_picture = &m_title->add(std::move(picture));
    }

    // Returns the title band's children of the given kind that are tagged AcctLineBox, in child
    // order, cast to T.
    template <class T> std::vector<T*> boxes(report::ComponentKind kind) const
    {
        std::vector<T*> found;
        for (const auto& child : m_title->children())
            if (child->kind() == kind && child->tag() == "AcctLineBox")
                found.push_back(static_cast<T*>(child.get()));
        return found;
    }
    double printable_width() { return m_core.report().page(0).printable_width(); }

    ReportCore m_core;
    report::Band* m_title = nullptr;
    report::Picture* m_picture = nullptr;
};

// Kind 1 places the boxes on the title band, laid right to left, so the first box found holds C.
// Box k starts at the printable width minus (k+1) times 34; k = 2 starts 102 left of the right
// edge. Each shape is 35 high and does not shift when stretched. Its caption is 17 high with only
// a bottom frame.
TEST_F(ReportDecorations, AccountLineBoxesStandFromTheRightEdge)
{
    m_core.add_account_line_box(1, "A|B|C", "|", AccountLineBoxGeometry {});
    const auto captions = boxes<report::Memo>(report::ComponentKind::memo);
    const auto shapes = boxes<report::Shape>(report::ComponentKind::shape);
    ASSERT_EQ(captions.size(), 3u);
    ASSERT_EQ(shapes.size(), 3u);
    const double right = printable_width();
    const char* expected[] = { "C", "B", "A" };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(captions[k]->text(), expected[k]);
        EXPECT_DOUBLE_EQ(shapes[k]->left(), right - (k + 1) * 34);
        EXPECT_DOUBLE_EQ(captions[k]->left(), shapes[k]->left());
        EXPECT_DOUBLE_EQ(shapes[k]->height(), 35);
        EXPECT_DOUBLE_EQ(captions[k]->height(), 17);
        EXPECT_EQ(captions[k]->frame().sides, report::frame_bottom);
        EXPECT_FALSE(shapes[k]->shift_when_stretched());
    }

    // Turning the page keeps them at the right margin; nothing else moves.
    m_core.set_orientation(2);
    // After landscape, the rightmost shape ends at the new printable width and the leftmost
    // caption starts 102 before it, while Picture1 stays at 0.
    EXPECT_DOUBLE_EQ(shapes[0]->right(), printable_width());
    EXPECT_DOUBLE_EQ(captions[2]->left(), printable_width() - 3 * 34);
    EXPECT_DOUBLE_EQ(m_picture->left(), 0);
}

TEST_F(ReportDecorations, AccountLineBoxesNeedTheirBand)
{
    // Kinds 2 and 3 add no boxes to this page, which has only a title band. The geometry passed is
    // stored all the same.
    m_core.add_account_line_box(2, "A|B", "|", AccountLineBoxGeometry { 5, 0, 40, 45, 20 });
    EXPECT_TRUE(boxes<report::Shape>(report::ComponentKind::shape).empty()) << "no page header band";
    EXPECT_DOUBLE_EQ(m_core.account_line_box().width, 40) << "the geometry is kept all the same";
    m_core.add_account_line_box(3, "A|B", "|", AccountLineBoxGeometry {});
    EXPECT_TRUE(boxes<report::Shape>(report::ComponentKind::shape).empty());
}

TEST_F(ReportDecorations, CustomerLogos)
{
    ASSERT_NE(m_core.logo_library(), nullptr) << "the build puts Pelmo.dll beside the tests";
    // A name that finds nothing, or finds only a band, leaves the picture without data.
    m_core.set_report_logo("NoSuchPicture", "한빛은행");
    m_core.set_report_logo("ReportTitle1", "한빛은행");
    EXPECT_EQ(m_picture->data(), nullptr) << "only a picture object takes a logo";

    // The two customer names give logos of pixel width 150 and 170. The second also moves the
    // picture from top 10 to 12, and an empty name gets the LOGO_TAVLO resource.
    m_core.set_report_logo("Picture1", "한빛은행");
    ASSERT_NE(m_picture->data(), nullptr);
    EXPECT_EQ(m_picture->data()->pixel_width(), 150);
    EXPECT_DOUBLE_EQ(m_picture->top(), 10);
    m_core.set_report_logo("Picture1", "새솔증권");
    EXPECT_EQ(m_picture->data()->pixel_width(), 170);
    EXPECT_DOUBLE_EQ(m_picture->top(), 12) << "this logo sits lower";
    EXPECT_EQ(customer_logo("").resource, "LOGO_TAVLO") << "every other name has ours";
}

// The grid control's template holds every object its print job names, and
// shows the job's variables.
TEST(GridReportTemplate, HoldsWhatThePrintJobNames)
{
    // The template path comes from TAVLO_SOURCE_DIR, so the test needs that environment variable
    // set.
    const char* source = std::getenv("TAVLO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ReportCore core;
    core.load_from_file(std::filesystem::path(source) / "resources/reports/TavloReport.fr3");
    report::Report& report = core.report();
    for (const char* name : { "Memo1", "Memo2", "Memo4", "Memo6", "MorvaGridMemo1", "GridMemo1" }) {
        const report::ReportComponent* memo = report.find(name);
        ASSERT_NE(memo, nullptr) << name;
        EXPECT_EQ(memo->kind(), report::ComponentKind::memo) << name;
    }
    ASSERT_NE(report.find("Picture1"), nullptr);
    EXPECT_EQ(report.find("Picture1")->kind(), report::ComponentKind::picture);

    core.set_variable("pagetitle", report::Value("월별 실적"));
    core.set_variable("subtitle", report::Value("조건 하나"));
    core.set_variable("subtitle2", report::Value("조건 둘"));
    core.set_variable("FooterContents", report::Value("끝맺음"));
    std::string printed;
    // Every printed text is joined with "|" so a failing check shows all of it.
    for (const report::PreparedPage& page : core.prepare_report().pages)
        for (const report::DrawCommand& command : page.commands)
            if (command.kind == report::DrawKind::text)
                printed += std::string(page.text_of(command)) + "|";
    for (const char* text : { "월별 실적", "조건 하나", "조건 둘", "끝맺음" })
        EXPECT_NE(printed.find(text), std::string::npos) << text << " in " << printed;
}

} // namespace
} // namespace tavlo::karvo
