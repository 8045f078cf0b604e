// Report preparation and PDF output of a plain table: 8 memos a row from an
// in-memory dataset, a header reprinted on every page, page numbers in the
// page footer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

#include "platform/report/band.h"
#include "platform/report/cairo_text_measurer.h"
#include "platform/report/frame.h"
#include "platform/report/memo.h"
#include "platform/report/memory_dataset.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_preparer.h"

namespace {

using namespace tavlo::report;

// Hands the freed heap back to the system before a timed run, so that every
// size starts as a report in a fresh process does: with memory it has never
// touched. Otherwise a small report reuses the pages of its last run while a
// large one, whose free memory the allocator trims, faults its pages in
// again: the sizes would not be compared like with like.
void start_cold(benchmark::State& state)
{
    // Timing is paused so the trim itself is not counted in the run it prepares.
    state.PauseTiming();
    // An argument of 0 asks glibc to keep no extra padding at the top of the heap while releasing
    // free memory.
    malloc_trim(0);
    state.ResumeTiming();
}

// Eight fields, eight header cells and eight data cells; each cell is printable_width / 8 wide.
constexpr int k_columns = 8;

std::shared_ptr<MemoryDataset> make_dataset(int records)
{
    // The field names f0 to f7 are the ones the data memos refer to as [f0] to [f7].
    std::vector<std::string> fields;
    for (int c = 0; c < k_columns; ++c)
        fields.push_back("f" + std::to_string(c));
    // The dataset name "Table" is the one the master data band is bound to in table_report.
    auto dataset = std::make_shared<MemoryDataset>("Table", fields);
    dataset->reserve(static_cast<std::size_t>(records));
    static const char* names[] = { "홍길동", "김철수", "이영희", "박민수", "최지우" };
    // Every number has five digits whatever the record count, so a record
    // costs the same in a short report as in a long one: numbers counted up
    // from 1 would make the records of a long report longer.
    for (int r = 0; r < records; ++r) {
        // n stays between 10000 and 99999: record 95000 gets 10000 + 5000 = 15000.
        const int n = 10000 + r % 90000;
        // The eight values follow field order f0 to f7; f1 cycles through the five names, f5 adds
        // r % 365 to a fixed serial, and f6 is true on every seventh record.
        dataset->add_record({ Value(n), Value(names[r % 5]),
            Value("서울시 강남구 " + std::to_string(r % 997)), Value(n * 1.25), Value::currency(n * 12345LL),
            Value::date(45000.0 + r % 365), Value(r % 7 == 0), Value("비고 " + std::to_string(n)) });
    }
    return dataset;
}

// Every cell is 18 high, the height of the header and data bands; header cells differ only in bold
// font, grey fill and centred text, and no cell wraps.
std::unique_ptr<Memo> cell(const std::string& text, double left, double width, bool header)
{
    auto memo = std::make_unique<Memo>();
    memo->set_bounds(left, 0, width, 18);
    memo->set_text(text);
    memo->set_frame({ frame_all, 1, black });
    memo->set_word_wrap(false);
    memo->set_vertical_alignment(VerticalAlignment::center);
    if (header) {
        memo->font().style = font_bold;
        memo->set_fill(rgb_colour(220, 220, 220));
        memo->set_horizontal_alignment(HorizontalAlignment::center);
    }
    return memo;
}

std::unique_ptr<Report> table_report(const std::shared_ptr<MemoryDataset>& dataset)
{
    auto report = std::make_unique<Report>();
    report->add_dataset(dataset);
    ReportPage& page = report->add_page();
    // Cell c starts at c * width: with a printable width of 720, each cell is 90 wide and column 3
    // starts at 270.
    const double width = page.printable_width() / k_columns;

    auto page_header = std::make_unique<Band>(BandKind::page_header);
    page_header->set_height(30);
    auto title = std::make_unique<Memo>();
    title->set_bounds(0, 0, page.printable_width(), 26);
    // The bracketed text names the script variable set after the page header is added.
    title->set_text("[pagetitle]");
    title->font().size = 14;
    title->set_horizontal_alignment(HorizontalAlignment::center);
    page_header->add(std::move(title));
    page.add(std::move(page_header));
    report->script_variables().set("pagetitle", Value("거래 내역"));

    auto header = std::make_unique<Band>(BandKind::header);
    header->set_top(40);
    header->set_height(18);
    // The column header band is set to reprint on each new page, so every page of the table
    // carries the column titles.
    header->set_reprint_on_new_page(true);
    auto data = std::make_unique<Band>(BandKind::master_data);
    data->set_top(60);
    data->set_height(18);
    // The data band is bound to the dataset by name; that name must match the one given in
    // make_dataset.
    data->set_dataset_name("Table");
    for (int c = 0; c < k_columns; ++c) {
        header->add(cell("열 " + std::to_string(c), c * width, width, true));
        data->add(cell("[f" + std::to_string(c) + "]", c * width, width, false));
    }
    page.add(std::move(header));
    page.add(std::move(data));

    auto page_footer = std::make_unique<Band>(BandKind::page_footer);
    page_footer->set_height(20);
    auto number = std::make_unique<Memo>();
    number->set_bounds(0, 0, page.printable_width(), 20);
    // Page and TotalPages are placed in brackets like the field names, on a band as wide as the
    // printable area.
    number->set_text("[Page] / [TotalPages]");
    number->set_horizontal_alignment(HorizontalAlignment::center);
    page_footer->add(std::move(number));
    page.add(std::move(page_footer));
    return report;
}

// Capacities are used rather than sizes, so the figure counts memory the pages hold, not just what
// they fill. Allocator overhead and anything the commands point to outside these vectors are not
// counted.
double prepared_megabytes(const PreparedReport& prepared)
{
    double bytes = 0;
    for (const PreparedPage& page : prepared.pages) {
        bytes += static_cast<double>(page.commands.capacity() * sizeof(DrawCommand) + page.text.capacity()
            + page.bands.capacity() * sizeof(PlacedBand) + sizeof(PreparedPage));
    }
    return bytes / (1024.0 * 1024.0);
}

double resident_megabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first field of statm, the total program size in pages, is read only to reach the second,
    // the resident page count. If the file cannot be read, resident stays 0 and the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's peak resident size so far (VmHWM).
double peak_megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // VmHWM is given in kB: stod skips the spaces after the six-character tag and stops at "
        // kB", and dividing by 1024 gives MB. If no such line is found, the result is 0.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_Prepare(benchmark::State& state)
{
    // The dataset and report are built once outside the timed loop; each pass prepares the same
    // report from scratch.
    const auto dataset = make_dataset(static_cast<int>(state.range(0)));
    auto report = table_report(dataset);
    CairoTextMeasurer measurer;
    std::size_t pages = 0;
    double prepared_mb = 0;
    double growth_mb = 0;
    for (auto _ : state) {
        start_cold(state);
        // Resident growth is measured around prepare alone. Each pass overwrites it, so the
        // reported counter is that of the last pass.
        const double before = resident_megabytes();
        PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
        growth_mb = resident_megabytes() - before;
        // Pages and prepared size are also taken from the last pass; every pass prepares the same
        // report.
        pages = prepared.page_count();
        prepared_mb = prepared_megabytes(prepared);
        benchmark::DoNotOptimize(prepared);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["prepared_MB"] = prepared_mb;
    state.counters["rss_growth_MB"] = growth_mb;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PrepareAndWritePdf(benchmark::State& state)
{
    const auto dataset = make_dataset(static_cast<int>(state.range(0)));
    auto report = table_report(dataset);
    CairoTextMeasurer measurer;
    // The process id in the file name keeps benchmark processes that run at the same time from
    // writing to the same file.
    const auto path
        = std::filesystem::temp_directory_path() / ("bench_report_" + std::to_string(getpid()) + ".pdf");
    std::size_t pages = 0;
    for (auto _ : state) {
        start_cold(state);
        PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
        // Each pass overwrites the same file, so its size after the loop is that of one report.
        PdfWriter::write(prepared, path);
        pages = prepared.page_count();
    }
    const auto bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    state.counters["pages"] = static_cast<double>(pages);
    // The size of the last file is divided by its page count.
    state.counters["pdf_KB_per_page"] = static_cast<double>(bytes) / 1024.0 / static_cast<double>(pages);
    // VmHWM is the process's high-water mark since start, so it also covers every benchmark that
    // ran earlier in this process.
    state.counters["peak_rss_MB"] = peak_megabytes();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The report is prepared once before the loop, so only PdfWriter::write is timed; no start_cold
// runs between passes.
void BM_WritePdfOnly(benchmark::State& state)
{
    const auto dataset = make_dataset(static_cast<int>(state.range(0)));
    auto report = table_report(dataset);
    CairoTextMeasurer measurer;
    PreparedReport prepared = ReportPreparer(*report, measurer).prepare();
    const auto path
        = std::filesystem::temp_directory_path() / ("bench_report_w" + std::to_string(getpid()) + ".pdf");
    for (auto _ : state)
        PdfWriter::write(prepared, path);
    std::filesystem::remove(path);
}
// Benchmarks run in registration order, so WritePdfOnly and Prepare run before PrepareAndWritePdf
// reads the process's peak.
BENCHMARK(BM_WritePdfOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Prepare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareAndWritePdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
