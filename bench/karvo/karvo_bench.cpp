// The report library's own costs: filling a user dataset through its
// automation surface, and preparing a report whose every value comes through
// the report object's get-value hook (compare bench_report, whose values come
// from an in-memory dataset of the engine).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "karvo/datasets/t_user_data_set.h"
#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/text_conversion.h"
#include "platform/com/variant.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"

namespace {

using namespace tavlo;
using com::Bstr;
using com::ComPtr;

constexpr int fields = 8;
// Field names for CreateUserDataSet, separated by bars, one for each of the eight fields.
const char16_t* const field_names = u"F0|F1|F2|F3|F4|F5|F6|F7";

// Records are joined by U+0002 and fields by U+0001. Odd fields get a text prefix before the
// number r * 8 + f, so record 1 gives field 2 as "10" and field 3 as "지점 11".
std::u16string record_string(int records)
{
    std::u16string text;
    for (int r = 0; r < records; ++r) {
        if (r > 0)
            text += u'\x02';
        for (int f = 0; f < fields; ++f) {
            if (f > 0)
                text += u'\x01';
            text += f % 2 ? u"지점 " : u"";
            text += com::utf8_to_utf16(std::to_string(r * fields + f));
        }
    }
    return text;
}

struct Filled {
    // adopt takes over the new object's reference. report is initialised before dataset by
    // declaration order, which the constructor needs.
    ComPtr<karvo::TReport> report = ComPtr<karvo::TReport>::adopt(com::make_object<karvo::TReport>());
    ComPtr<IUserDataSet> dataset;

    Filled()
    {
        report->CreateUserDataSet(Bstr(u"Rows").get(), fields, Bstr(field_names).get(), dataset.put());
    }
};

void BM_AddRecords(benchmark::State& state)
{
    // The record text is built once, outside the loop.
    const Bstr records(record_string(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A fresh report and dataset on each iteration keeps records from piling up across
        // iterations.
        Filled filled;
        filled.dataset->AddRecords(records.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddRecords)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddValuesLateBound(benchmark::State& state)
{
    Filled filled;
    LPOLESTR name = const_cast<LPOLESTR>(u"AddValues");
    DISPID id = 0;
    // The DISPID is looked up once. Each timed Invoke adds one record of eight values to the same
    // dataset, which keeps growing through the loop.
    filled.dataset->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
    std::vector<com::Variant> arguments;
    for (int f = 0; f < fields; ++f)
        arguments.emplace_back(f % 2 ? com::Variant(u"지점") : com::Variant(f * 1000));
    std::vector<VARIANT> raw;
    for (auto& argument : arguments)
        raw.push_back(argument.value());
    DISPPARAMS params { raw.data(), nullptr, static_cast<UINT>(raw.size()), 0 };
    for (auto _ : state) {
        com::Variant result;
        filled.dataset->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.put(), nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddValuesLateBound);

void BM_PrepareUserDataset(benchmark::State& state)
{
    Filled filled;
    filled.dataset->AddRecords(Bstr(record_string(static_cast<int>(state.range(0)))).get());
    report::Report& report = filled.report->core().report();
    report::ReportPage& page = report.add_page();
    auto band = std::make_unique<report::Band>(report::BandKind::master_data);
    band->set_dataset_name("Rows");
    band->set_height(18);
    report::Band& data = page.add(std::move(band));
    for (int f = 0; f < fields; ++f) {
        auto memo = std::make_unique<report::Memo>();
        // Each memo shows one field through [F0] to [F7]. Eight cells 89 wide sit side by side,
        // 712 across.
        memo->set_text("[F" + std::to_string(f) + "]");
        memo->set_bounds(f * 89.0, 0, 89, 18);
        data.add(std::move(memo));
    }
    std::size_t pages = 0;
    for (auto _ : state)
        pages = filled.report->core().prepare_report().page_count();
    state.counters["pages"] = static_cast<double>(pages);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrepareUserDataset)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
