// From ShowPreview to the first page painted in the preview window, for
// reports of 100 and 1,000 pages (40 rows of one memo a page).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "karvo/preview/t_preview_form.h"
#include "karvo/report/report_core.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/preview_control.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/ui/application.h"

namespace {

using namespace tavlo;

void build(report::Report& report, int pages)
{
    report::ReportPage& page = report.add_page();
    auto data = std::make_unique<report::Band>(report::BandKind::master_data);
    data->set_name("Data");
    data->set_height(25);
    // Rows come from the band's row count rather than a dataset, 40 to a page, so 100 pages are
    // 4,000 rows.
    data->set_row_count(pages * 40);
    auto memo = std::make_unique<report::Memo>();
    memo->set_name("Line");
    memo->set_text("항목 [Line] 거래 내역");
    memo->set_bounds(0, 0, 500, 22);
    data->add(std::move(memo));
    page.add(std::move(data));
}

void BM_ShowPreviewFirstPage(benchmark::State& state)
{
    // The 0 keeps any backend already set in the environment.
    setenv("TAVLO_UI_BACKEND", "headless", 0);
    karvo::ReportCore core;
    build(core.report(), static_cast<int>(state.range(0)));
    std::size_t pages = 0;
    // show_preview opens the window modally and hands it to this driver. The driver paints the
    // first page, reads the page count and closes the window, which lets show_preview return and
    // ends the iteration.
    ui::Application::instance().set_modal_driver([&](ui::Form& form) {
        auto& window = dynamic_cast<karvo::TPreviewForm&>(form);
        window.render();
        pages = static_cast<std::size_t>(window.preview().page_count());
        form.close();
    });
    for (auto _ : state)
        core.show_preview();
    // Cleared so that later modal forms are not driven by a lambda that refers to the local pages.
    ui::Application::instance().clear_modal_driver();
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ShowPreviewFirstPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
