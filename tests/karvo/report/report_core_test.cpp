// What the report object's members and hooks do to the report: page
// headers, orientation, visibility and widths, and what prints when the
// report is prepared (user dataset fields, memo substitution, unknown names).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "karvo/datasets/t_user_data_set.h"
#include "karvo/datasets/user_data_set_entry.h"
#include "karvo/report/preview_client.h"
#include "karvo/report/preview_host.h"
#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/template_reader.h"
#include "tests/karvo/karvo_test_helpers.h"
#include "tests/support/temp_root.h"

namespace tavlo::karvo {
namespace {

using com::Bstr;
using com::ComPtr;
using com::Variant;
using test::call;
using test::error_description;

// Adds a band 20 high at the given top and returns the page's reference to it, so a test can keep
// changing the band after the page owns it.
report::Band& add_band(report::ReportPage& page, report::BandKind kind, const std::string& name, double top)
{
    auto band = std::make_unique<report::Band>(kind);
    band->set_name(name);
    band->set_top(top);
    band->set_height(20);
    return page.add(std::move(band));
}

// Adds a memo 20 high at top 0 inside its band, at the given left and width; these default to left
// 0 and width 100.
report::Memo& add_memo(
    report::Band& band, const std::string& name, const std::string& text, double left = 0, double width = 100)
{
    auto memo = std::make_unique<report::Memo>();
    memo->set_name(name);
    memo->set_text(text);
    memo->set_bounds(left, 0, width, 20);
    return band.add(std::move(memo));
}

// Collects the text of every text draw command in page order, so a test can compare everything
// that printed as one list.
std::vector<std::string> texts(const report::PreparedReport& prepared)
{
    std::vector<std::string> result;
    for (const report::PreparedPage& page : prepared.pages)
        for (const report::DrawCommand& command : page.commands)
            if (command.kind == report::DrawKind::text)
                result.emplace_back(page.text_of(command));
    return result;
}

// Turns a braced list of Variants into a vector for call's argument list.
std::vector<Variant> values(std::initializer_list<Variant> list)
{
    return list;
}

// Each test gets a fresh ReportCore; engine() reaches the report it wraps.
class ReportCoreTest : public testing::Test {
protected:
    ReportCore m_core;
    report::Report& engine() { return m_core.report(); }
};

// With no page header, the getter answers true and the setter does nothing. With one header per
// page, the getter reads only the last page's header (Header2, hidden), while the setter changes
// every page's header.
TEST_F(ReportCoreTest, PageHeaderVisibilityReadsTheLastPageHeader)
{
    EXPECT_TRUE(m_core.page_header_visible()) << "no page header reads as visible";
    m_core.set_page_header_visible(false);
    EXPECT_TRUE(m_core.page_header_visible()) << "writing without page headers does nothing";

    report::ReportPage& first = engine().add_page();
    report::ReportPage& second = engine().add_page();
    add_band(first, report::BandKind::page_header, "Header1", 0);
    add_band(second, report::BandKind::page_header, "Header2", 0).set_visible(false);
    EXPECT_FALSE(m_core.page_header_visible());
    m_core.set_page_header_visible(true);
    EXPECT_TRUE(static_cast<report::Band*>(engine().find("Header1"))->visible());
    EXPECT_TRUE(static_cast<report::Band*>(engine().find("Header2"))->visible());
    m_core.set_page_header_visible(false);
    EXPECT_FALSE(m_core.page_header_visible());
    EXPECT_FALSE(static_cast<report::Band*>(engine().find("Header1"))->visible());
}

// Only 2 turns the page landscape and only 1 turns it back; 0, 3 and -1 leave the page and the
// boxes alone. Going landscape moves each memo tagged AcctLineBox right by the printable width
// gained. A box at 600 ends at 600 plus that gain, so it keeps its distance from the right margin.
TEST_F(ReportCoreTest, OrientationKeepsAccountLineBoxesAtTheRightMargin)
{
    report::ReportPage& page = engine().add_page();
    report::Band& title = add_band(page, report::BandKind::report_title, "Title", 0);
    report::Memo& box = add_memo(title, "Box", "결재", 600, 34);
    box.set_tag("AcctLineBox");
    report::Memo& plain = add_memo(title, "Plain", "text", 100, 50);
    const double portrait_width = page.printable_width();

    for (int ignored : { 0, 3, -1 }) {
        m_core.set_orientation(ignored);
        EXPECT_EQ(page.orientation(), report::Orientation::portrait);
        EXPECT_DOUBLE_EQ(box.left(), 600);
    }

    m_core.set_orientation(2);
    EXPECT_EQ(page.orientation(), report::Orientation::landscape);
    const double gained = page.printable_width() - portrait_width;
    EXPECT_GT(gained, 0);
    EXPECT_DOUBLE_EQ(box.left(), 600 + gained);
    EXPECT_DOUBLE_EQ(plain.left(), 100) << "only account line boxes move";
    EXPECT_DOUBLE_EQ(plain.width(), 50);

    // Going back subtracts the same gain, which can leave a rounding error, so this check uses a
    // tolerance.
    m_core.set_orientation(1);
    EXPECT_EQ(page.orientation(), report::Orientation::portrait);
    EXPECT_NEAR(box.left(), 600, 1e-9);
}

TEST_F(ReportCoreTest, VisibilityAndWidthByName)
{
    report::ReportPage& page = engine().add_page();
    report::Band& band = add_band(page, report::BandKind::report_title, "Title", 0);
    report::Memo& memo = add_memo(band, "Memo2", "x");
    memo.set_auto_width(true);

    // A separate TReport with a template of its own, so its late-bound members act on a report
    // other than m_core's.
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    // Through the members, on a report object of its own.
    report->core().report().adopt_template(*report::TemplateReader::read(
        "<tavlo-report format-version=\"1\"><page name=\"P\" paper-size=\"9\" paper-width=\"210\" "
        "paper-height=\"297\" orientation=\"portrait\" margin-left=\"10\" margin-top=\"10\" "
        "margin-right=\"10\" "
        "margin-bottom=\"10\"><report-title name=\"T\" top=\"0\" height=\"20\">"
        "<memo name=\"GridMemo1\" left=\"0\" top=\"0\" width=\"100\" height=\"20\" auto-width=\"true\"/>"
        "</report-title></page></tavlo-report>"));
    report::Memo& grid_memo = static_cast<report::Memo&>(*report->core().report().find("GridMemo1"));
    // Even with the property name "anything", the false value hides the memo. A text value that is
    // no Boolean then leaves it hidden, and an unknown object name still succeeds.
    EXPECT_EQ(call(*report, u"SetReportCompoProp",
                  values({ Variant(u"GridMemo1"), Variant(u"anything"), Variant(false) })),
        S_OK);
    EXPECT_FALSE(grid_memo.visible());
    EXPECT_EQ(call(*report, u"SetReportCompoProp",
                  values({ Variant(u"GridMemo1"), Variant(u"visible"), Variant(u"not a Boolean") })),
        S_OK);
    EXPECT_FALSE(grid_memo.visible());
    EXPECT_EQ(call(*report, u"SetReportCompoProp",
                  values({ Variant(u"Nothing"), Variant(u"visible"), Variant(true) })),
        S_OK);
    EXPECT_EQ(
        call(*report, u"SetReportCompoProp", values({ Variant(u"T"), Variant(u"visible"), Variant(false) })),
        S_OK);
    EXPECT_FALSE(static_cast<report::Band*>(report->core().report().find("T"))->visible()) << "bands too";

    // SetMemoVisible also takes a band name: band T is hidden through it.
    EXPECT_EQ(call(*report, u"SetMemoVisible", values({ Variant(u"GridMemo1"), Variant(true) })), S_OK);
    EXPECT_TRUE(grid_memo.visible());
    EXPECT_EQ(call(*report, u"SetMemoVisible", values({ Variant(u"T"), Variant(false) })), S_OK);
    EXPECT_FALSE(static_cast<report::Band*>(report->core().report().find("T"))->visible())
        << "a band is no memo";

    // A width that is no number fails with a type mismatch and keeps both the width and auto
    // width. A numeric text sets the width and turns auto width off. For an unknown name the width
    // is never read, so the bad value succeeds.
    EXPECT_EQ(call(*report, u"SetMemoWidth", values({ Variant(u"GridMemo1"), Variant(u"wide") })),
        DISP_E_TYPEMISMATCH);
    EXPECT_DOUBLE_EQ(grid_memo.width(), 100);
    EXPECT_TRUE(grid_memo.auto_width()) << "a width that is no number changes nothing";
    EXPECT_EQ(call(*report, u"SetMemoWidth", values({ Variant(u"GridMemo1"), Variant(u"696") })), S_OK);
    EXPECT_DOUBLE_EQ(grid_memo.width(), 696);
    EXPECT_FALSE(grid_memo.auto_width());
    EXPECT_EQ(call(*report, u"SetMemoWidth", values({ Variant(u"Missing"), Variant(u"wide") })), S_OK)
        << "the width is read only for a memo";

    // The core's own set_memo_width takes the width from a callable.
    m_core.set_memo_width("Memo2", [] { return 50.0; });
    EXPECT_DOUBLE_EQ(memo.width(), 50);
}

TEST_F(ReportCoreTest, AutoWidthByBandThroughLateBinding)
{
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    report::Report& engine = report->core().report();
    report::ReportPage& page = engine.add_page();
    report::Band& band = add_band(page, report::BandKind::report_title, "TitleBand", 0);
    report::Memo& left = add_memo(band, "Left", "a", 5, 10);
    report::Memo& right = add_memo(band, "Right", "b", 5, 10);
    const double width = page.printable_width();

    // The result starts as 1, so an empty result afterwards shows the call wrote it.
    Variant result(1);
    EXPECT_EQ(call(*report, u"AutoWidthByBand", values({ Variant(u"TitleBand") }), &result), S_OK);
    EXPECT_TRUE(result.is_empty());
    EXPECT_DOUBLE_EQ(left.left(), 5) << "the band name alone changes nothing";

    // With 30 and 70, the band's memos are laid side by side from the left margin. For printable
    // width W, Left covers 0 to 0.3W, and Right starts at 0.3W and takes W - 0.3W, the rest of the
    // width.
    EXPECT_EQ(
        call(*report, u"AutoWidthByBand", values({ Variant(u"TitleBand"), Variant(30), Variant(70) })), S_OK);
    EXPECT_DOUBLE_EQ(left.left(), 0);
    EXPECT_DOUBLE_EQ(left.width(), width * 0.3);
    EXPECT_DOUBLE_EQ(right.left(), width * 0.3);
    EXPECT_DOUBLE_EQ(right.width(), width - width * 0.3);

    EXPECT_EQ(
        call(*report, u"AutoWidthByBand", values({ Variant(u"TitleBand"), Variant(u"x"), Variant(70) })),
        S_OK)
        << "an unreadable percentage is ignored";
    // After the unreadable percentage, Left still has the 0.3W width from the call before.
    EXPECT_DOUBLE_EQ(left.width(), width * 0.3);
    // The late-bound name must match in case, so the lower-case spelling is an unknown name. A
    // property put on this method finds no member.
    EXPECT_EQ(call(*report, u"autowidthbyband", values({ Variant(u"TitleBand"), Variant(50) })),
        DISP_E_UNKNOWNNAME);
    EXPECT_EQ(
        call(*report, u"AutoWidthByBand", values({ Variant(u"TitleBand") }), nullptr, DISPATCH_PROPERTYPUT),
        DISP_E_MEMBERNOTFOUND);
}

// The band's dataset name "users" finds the dataset made as "Users", and [a] and [B] find fields A
// and B, all ignoring case. A name that is no field prints as nothing between its angle brackets.
// The second row prints its text and real number as "넷" and "2.5".
TEST_F(ReportCoreTest, UserDatasetFieldsPrintByNameIgnoringCase)
{
    report::ReportPage& page = engine().add_page();
    report::Band& data = add_band(page, report::BandKind::master_data, "Data", 0);
    data.set_dataset_name("users");
    add_memo(data, "First", "[a]", 0);
    add_memo(data, "Second", "[B]", 100);
    add_memo(data, "Unknown", "<[Nobody]>", 200);
    auto entry = m_core.create_user_dataset("Users", 3, "A|B|C");
    entry->append({ Variant(1), Variant(2), Variant(3) });
    entry->append({ Variant(u"넷"), Variant(2.5), Variant() });

    EXPECT_EQ(
        texts(m_core.prepare_report()), (std::vector<std::string> { "1", "2", "<>", "넷", "2.5", "<>" }));
}

TEST_F(ReportCoreTest, TitleVariablesAreLeftToTheEngine)
{
    report::ReportPage& page = engine().add_page();
    report::Band& title = add_band(page, report::BandKind::report_title, "Title", 0);
    // Only pagetitle gets a value; SubTitle and missing both print empty, which gives "목록||".
    add_memo(title, "Page", "[pagetitle]|[SubTitle]|[missing]", 0, 400);
    m_core.set_variable("pagetitle", report::Value("목록"));
    EXPECT_EQ(texts(m_core.prepare_report()), (std::vector<std::string> { "목록||" }));
}

TEST_F(ReportCoreTest, ScriptVariableMemosPrintAsPlainText)
{
    report::ReportPage& page = engine().add_page();
    report::Band& title = add_band(page, report::BandKind::report_title, "Title", 0);
    add_memo(title, "Company", "[CompanyName]", 0, 300);
    add_memo(title, "Mixed", "Name: [CompanyName]", 300, 300);
    title.set_height(60);
    add_memo(title, "After", "[CompanyName] 귀하", 0, 300).set_top(20);
    add_memo(title, "Two", "[CompanyName] [Count]", 300, 300).set_top(20);
    // Neither name in the Engine memo is a script variable, so the engine evaluates it: Count 3
    // and one page in all give "3/1".
    add_memo(title, "Engine", "[Count]/[TotalPages]", 0, 300).set_top(40);
    // This value looks like an engine expression, yet every memo prints it as text and never
    // evaluates its [Page].
    m_core.set_variable("CompanyName", report::Value("[Page] & Co"));
    m_core.set_variable("Count", report::Value(3));
    // A memo that starts with a variable prints its values as they are, with
    // the text around them; the others keep their expressions and print the
    // values as text too.
    EXPECT_EQ(texts(m_core.prepare_report()),
        (std::vector<std::string> {
            "[Page] & Co", "Name: [Page] & Co", "[Page] & Co 귀하", "[Page] & Co 3", "3/1" }));
}

TEST_F(ReportCoreTest, TheSampleTemplatePrintsAUserDataset)
{
    m_core.load_from_file(tavlo::test::source_dir() / "resources/reports/UserDataSetList.fr3");
    auto entry = m_core.create_user_dataset("Users", 3, "Name|Dept|Amount");
    // Fields are split by \x01 and records by \x02, so this text gives two rows of three values
    // each.
    entry->add_records(u"김철수\x01영업\x01"
                       u"1200\x02이영희\x01총무\x01"
                       u"800");
    m_core.set_variable("pagetitle", report::Value("지점별 사용자"));
    const std::vector<std::string> printed = texts(m_core.prepare_report());
    const std::vector<std::string> expected { "지점별 사용자", "지점별 사용자", "Name", "Dept", "Amount",
        "김철수", "영업", "1200", "이영희", "총무", "800", "Page 1 of 1" };
    EXPECT_EQ(printed, expected);
}

// Stands in for the preview window. show_preview records the language it gets, prepares the report
// through the client and keeps the page count; show_designer only counts its calls.
class FakePreview final : public PreviewHost {
public:
    explicit FakePreview(PreviewClient& client)
        : m_client(client)
    { }
    void show_preview(const std::string& language) override
    {
        languages.push_back(language);
        pages = m_client.prepare_report().page_count();
    }
    void show_designer() override { ++designer_runs; }

    // These are static so a test can read them without holding the host, which the factory creates
    // inside the report object.
    static inline std::vector<std::string> languages;
    static inline std::size_t pages = 0;
    static inline int designer_runs = 0;

private:
    PreviewClient& m_client;
};

class WithFakePreview : public testing::Test {
protected:
    // Resets the counters, then installs a factory that builds FakePreview and keeps the factory
    // it replaces.
    WithFakePreview()
    {
        FakePreview::languages.clear();
        FakePreview::pages = 0;
        FakePreview::designer_runs = 0;
        m_previous = set_preview_host_factory([](PreviewClient& client) -> std::unique_ptr<PreviewHost> {
            return std::make_unique<FakePreview>(client);
        });
    }
    // Puts the previous factory back so later tests do not get the fake.
    ~WithFakePreview() override { set_preview_host_factory(std::move(m_previous)); }

    PreviewHostFactory m_previous;
};

// "eng" reaches the host upper-cased. Each ShowPreview prepares the report again through the
// client, and the single title band gives one page. The fill pass's last_row_seen stays at -1 for
// this report without a data band.
TEST_F(WithFakePreview, ShowPreviewGivesTheLanguageAndPreparesAnew)
{
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    add_band(report->core().report().add_page(), report::BandKind::report_title, "Title", 0);
    ASSERT_EQ(report->SetLanguage(Bstr(u"eng").get()), S_OK);
    ASSERT_EQ(report->ShowPreview(), S_OK) << error_description();
    ASSERT_EQ(report->ShowPreview(), S_OK);
    EXPECT_EQ(FakePreview::languages, (std::vector<std::string> { "ENG", "ENG" }));
    EXPECT_EQ(FakePreview::pages, 1u);
    EXPECT_EQ(report->core().fill_pass().last_row_seen, -1);
    ASSERT_EQ(report->ShowDesigner(), S_OK);
    EXPECT_EQ(FakePreview::designer_runs, 1);
}

// The dataset is declared with one field but named "Thing|Extra", so the memo's [Extra] lies
// beyond its fields. ShowPreview fails, and the error names both the dataset and the field in
// quotes.
TEST_F(WithFakePreview, AFieldNameBeyondTheFieldsFailsThePrintNamingIt)
{
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    report::ReportPage& page = report->core().report().add_page();
    report::Band& data = add_band(page, report::BandKind::master_data, "Data", 0);
    data.set_dataset_name("Things");
    add_memo(data, "Extra", "[Extra]");
    auto entry = report->core().create_user_dataset("Things", 1, "Thing|Extra");
    entry->append({ Variant(u"하나") });
    EXPECT_FALSE(SUCCEEDED(report->ShowPreview()));
    const std::string message = error_description();
    EXPECT_NE(message.find("\"Things\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"Extra\""), std::string::npos) << message;
    // Print fails the same way because it prepares the report before printing.
    EXPECT_FALSE(SUCCEEDED(report->Print())) << "Print prepares first";
}

} // namespace
} // namespace tavlo::karvo
