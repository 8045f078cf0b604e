// A grid printed through the report object: binding it (and refusing what
// is not a grid), the bands and memos its layout becomes, and what the
// printed rows hold (row numbers, formatted values, group totals, order).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "karvo/preview/t_preview_form.h"
#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/date_edit_properties.h"
#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/user_dataset.h"
#include "platform/text/blanks.h"
#include "platform/ui/application.h"
#include "platform/ui/status_bar.h"
#include "tests/karvo/karvo_test_helpers.h"
#include "tests/karvo/report/fake_bridge.h"
#include "tests/support/grid_form.h"

namespace tavlo::karvo {
namespace {

using com::ComPtr;
using com::Variant;
using test::FakeBridge;

// Flattens every text draw command of every prepared page, in page and draw order, into its
// trimmed text, so expectations ignore padding such as the trailing space in the indicator memo's
// text.
std::vector<std::string> printed_texts(const report::PreparedReport& prepared)
{
    std::vector<std::string> result;
    for (const report::PreparedPage& page : prepared.pages)
        for (const report::DrawCommand& command : page.commands)
            if (command.kind == report::DrawKind::text)
                result.emplace_back(text::trim_blanks(page.text_of(command)));
    return result;
}

// Keeps only memo children, in child order; the static_cast relies on the kind check just before
// it.
std::vector<report::Memo*> memos_of(const report::Band& band)
{
    std::vector<report::Memo*> memos;
    for (const auto& child : band.children())
        if (child->kind() == report::ComponentKind::memo)
            memos.push_back(static_cast<report::Memo*>(child.get()));
    return memos;
}

class GridReportTest : public tavlo::test::GridFormTest {
protected:
    // Every test starts from a 600 by 300 form holding one banded view with one band; that band's
    // caption is the first text in each expected printout.
    void SetUp() override
    {
        GridFormTest::SetUp();
        make(600, 300);
        m_view = &grid->create_view();
        m_band = &m_view->add_band();
        m_band->set_caption("기본");
    }

    grid::BandedColumn& add_column(const std::string& caption, grid::ValueType type = grid::ValueType::String)
    {
        grid::BandedColumn& column = m_view->add_column(type);
        column.set_caption(caption);
        // A fixed width of 100 gives every column an equal share when auto width divides the page.
        column.set_width(100);
        return column;
    }

    void add_record(const std::vector<grid::Value>& values)
    {
        // Values go to columns by position; columns beyond the list stay unset.
        const int record = m_view->data().append_record();
        for (std::size_t i = 0; i < values.size(); ++i)
            m_view->data().set_value(record, static_cast<int>(i), values[i]);
    }

    // Two columns, name and amount, three records in storage order C, A, B.
    void add_people()
    {
        add_column("이름");
        add_column("금액", grid::ValueType::Integer);
        // Storage order C, A, B differs from name order, so tests can tell storage order apart
        // from sorted order.
        for (const auto& [name, amount] : { std::pair { "C", 30 }, { "A", 10 }, { "B", 20 } })
            add_record({ grid::Value::from_text(name), grid::Value::from_integer(amount) });
    }

    void bind(bool sorted_row_index = true, bool visible_only = true)
    {
        // Each call makes a new bridge around the grid and replaces the previous one held in
        // m_bridge.
        m_bridge = FakeBridge::make(grid);
        m_core.set_grid(ComPtr<IrwNativeObject>(m_bridge), "", "이름|금액", visible_only, sorted_row_index);
    }

    std::vector<report::Band*> bands() const
    {
        // report() is reached through a const_cast for this const helper; with no page yet the
        // result is empty rather than an error.
        auto& report = const_cast<ReportCore&>(m_core).report();
        return report.page_count() == 0 ? std::vector<report::Band*> {} : report.page(0).bands();
    }
    report::Band& band(report::BandKind kind) const
    {
        for (report::Band* band : bands())
            if (band->band_kind() == kind)
                return *band;
        // Throwing makes a missing band fail the test instead of returning a reference to nothing.
        throw std::logic_error("no such band");
    }
    // Prepares the report afresh on each call, so settings changed after add_grid_data show up in
    // the output.
    std::vector<std::string> printed() { return printed_texts(m_core.prepare_report()); }
    double printable_width() { return m_core.report().page(0).printable_width(); }

    ReportCore m_core;
    grid::BandedTableView* m_view = nullptr;
    grid::Band* m_band = nullptr;
    ComPtr<FakeBridge> m_bridge;
};

TEST_F(GridReportTest, SetGridTakesOnlyBridgedGrids)
{
    // A bare TReport rather than the fixture's core, so the COM entry points and their error
    // descriptions are exercised.
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    const auto set_grid = [&](const Variant& grid, bool native) {
        return report->SetGrid(grid.value(), nullptr, nullptr, VARIANT_TRUE, VARIANT_TRUE,
            native ? VARIANT_TRUE : VARIANT_FALSE);
    };
    // Not an object: nothing happens, and AddGridData then adds nothing.
    EXPECT_EQ(set_grid(Variant(5), true), S_OK);
    EXPECT_EQ(set_grid(Variant(), true), S_OK);
    EXPECT_FALSE(report->core().grid_binding().bound());
    EXPECT_EQ(
        report->AddGridData(VARIANT_TRUE, VARIANT_TRUE, 9, 1, 9, 1, 9, 1, VARIANT_TRUE, 0, VARIANT_FALSE),
        S_OK);
    // No page means the unbound AddGridData built nothing.
    EXPECT_EQ(report->core().report().page_count(), 0u);

    auto not_a_grid = FakeBridge::make(m_view);
    // This bridge hands out the view instead of the grid, which SetGrid must reject with a
    // description.
    EXPECT_NE(set_grid(Variant(static_cast<IDispatch*>(not_a_grid.get())), true), S_OK);
    EXPECT_EQ(test::error_description(), "Grid 객체가 아닙니다");
    auto foreign = FakeBridge::make(grid, false);
    EXPECT_NE(set_grid(Variant(static_cast<IDispatch*>(foreign.get())), true), S_OK)
        << "no native-object interface";
    auto bridge = FakeBridge::make(grid);
    // With the last flag false the call is expected to fail; FakeBridge knows no member names,
    // since its GetIDsOfNames answers DISP_E_UNKNOWNNAME for any name.
    EXPECT_NE(set_grid(Variant(static_cast<IDispatch*>(bridge.get())), false), S_OK)
        << "no GridObject member";
    EXPECT_FALSE(report->core().grid_binding().bound()) << "failures leave the binding as it was";

    // Records are added only now, so the successful bind is checked to see all three of them.
    add_people();
    EXPECT_EQ(set_grid(Variant(static_cast<IDispatch*>(bridge.get())), true), S_OK)
        << test::error_description();
    ASSERT_TRUE(report->core().grid_binding().bound());
    // The bound dataset carries the default name and one record per grid record.
    EXPECT_EQ(report->core().grid_binding().dataset()->name(), "Grid_DefaultDataSet");
    EXPECT_EQ(report->core().grid_binding().dataset()->record_count(), 3);
    EXPECT_EQ(report->core().variable_text("GRID_DEFAULT_VARIABLE_KEY"), "");
}

TEST_F(GridReportTest, LayoutBecomesHeaderDataAndFooterBands)
{
    add_people();
    // A second band holding a third column puts two band captions above the column captions in the
    // header.
    grid::Band& second = m_view->add_band();
    second.set_caption("합계");
    add_column("비고").set_band_index(second.index());
    // Footer sum of the amount column: 30 + 10 + 20 = 60.
    m_view->data_view().add_footer_summary(1, grid::SummaryKind::Sum);
    auto options = m_view->display_options();
    options.indicator = true;
    options.footer = true;
    options.column_auto_width = true;
    m_view->set_display_options(options);
    bind();
    m_core.add_grid_data(GridDataOptions {});

    const std::vector<report::Memo*> header = memos_of(band(report::BandKind::header));
    std::vector<std::string> captions;
    for (const report::Memo* memo : header)
        captions.push_back(memo->text());
    EXPECT_EQ(captions, (std::vector<std::string> { "기본", "합계", "이름", "금액", "비고" }));
    // Index 2 is the first column caption, after the two band captions.
    EXPECT_DOUBLE_EQ(header[2]->top(), header[0]->bottom()) << "column headers sit under the band headers";

    const std::vector<report::Memo*> data = memos_of(band(report::BandKind::master_data));
    ASSERT_EQ(data.size(), 4u);
    // Data memos hold field references rather than values: the indicator field first, then one
    // field per column by index.
    EXPECT_EQ(data[0]->text(), "[_GRID_INDICATOR_] ");
    EXPECT_EQ(data[1]->text(), "[column0]");
    EXPECT_EQ(data[3]->text(), "[column2]");
    EXPECT_DOUBLE_EQ(data[0]->left(), 0);
    EXPECT_DOUBLE_EQ(data[1]->left(), data[0]->right()) << "the row numbers take the indicator's share";
    EXPECT_NEAR(data[3]->right(), printable_width(), 0.5) << "columns fill the printable width";
    EXPECT_EQ(band(report::BandKind::master_data).dataset_name(), "Grid_DefaultDataSet");

    const std::vector<report::Memo*> footer = memos_of(band(report::BandKind::footer));
    ASSERT_EQ(footer.size(), 1u) << "only columns with a footer summary";
    EXPECT_EQ(footer[0]->text(), "60");
    EXPECT_EQ(footer[0]->frame().sides, 0);

    // Row numbers start at 0 by default, and rows print in storage order.
    EXPECT_EQ(printed(),
        (std::vector<std::string> {
            "기본", "합계", "이름", "금액", "비고", "0", "C", "30", "1", "A", "10", "2", "B", "20", "60" }));
}

TEST_F(GridReportTest, GeometryCases)
{
    add_people();
    grid::BandedColumn& under = add_column("아래");
    // Row index 1 moves this column to a second line under the first, so only two columns share
    // the width.
    under.set_row_index(1);
    auto options = m_view->display_options();
    options.band_headers = false;
    options.column_auto_width = true;
    m_view->set_display_options(options);
    bind();
    // The indicator is asked for, but the view does not show one, so none is printed.
    m_core.add_grid_data(GridDataOptions { .indicator = true });
    const std::vector<report::Memo*> data = memos_of(band(report::BandKind::master_data));
    ASSERT_EQ(data.size(), 3u) << "the view shows no indicator: none printed";
    EXPECT_DOUBLE_EQ(data[0]->left(), 0);
    EXPECT_NEAR(data[1]->right(), printable_width(), 0.5);
    EXPECT_DOUBLE_EQ(data[2]->top(), data[0]->top() + data[0]->height()) << "stacked columns at Y and Y + H";
    EXPECT_DOUBLE_EQ(data[0]->height(), (9 + 8) + 3);

    // clear() drops the earlier bands so that each rebind starts from an empty report.
    m_core.clear();
    options.header_height = 1;
    m_view->set_display_options(options);
    bind();
    m_core.add_grid_data(GridDataOptions {});
    EXPECT_DOUBLE_EQ(memos_of(band(report::BandKind::header))[0]->height(), 0) << "a one-pixel header height";

    m_core.clear();
    options.column_headers = false;
    m_view->set_display_options(options);
    bind();
    m_core.add_grid_data(GridDataOptions {});
    EXPECT_TRUE(bands().empty()) << "no column headers, no bands";
}

TEST_F(GridReportTest, EmptyGridPrintsOneFramelessRow)
{
    add_column("이름");
    auto options = m_view->display_options();
    options.indicator = true;
    m_view->set_display_options(options);
    bind();
    m_core.add_grid_data(GridDataOptions {});
    const report::Band& data = band(report::BandKind::master_data);
    // With no records the data band gets no dataset, prints exactly one row, and every memo in it
    // is frameless.
    EXPECT_TRUE(data.dataset_name().empty());
    EXPECT_EQ(data.row_count(), 1);
    for (const report::Memo* memo : memos_of(data))
        EXPECT_EQ(memo->frame().sides, 0) << memo->text();
}

TEST_F(GridReportTest, RowNumbersAndDatesPrintAsAsked)
{
    add_column("이름");
    grid::BandedColumn& date = add_column("일자", grid::ValueType::DateTime);
    date.create_properties(grid::EditorKind::Date);
    add_record({ grid::Value::from_text("가"), grid::Value::from_date(45356) }); // 2024-03-05
    add_record({ grid::Value::from_text("나"), grid::Value::from_date(45357) });
    auto options = m_view->display_options();
    options.indicator = true;
    m_view->set_display_options(options);
    bind();
    m_core.add_grid_data(GridDataOptions { .header_reprint_on_new_page = true });
    EXPECT_TRUE(band(report::BandKind::header).reprint_on_new_page());

    EXPECT_EQ(printed(),
        (std::vector<std::string> {
            "기본", "이름", "일자", "0", "가", "2024-03-05", "1", "나", "2024-03-06" }));
    // Both settings apply on the next preparation without calling add_grid_data again: numbering
    // starts at 1 and dates use the slash.
    m_core.set_base_seq(1);
    m_core.set_date_separator("/");
    EXPECT_EQ(printed(),
        (std::vector<std::string> {
            "기본", "이름", "일자", "1", "가", "2024/03/05", "2", "나", "2024/03/06" }));
}

TEST_F(GridReportTest, CheckBoxesPrintAsMarksWhenPicturesAreSupported)
{
    add_column("이름");
    add_column("확인", grid::ValueType::Boolean).create_properties(grid::EditorKind::CheckBox);
    add_record({ grid::Value::from_text("가"), grid::Value::from_bool(true) });
    add_record({ grid::Value::from_text("나"), grid::Value::from_bool(false) });
    bind();
    m_core.add_grid_data(GridDataOptions {});
    // By default true prints as a filled mark and false as an empty one.
    EXPECT_EQ(printed(), (std::vector<std::string> { "기본", "이름", "확인", "가", "■", "나", "□" }));
    m_core.clear();
    bind();
    m_core.add_grid_data(GridDataOptions { .support_image = false });
    const std::vector<std::string> raw = printed();
    // Only the absence of the filled mark is checked here, not what the raw values print as.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), "■"), 0) << "raw values without pictures";
}

TEST_F(GridReportTest, GroupedRowsAreFollowedByTheirGroupsTotals)
{
    add_column("지점");
    add_column("금액", grid::ValueType::Integer);
    for (const auto& [branch, amount] : { std::pair { "G1", 1 }, { "G2", 5 }, { "G1", 2 } })
        add_record({ grid::Value::from_text(branch), grid::Value::from_integer(amount) });
    // Grouping by the branch column gathers both G1 records before G2, even though the storage
    // order is G1, G2, G1.
    m_view->data_view().set_group_index(0, 0);
    m_view->data_view().set_always_expanded(true);
    m_view->data_view().add_group_summary(1, grid::SummaryKind::Sum, "합계 0");
    bind();
    // The dataset holds 5 rows: the 3 records plus one total row for each of the 2 groups.
    EXPECT_EQ(m_core.grid_binding().dataset()->record_count(), 5);
    m_core.add_grid_data(GridDataOptions {});
    // G1's total is 1 + 2 = 3 and G2's is 5, each printed through the summary format.
    const std::vector<std::string> expected { "기본", "지점", "금액", "G1", "1", "G1", "2", "합계 3", "G2",
        "5", "합계 5" };
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(printed(), expected) << "each preparation starts again from the first row";
}

TEST_F(GridReportTest, NestedGroupsCloseInnermostFirst)
{
    add_column("지점");
    add_column("창구");
    add_column("금액", grid::ValueType::Integer);
    for (const auto& [branch, desk, amount] :
        { std::tuple { "A", "a1", 1 }, { "A", "a1", 2 }, { "A", "a2", 4 }, { "B", "b1", 8 } })
        add_record({ grid::Value::from_text(branch), grid::Value::from_text(desk),
            grid::Value::from_integer(amount) });
    m_view->data_view().set_group_index(0, 0);
    m_view->data_view().set_group_index(1, 1);
    m_view->data_view().set_always_expanded(true);
    // Totals: A/a1 is 1 + 2 = 3, A/a2 is 4, A is 3 + 4 = 7, B/b1 is 8 and B is 8.
    m_view->data_view().add_group_summary(2, grid::SummaryKind::Sum, "합계 0");
    bind();
    m_core.add_grid_data(GridDataOptions {});
    // Each total follows its group's rows: a2's, then A's when B begins, and
    // at the end b1's, then B's.
    const std::vector<std::string> expected { "기본", "지점", "창구", "금액", "A", "a1", "1", "A", "a1", "2",
        "합계 3", "A", "a2", "4", "합계 4", "합계 7", "B", "b1", "8", "합계 8", "합계 8" };
    EXPECT_EQ(printed(), expected);
}

TEST_F(GridReportTest, StorageOrderIgnoresSorting)
{
    add_people();
    m_view->data_view().set_sort_order(0, grid::SortOrder::Ascending);
    // With sorted row index the records follow the view's ascending sort: A, B, C.
    bind(true);
    m_core.add_grid_data(GridDataOptions {});
    EXPECT_EQ(
        printed(), (std::vector<std::string> { "기본", "이름", "금액", "A", "10", "B", "20", "C", "30" }));
    // No add_grid_data follows this bind; the bands already built print the rows of the new
    // binding, now in storage order C, A, B.
    bind(false);
    EXPECT_EQ(
        printed(), (std::vector<std::string> { "기본", "이름", "금액", "C", "30", "A", "10", "B", "20" }));
}

TEST_F(GridReportTest, CrossTabPairsShownCaptionsWithTheirValues)
{
    add_people();
    // Called before any bind: the cross tab needs a grid, so it adds no page.
    m_core.add_cross_tab(GridCrossTabOptions {});
    EXPECT_EQ(m_core.report().page_count(), 0u) << "no grid, no cross tab";

    // Hiding the name column leaves only the amount column, so the cross tab prints that column's
    // caption and the three amounts in storage order.
    m_view->column(0).set_visible(false);
    bind();
    m_core.add_cross_tab(GridCrossTabOptions { .header_colour = 0x00FF00 });
    // The component is looked up by name and then cast, so a component of another type under that
    // name also fails the assertion.
    auto* cross_tab = dynamic_cast<report::CrossTab*>(m_core.report().find("GridRptCrossTabView"));
    ASSERT_NE(cross_tab, nullptr);
    EXPECT_FALSE(cross_tab->show_row_header()) << "the view shows no indicator";
    EXPECT_FALSE(cross_tab->show_row_totals());
    EXPECT_EQ(cross_tab->aggregate(), report::CrossTabAggregate::none);
    EXPECT_EQ(printed(), (std::vector<std::string> { "금액", "30", "10", "20" }));
}

TEST_F(GridReportTest, PreviewWindowShowsTheGrid)
{
    add_people();
    bind();
    m_core.add_grid_data(GridDataOptions {});
    std::string counter;
    std::vector<std::uint8_t> shot;
    // The modal driver runs when the preview is shown modally. It reads the status bar's first
    // panel, takes a screenshot, and closes the form so that show_preview returns.
    ui::Application::instance().set_modal_driver([&](ui::Form& form) {
        auto& preview = dynamic_cast<TPreviewForm&>(form);
        counter = preview.status_bar().panel_text(0);
        shot = ui::Application::instance().screenshot(form);
        form.close();
    });
    m_core.show_preview();
    // The first panel is only required to contain a 1 somewhere.
    EXPECT_NE(counter.find('1'), std::string::npos) << counter;
    EXPECT_FALSE(shot.empty());
    // Setting TAVLO_KEEP_PRINT_PAGES to a directory keeps the screenshot there as preview.png.
    if (const char* keep = std::getenv("TAVLO_KEEP_PRINT_PAGES"))
        std::ofstream(std::string(keep) + "/preview.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(shot.data()), static_cast<std::streamsize>(shot.size()));
}

// The host may release the grid control while a report still holds its
// grid: the report must then fail with a message, never read the dead grid.
TEST_F(GridReportTest, ReleasedGridFailsCleanly)
{
    add_people();
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    auto bridge = FakeBridge::make(grid);
    ASSERT_EQ(report->SetGrid(Variant(static_cast<IDispatch*>(bridge.get())).value(), nullptr, nullptr,
                  VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE),
        S_OK);
    // The report is fully built while the grid is still alive, so any later failure can come only
    // from the release.
    ASSERT_EQ(
        report->AddGridData(VARIANT_TRUE, VARIANT_TRUE, 9, 1, 9, 1, 9, 1, VARIANT_TRUE, 0, VARIANT_FALSE),
        S_OK);

    bridge->forget(); // as the real bridge hears before its grid goes
    // The bridge has already forgotten the grid, so GetNativeObject returns null before the form
    // reset destroys the grid and the fixture's pointer is cleared.
    form.reset();
    grid = nullptr;

    // Preparation throws, while the COM Print reports failure through its HRESULT and an error
    // description that mentions the release.
    EXPECT_THROW(report->core().prepare_report(), std::runtime_error);
    EXPECT_NE(report->Print(), S_OK);
    EXPECT_NE(test::error_description().find("released"), std::string::npos) << test::error_description();
    EXPECT_NE(
        report->AddGridData(VARIANT_TRUE, VARIANT_TRUE, 9, 1, 9, 1, 9, 1, VARIANT_TRUE, 0, VARIANT_FALSE),
        S_OK);
    // Clear still succeeds and drops the dead binding.
    EXPECT_EQ(report->Clear(), S_OK);
    EXPECT_FALSE(report->core().grid_binding().bound());
}

} // namespace
} // namespace tavlo::karvo
