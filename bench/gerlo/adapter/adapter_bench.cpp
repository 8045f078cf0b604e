/*
 * Times how long a TTavloAdapter attached to a grid takes to load one record string of eight
 * fields. Each iteration builds a new form, grid and adapter with eight column headers whose types
 * match the fields, all untimed. It then times AddRecords between BeginUpdate and EndUpdate, and
 * releases everything untimed. The string is built once per size, with records joined by code 2
 * and fields by code 1.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/ui/form.h"

using namespace tavlo;

namespace {

// One record string of `records` x 8 fields: text, currency, integers as
// text and a Boolean, as hosts send them.
std::string record_string(int records)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(records) * 64);
    for (int r = 0; r < records; ++r) {
        if (r)
            text += '\x02';
        text += "Customer " + std::to_string(r);
        text += '\x01' + std::to_string(r % 100000) + ".25";
        text += '\x01' + std::to_string(r % 977);
        text += "\x01"
                "Seoul";
        text += '\x01' + std::to_string(r * 7);
        text += "\x01"
                "note";
        text += '\x01' + std::to_string(r % 31);
        text += (r % 2) ? "\x01true"
                        : "\x01"
                          "false";
    }
    return text;
}

void BM_AddRecords(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const std::string text = record_string(records);
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<ui::Form>();
        grid::GridControl& grid = form->add<grid::GridControl>();
        auto adapter = std::make_unique<gerlo::TTavloAdapter>();
        adapter->AttachGrid(&grid);
        adapter->SetupView();
        const char* types[] = { "Text", "Currency", "Text", "Text", "Text", "Text", "Text", "Check" };
        for (const char* type : types) {
            gerlo::TTavloAdapter::ColumnHeader header;
            header.type = type;
            header.caption = type;
            adapter->AddColumnHeader(header);
        }
        state.ResumeTiming();
        adapter->BeginUpdate();
        adapter->AddRecords(text);
        adapter->EndUpdate();
        benchmark::DoNotOptimize(adapter->record_count());
        state.PauseTiming();
        // The adapter is released before the form, since the grid it was attached to came from the
        // form.
        adapter.reset();
        form.reset();
        state.ResumeTiming();
    }
    // Items are records, so the reported rate is records loaded per second.
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_AddRecords)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
