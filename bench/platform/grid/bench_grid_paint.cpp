// Painting a full-HD grid view at 1k and at 1M records: the cost must follow
// the rows in view, not the record count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/picture.h"

namespace {

using namespace tavlo::grid;
namespace ui = tavlo::ui;

// Fourteen columns in three bands (the first fixed at the left), indicator,
// footer sums, a focused row.
struct PaintFixture {
    // The form owns the grid and the view; `grid` and `view` point into it and stay valid while
    // `form` lives.
    std::unique_ptr<ui::Form> form = std::make_unique<ui::Form>();
    GridControl* grid = nullptr;
    BandedTableView* view = nullptr;
    // The paint target matches the form's 1920 by 1080 client size.
    ui::Picture target { 1920, 1080 };

    explicit PaintFixture(int records, bool grouped)
    {
        form->set_border_style(ui::BorderStyle::none);
        form->set_client_size(1920, 1080);
        grid = &form->add<GridControl>();
        grid->set_bounds(0, 0, 1920, 1080);
        view = &grid->create_view();
        // Copies the options, changes them and sets them back, so they take effect in one call.
        ViewDisplayOptions display = view->display_options();
        display.indicator = true;
        display.footer = true;
        display.group_footers = GroupFooterMode::WhenExpanded;
        view->set_display_options(display);

        Band& left = view->add_band();
        left.set_caption("고객");
        left.set_fixed_kind(BandFixedKind::Left);
        Band& middle = view->add_band();
        middle.set_caption("거래");
        Band& right = view->add_band();
        right.set_caption("상태");

        struct Spec {
            const char* caption;
            ValueType type;
            EditorKind kind;
            Band* band;
            int row;
            int width;
        };
        // All columns are on band row 0. Their widths add up to 1690 pixels, under the 1920-pixel
        // width.
        const Spec specs[] = {
            { "지점", ValueType::String, EditorKind::Text, &left, 0, 70 },
            { "번호", ValueType::Integer, EditorKind::Text, &left, 0, 80 },
            { "고객명", ValueType::String, EditorKind::Text, &left, 0, 150 },
            { "메모", ValueType::String, EditorKind::Text, &left, 0, 200 },
            { "금액", ValueType::Currency, EditorKind::Currency, &middle, 0, 140 },
            { "수수료", ValueType::Currency, EditorKind::Currency, &middle, 0, 120 },
            { "잔액", ValueType::Currency, EditorKind::Currency, &middle, 0, 140 },
            { "거래일", ValueType::DateTime, EditorKind::Date, &middle, 0, 110 },
            { "계좌", ValueType::String, EditorKind::Text, &middle, 0, 160 },
            { "확인", ValueType::Boolean, EditorKind::CheckBox, &right, 0, 50 },
            { "채널", ValueType::String, EditorKind::Text, &right, 0, 100 },
            { "담당", ValueType::String, EditorKind::Text, &right, 0, 100 },
            { "비고", ValueType::String, EditorKind::Text, &right, 0, 180 },
            { "코드", ValueType::Integer, EditorKind::Text, &right, 0, 90 },
        };
        for (const Spec& s : specs) {
            BandedColumn& c = view->add_column(s.type);
            c.set_caption(s.caption);
            c.create_properties(s.kind);
            c.set_band_index(s.band->index());
            c.set_row_index(s.row);
            c.set_width(s.width);
            // Only the currency columns pass this cast. They get a format with positive and
            // negative sections, right alignment and a footer sum.
            if (auto* currency = dynamic_cast<CurrencyEditProperties*>(c.properties())) {
                currency->set_display_format(",0.##;-,0.##");
                currency->set_alignment_horz(AlignHorz::Right);
                c.set_footer_summary(SummaryKind::Sum, ",0");
            }
        }

        const char* branches[] = { "강남", "종로", "부산", "대구", "광주" };
        const char* names[] = { "김민수", "이서연", "박지훈", "최유진", "정하늘", "Kim & Lee Trading" };
        DataController& data = view->data();
        view->begin_update();
        data.reserve(records, 96);
        // `texts` owns each record's strings, and `fields` views them. The views are refreshed for
        // every record because reassigning a string may move its characters.
        std::vector<std::string> texts(14);
        std::vector<std::string_view> fields(14);
        for (int r = 0; r < records; ++r) {
            texts[0] = branches[r % 5];
            texts[1] = std::to_string(100000 + r);
            texts[2] = names[r % 6];
            texts[3] = r % 2 ? "정기 이체" : "창구 입금 메모";
            // Products in 64 bits: in an int they overflow long before a
            // million records, which is undefined behaviour.
            texts[4] = std::to_string((std::int64_t { r } * 7919) % 1000000) + ".50";
            texts[5] = std::to_string(500 + r % 900);
            texts[6] = std::to_string((std::int64_t { r } * 104729) % 90000000);
            // Months 1 to 9 and days 10 to 19, so every generated date is valid.
            texts[7] = "2024-0" + std::to_string(1 + r % 9) + "-1" + std::to_string(r % 10);
            texts[8] = "110-" + std::to_string(200000 + r % 700000);
            texts[9] = r % 3 ? "True" : "False";
            texts[10] = r % 4 ? "인터넷" : "창구";
            texts[11] = names[(r / 7) % 6];
            // Only every fifth row, where `r % 5` is 0, has a remark; the others are empty.
            texts[12] = r % 5 ? "" : "확인 필요";
            texts[13] = std::to_string(r % 97);
            for (int i = 0; i < 14; ++i)
                fields[static_cast<std::size_t>(i)] = texts[static_cast<std::size_t>(i)];
            data.append_texts(fields);
        }
        if (grouped) {
            // Grouping by branch gives five groups, all expanded so their rows are painted.
            view->column(0).set_group_index(0);
            view->data_view().expand_all();
        }
        view->end_update();
        form->show();
        grid->focus_row(3);
        grid->focus_visible_column(2);
        // Renders once so the first paint already has a layout.
        form->render();
    }

    void paint()
    {
        ui::Canvas canvas(target);
        grid->paint(canvas);
    }
};

// Keeps a single fixture and rebuilds it only when the arguments change. The old one is destroyed
// before the new one is built, so two million-record fixtures never exist at once.
PaintFixture& fixture(int records, bool grouped)
{
    static std::unique_ptr<PaintFixture> cached;
    static int cached_records = -1;
    static bool cached_grouped = false;
    if (!cached || cached_records != records || cached_grouped != grouped) {
        cached.reset();
        cached = std::make_unique<PaintFixture>(records, grouped);
        cached_records = records;
        cached_grouped = grouped;
    }
    return *cached;
}

// The whole view painted again, layout as it is.
void BM_PaintView(benchmark::State& state)
{
    PaintFixture& f = fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
    // Starts at the middle record, and one untimed paint comes first so the timed loop repaints an
    // existing layout.
    f.grid->set_top_row(static_cast<int>(state.range(0)) / 2);
    f.paint();
    for (auto _ : state)
        f.paint();
    // The number of rows laid out, which should stay level whether the view holds 1k or 1M
    // records.
    state.counters["rows_in_view"] = static_cast<double>(f.grid->view_info().rows().size());
}
BENCHMARK(BM_PaintView)
    ->ArgNames({ "records", "grouped" })
    ->Args({ 1000, 0 })
    ->Args({ 1000000, 0 })
    ->Args({ 1000, 1 })
    ->Args({ 1000000, 1 })
    ->Unit(benchmark::kMillisecond);

// Scrolling by a row and painting: a new layout every time.
void BM_ScrollAndPaint(benchmark::State& state)
{
    PaintFixture& f = fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
    const int middle = static_cast<int>(state.range(0)) / 2;
    int step = 0;
    for (auto _ : state) {
        // Cycles the top row through 40 positions from the middle, so every paint follows a
        // scroll.
        f.grid->set_top_row(middle + (step++ % 40));
        f.paint();
    }
}
BENCHMARK(BM_ScrollAndPaint)
    ->ArgNames({ "records", "grouped" })
    ->Args({ 1000, 0 })
    ->Args({ 1000000, 0 })
    ->Args({ 1000, 1 })
    ->Args({ 1000000, 1 })
    ->Unit(benchmark::kMillisecond);

// Paging and painting with every text shaped anew (nothing kept from
// earlier paints): the cost of a view never seen before.
void BM_PageAndPaint(benchmark::State& state)
{
    PaintFixture& f = fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
    // Page count is records / 60, but at least 1: 16 pages for 1000 records and 16666 for a
    // million.
    const int pages = std::max(1, static_cast<int>(state.range(0)) / 60);
    int page = 0;
    for (auto _ : state) {
        // Discards cached texts every iteration, so each paint shapes all its texts again.
        f.grid->painter().discard_cached_texts();
        f.grid->set_top_row((page++ % pages) * f.grid->visible_row_count());
        f.paint();
    }
}
BENCHMARK(BM_PageAndPaint)
    ->ArgNames({ "records", "grouped" })
    ->Args({ 1000, 0 })
    ->Args({ 1000000, 0 })
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
