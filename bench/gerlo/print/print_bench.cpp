// The print path of ShowPrint: a grid of three bands, eight columns, two
// group levels with group totals and a footer, handed to the report library
// by the print job, laid out, prepared and written as a PDF by the file
// printer. Also the memory the job adds above the loaded grid (prepared
// pages included), measured in a child process. The same through the print
// window adds its preview copy of the grid (view and records) before the job.

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/dialogs/t_print_form.h"
#include "gerlo/print/print_job.h"
#include "gerlo/print/print_template.h"
#include "platform/com/types.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

namespace {

using namespace tavlo;
namespace fs = std::filesystem;

fs::path g_root;

struct PrintedGrid {
    std::unique_ptr<ui::Form> form;
    grid::GridControl* grid = nullptr;

    explicit PrintedGrid(int records)
    {
        form = std::make_unique<ui::Form>();
        form->set_client_size(1000, 500);
        grid = &form->add<grid::GridControl>();
        grid->set_bounds(0, 0, 1000, 500);
        grid::BandedTableView& view = grid->create_view();
        const char* bands[] = { "고객", "거래", "기타" };
        for (const char* caption : bands)
            view.add_band().set_caption(caption);
        const struct {
            const char* caption;
            grid::ValueType type;
            int band;
        } columns[] = { { "지점", grid::ValueType::String, 0 }, { "부서", grid::ValueType::String, 0 },
            { "고객명", grid::ValueType::String, 0 }, { "금액", grid::ValueType::Currency, 1 },
            { "수량", grid::ValueType::Integer, 1 }, { "단가", grid::ValueType::Float, 1 },
            { "일자", grid::ValueType::DateTime, 2 }, { "비고", grid::ValueType::String, 2 } };
        for (const auto& c : columns) {
            grid::BandedColumn& column = view.add_column(c.type);
            column.set_caption(c.caption);
            column.set_band_index(c.band);
            column.set_width(100);
        }
        view.column(3).create_properties(grid::EditorKind::Currency);
        view.column(6).create_properties(grid::EditorKind::Date);
        grid::DataController& data = view.data();
        data.reserve(records);
        for (int r = 0; r < records; ++r) {
            const int record = data.append_record();
            data.set_value(record, 0, grid::Value::from_text("지점" + std::to_string(r % 12)));
            data.set_value(record, 1, grid::Value::from_text("부서" + std::to_string(r % 7)));
            data.set_value(record, 2, grid::Value::from_text("고객 " + std::to_string(r)));
            data.set_value(record, 3, grid::Value::from_currency((r % 1000) * 10000LL + 5000));
            data.set_value(record, 4, grid::Value::from_integer(r % 50));
            data.set_value(record, 5, grid::Value::from_float(r * 0.25));
            data.set_value(record, 6, grid::Value::from_date(45000 + r % 365));
            data.set_value(record, 7, grid::Value::from_text(r % 3 ? "" : "확인"));
        }
        grid::DataView& rows = view.data_view();
        rows.set_group_index(0, 0);
        rows.set_group_index(1, 1);
        rows.set_always_expanded(true);
        rows.add_group_summary(3, grid::SummaryKind::Sum, ",0");
        rows.add_group_summary(4, grid::SummaryKind::Sum, ",0");
        rows.add_footer_summary(3, grid::SummaryKind::Sum, "합계 ,0");
        rows.add_footer_summary(4, grid::SummaryKind::Sum, ",0");
        auto options = view.display_options();
        options.footer = true;
        options.indicator = true;
        options.indicator_width = 40;
        options.column_auto_width = true;
        view.set_display_options(options);
        rows.row_count(); // computed now, as the loaded grid would be
    }
};

gerlo::PrintJobSettings settings()
{
    gerlo::PrintJobSettings s;
    s.page_title = "지점별 거래 내역";
    s.condition = "기간: 2024년";
    s.footer = "끝";
    s.reprint_grid_header = true;
    s.account_line = gerlo::AccountLineInfo { 1, "담당|과장|부장", "|", 12, 12, 34, 35, 17 };
    return s;
}

void print(grid::GridControl& grid)
{
    gerlo::run_print_job(grid, settings(), gerlo::PrintTarget::printer);
}

void BM_PrintToPdf(benchmark::State& state)
{
    PrintedGrid printed(static_cast<int>(state.range(0)));
    const fs::path pdf = g_root / "bench.pdf";
    for (auto _ : state)
        print(*printed.grid);
    state.counters["pdf_MB"] = static_cast<double>(fs::file_size(pdf)) / 1048576.0;
}
BENCHMARK(BM_PrintToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The Print button of the window ShowPrint opens: the preview copy of the
// control's grid, then the job on it. (No profile pictures here: the
// window's creation reports them missing to the recorded modal log.)
void BM_PrintThroughWindow(benchmark::State& state)
{
    PrintedGrid printed(static_cast<int>(state.range(0)));
    gerlo::TTavloAdapter adapter;
    adapter.AttachGrid(printed.grid);
    for (auto _ : state) {
        gerlo::TPrintForm window(nullptr, adapter);
        window.settings() = settings();
        window.PrepareView();
        // What showing the window does to the title field.
        window.title_edit().set_text(window.settings().page_title);
        window.ImagePrintClick();
        ui::Application::instance().clear_modal_log();
    }
    state.counters["pdf_MB"] = static_cast<double>(fs::file_size(g_root / "bench.pdf")) / 1048576.0;
}
BENCHMARK(BM_PrintThroughWindow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

long status_kb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// Peak resident memory of the job above the loaded grid, in a child so that
// nothing earlier is reused.
void report_job_memory(int records)
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    if (fork() == 0) {
        PrintedGrid printed(records);
        const long loaded = status_kb("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again here
        print(*printed.grid);
        const long peak = status_kb("VmHWM");
        char line[160];
        const int n = std::snprintf(line, sizeof line,
            "print %7d records: loaded grid %7.1f MB resident, job peak %7.1f MB above it\n", records,
            loaded / 1024.0, (peak - loaded) / 1024.0);
        if (write(ends[1], line, static_cast<std::size_t>(n)) < 0)
            _exit(1);
        _exit(0);
    }
    close(ends[1]);
    char line[160] = {};
    if (read(ends[0], line, sizeof line - 1) > 0)
        std::fputs(line, stdout);
    close(ends[0]);
    wait(nullptr);
}

bool register_libraries()
{
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    void* library = dlopen((bin / "libkarvo.so").c_str(), RTLD_NOW);
    if (!library)
        return false;
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(library, "DllRegisterServer"));
    if (!entry || entry() != S_OK)
        return false;
    gerlo::install_print_template(bin / "libgerlo.so");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("TAVLO_UI_BACKEND", "headless", 1);
    g_root = fs::temp_directory_path() / ("tavlo-print-bench-" + std::to_string(getpid()));
    fs::create_directories(g_root);
    setenv("TAVLO_SYSTEM_ROOT", g_root.c_str(), 1);
    setenv("TAVLO_PRINT_TO_FILE", (g_root / "bench.pdf").c_str(), 1);
    if (!register_libraries()) {
        std::fprintf(stderr, "cannot register the report library of the build\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (int records : { 10000, 100000 })
        report_job_memory(records);
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
    return 0;
}
