// Saving a grid to files at 10k, 100k and 1M records of eight fields with two
// grouping levels, group sums and a footer, the indicator's row numbers shown:
// the spreadsheet file, the bar-separated and the fixed-width text file. Also
// the memory a save adds above the loaded grid (peak resident growth while
// writing, measured in a child process).

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gerlo/export/tx_text_file_export.h"
#include "gerlo/export/tx_xls_file_export.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/currency_edit_properties.h"

namespace tavlo::gerlo {
namespace {

using grid::EditorKind;
using grid::ValueType;

// id, name (Korean or Latin), amount (currency), day, flag (check), branch
// (20 values, outer group), channel (5 values, inner group), memo.
std::unique_ptr<grid::BandedTableView> make_view(int records)
{
    auto view = std::make_unique<grid::BandedTableView>();
    view->add_band();
    // Each column gets its value type and an editor's properties. amount, branch and channel are
    // kept by reference for the display format, the grouping and the sums set below.
    auto add = [&](const char* caption, ValueType type, EditorKind editor) -> grid::BandedColumn& {
        grid::BandedColumn& column = view->add_column(type);
        column.set_caption(caption);
        column.create_properties(editor);
        return column;
    };
    add("번호", ValueType::Integer, EditorKind::Text);
    add("고객명", ValueType::String, EditorKind::Text);
    grid::BandedColumn& amount = add("거래금액", ValueType::Currency, EditorKind::Currency);
    // The cast relies on create_properties(EditorKind::Currency) having made
    // CurrencyEditProperties.
    static_cast<grid::CurrencyEditProperties*>(amount.properties())->set_display_format(",0");
    add("거래일", ValueType::DateTime, EditorKind::Date);
    add("승인", ValueType::Boolean, EditorKind::CheckBox);
    grid::BandedColumn& branch = add("지점", ValueType::String, EditorKind::Text);
    grid::BandedColumn& channel = add("채널", ValueType::String, EditorKind::Text);
    add("비고", ValueType::String, EditorKind::Text);

    static const char* const families[] = { "김", "이", "박", "최", "정", "강", "조", "윤" };
    static const char* const givens[] = { "민수", "서연", "지우", "하준", "도윤", "Anna", "James Lee" };
    static const char* const channels[] = { "인터넷뱅킹", "모바일", "창구", "ATM", "Open API" };
    static const char* const memos[] = { "", "급여 이체", "공과금", "해외 송금", "Invoice 2024" };
    // A fixed seed gives the same records on every run, so all sizes and formats save the same
    // kind of data.
    std::mt19937 random(20240115);
    grid::DataController& data = view->data();
    data.begin_update();
    data.reserve(records, 64);
    char buffer[32];
    for (int r = 0; r < records; ++r) {
        const std::string id = std::to_string(r + 1);
        const std::string name = std::string(families[random() % 8]) + givens[random() % 7];
        // Amounts run from -1,000,000 to 8,999,999, so some are negative. Days stop at 28, so
        // every month and day pair is a real date.
        const std::string cash = std::to_string(static_cast<long>(random() % 10000000) - 1000000);
        std::snprintf(buffer, sizeof buffer, "2024-%02u-%02u", static_cast<unsigned>(1 + random() % 12),
            static_cast<unsigned>(1 + random() % 28));
        const std::string day = buffer;
        const std::string branch_name = "BR" + std::to_string(random() % 20);
        // A braced list is evaluated left to right, so the random draws for flag, channel and memo
        // always happen in that order.
        const std::string_view fields[] = { id, name, cash, day, random() % 2 ? "True" : "False", branch_name,
            channels[random() % 5], memos[random() % 5] };
        data.append_texts(fields);
    }
    data.end_update();
    // Grouping is set after the data is in. Branch, with 20 values, is the outer level and
    // channel, with 5, the inner one, giving up to 100 inner groups.
    branch.set_group_index(0);
    channel.set_group_index(1);
    amount.set_group_footer_summary(grid::SummaryKind::Sum, ",0");
    amount.set_footer_summary(grid::SummaryKind::Sum, ",0");
    // Always expanded, so no group is collapsed when the view is saved.
    view->data_view().set_always_expanded(true);
    grid::ViewDisplayOptions options = view->display_options();
    options.indicator = true;
    options.footer = true;
    view->set_display_options(options);
    view->data_view().row_count(); // groups and sums are made before the clock runs
    return view;
}

const grid::BandedTableView& view_for(int records)
{
    // One view per record count, built on first request and kept for the whole process. The three
    // save benchmarks and the memory report share it, and the 1M view is built in main before the
    // fork, so each child inherits it already loaded.
    static std::map<int, std::unique_ptr<grid::BandedTableView>> views;
    auto& view = views[records];
    if (!view)
        view = make_view(records);
    return *view;
}

enum class Kind { spreadsheet, bars, fixed };

std::filesystem::path output_path(Kind kind)
{
    // Bar-separated and fixed-width saves share the .txt path, and run removes the file after
    // reading its size.
    return std::filesystem::temp_directory_path()
        / (kind == Kind::spreadsheet ? "tavlo-bench-export.xls" : "tavlo-bench-export.txt");
}

void save(const grid::BandedTableView& view, Kind kind)
{
    const std::string path = output_path(kind).string();
    if (kind == Kind::spreadsheet) {
        TxXlsFileExport writer(view, path);
        writer.set_title("거래 내역");
        writer.set_row_number_base(1);
        writer.SaveSheet();
    } else {
        TxTextFileExport writer(view, path);
        // 1 writes the bar-separated form and 0 the fixed-width one.
        writer.set_separated(kind == Kind::bars ? 1 : 0);
        writer.set_row_number_base(1);
        writer.Execute();
    }
}

void run(benchmark::State& state, Kind kind)
{
    const grid::BandedTableView& view = view_for(static_cast<int>(state.range(0)));
    for (auto _ : state)
        save(view, kind);
    state.counters["rows"] = view.data_view().row_count();
    // Size of the file left by the last iteration, in MiB: 52,428,800 bytes give 50.0.
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(output_path(kind))) / 1048576.0;
    // Throughput counts data records, not group or footer rows: 3 iterations at 100,000 records
    // give 300,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(output_path(kind));
}

void BM_SaveSpreadsheet(benchmark::State& state)
{
    run(state, Kind::spreadsheet);
}

void BM_SaveBarSeparatedText(benchmark::State& state)
{
    run(state, Kind::bars);
}

void BM_SaveFixedWidthText(benchmark::State& state)
{
    run(state, Kind::fixed);
}

void sizes(benchmark::internal::Benchmark* b)
{
    // Real time is used because a save includes file writes that CPU time would not show.
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_SaveSpreadsheet)->Apply(sizes);
BENCHMARK(BM_SaveBarSeparatedText)->Apply(sizes);
BENCHMARK(BM_SaveFixedWidthText)->Apply(sizes);

long status_kb(const char* field)
{
    // Returns the number after the first line that starts with field, in kB for the memory lines,
    // or -1 if no line matches. The caller includes the colon in field.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
    return -1;
}

// The peak resident memory a save adds above the loaded grid, in a child
// process whose peak is reset after the load.
void report_save_memory(int records, Kind kind, const char* name)
{
    const grid::BandedTableView& view = view_for(records);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        // Writing 5 to clear_refs resets VmHWM to the current resident size, so the peak read
        // after the save starts from the grid the child already holds.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = status_kb("VmRSS:");
        save(view, kind);
        const long peak = status_kb("VmHWM:");
        char line[160];
        const int n
            = std::snprintf(line, sizeof line, "save %-22s %7d records: peak resident growth %6.1f MB\n",
                name, records, (peak - before) / 1024.0);
        // _exit ends the child without atexit handlers and without flushing the stdio buffers it
        // copied from the parent, which would otherwise print the parent's earlier lines a second
        // time.
        if (write(pipe_ends[1], line, static_cast<std::size_t>(n)) < 0)
            _exit(1);
        _exit(0);
    }
    // The parent closes its write end so the read meets end of file if the child exits without
    // writing. Reading at most 159 bytes into a zeroed buffer keeps the line terminated.
    close(pipe_ends[1]);
    char line[160] = {};
    if (read(pipe_ends[0], line, sizeof line - 1) > 0)
        std::fputs(line, stdout);
    close(pipe_ends[0]);
    // The parent waits for the child before removing the file, so the removal never overlaps the
    // child's save.
    waitpid(child, nullptr, 0);
    std::filesystem::remove(output_path(kind));
}

} // namespace
} // namespace tavlo::gerlo

int main(int argc, char** argv)
{
    using namespace tavlo::gerlo;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    report_save_memory(1000000, Kind::spreadsheet, "spreadsheet");
    report_save_memory(1000000, Kind::bars, "bar-separated text");
    report_save_memory(1000000, Kind::fixed, "fixed-width text");
    // The memory lines are flushed before any benchmark output, so they print first.
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
