// The grid control's look and totals as a host drives them, through
// IDispatch::Invoke on a control holding 1M records of eight fields:
// grouping and footer sums with the first paint after them, the header
// check box ticking a whole column, walking the ticked records, colouring
// every record, and painting a view of coloured records.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/gerlo/control/control_driver.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_view_info.h"
#include "platform/ui/input_simulator.h"

namespace {

using namespace tavlo;
using namespace tavlo::bench;

constexpr int k_check_item = 4;
constexpr int k_amount_item = 2;
constexpr int k_branch_item = 6;
constexpr int k_name_item = 0;

VARIANT long_arg(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT bool_arg(bool value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

void put(IDispatch& object, const char16_t* name, VARIANT value)
{
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params { &value, &named, 1, 1 };
    check(object.Invoke(id_of(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
              nullptr, nullptr, nullptr),
        "property put");
}

grid::GridControl& grid_of(Control& control)
{
    auto* grid = dynamic_cast<grid::GridControl*>(
        control.form->control_at(ui::Point { k_paint_width / 2, k_paint_height / 2 }));
    if (!grid)
        throw std::runtime_error("no grid in the control's form");
    return *grid;
}

// A new control with the million records, painted once as the host sees it.
std::unique_ptr<Control> loaded_control()
{
    auto control = std::make_unique<Control>();
    // The million-record text goes into the control in a single load call, and the render after it
    // lays out the grid before any benchmark touches it.
    control->load(records_bstr(k_records).get());
    control->form->render();
    return control;
}

// Times `change` (a late-bound call) and the render after it.
template <class Change> void change_then_paint(benchmark::State& state, Change change)
{
    // A fresh control for each iteration keeps one change from carrying into the next, so a second
    // AddGroupItem never meets a grid that is already grouped. Loading stays outside the timed
    // part.
    for (auto _ : state) {
        state.PauseTiming();
        auto control = loaded_control();
        state.ResumeTiming();
        // Under UseManualTime the reported time is the steady-clock span set below, which covers
        // only the change and its render. cpu_ms is overwritten on every iteration, so the figure
        // shown comes from the last one.
        const double cpu_start = thread_cpu_seconds();
        const auto start = std::chrono::steady_clock::now();
        change(*control);
        control->form->render();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        state.counters["cpu_ms"] = (thread_cpu_seconds() - cpu_start) * 1e3;
        // Destroying a million-record control is also kept out of the CPU time.
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
}

void BM_AddGroupItemThenPaint(benchmark::State& state)
{
    // Groups by k_branch_item, so the render that change_then_paint times after it is the first
    // paint of the grouped view.
    change_then_paint(
        state, [](Control& c) { call(*c.dispatch, u"AddGroupItem", { long_arg(k_branch_item) }); });
}
BENCHMARK(BM_AddGroupItemThenPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SetSummarySumThenPaint(benchmark::State& state)
{
    // The format text is made once, outside the loop. The lambda captures it by reference, so it
    // must outlive every call.
    com::Bstr format { std::u16string_view(u",0.##") };
    change_then_paint(state, [&](Control& c) {
        call(*c.dispatch, u"SetSummary",
            { long_arg(k_amount_item), long_arg(5), text_arg(format.get()), bool_arg(true) });
    });
}
BENCHMARK(BM_SetSummarySumThenPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A click on the header box of the check column: every record ticked (or
// cleared, the next time) and the column sorted, then the repaint.
void BM_HeaderBoxClick(benchmark::State& state)
{
    auto control = loaded_control();
    // The header box is switched on and the form rendered before the glyph is read, so
    // header_glyph holds the rectangle of a laid-out header.
    put(*control->dispatch, u"CheckBoxAll", bool_arg(true));
    control->form->render();
    grid::GridControl& grid = grid_of(*control);
    const ui::Rect glyph = grid.view_info().column_info(k_check_item)->header_glyph;
    // Aims at the centre of the glyph. For a glyph at left 10, top 4, 13 by 13, inside is (10 + 6,
    // 4 + 6) = (16, 10).
    const ui::Point inside { glyph.left + glyph.width() / 2, glyph.top + glyph.height() / 2 };
    // One control serves every iteration, so each click toggles what the previous click left. Six
    // iterations make three tick and clear pairs.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ui::InputSimulator::click_at(grid, inside);
        control->form->render();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    // The count is read once, after the loop, and taken from lVal, so the call has to return a
    // VT_I4.
    VARIANT count;
    VariantInit(&count);
    call(*control->dispatch, u"GetCheckedRecordCount", { long_arg(k_check_item) }, &count);
    state.counters["ticked_at_end"] = count.lVal;
}
BENCHMARK(BM_HeaderBoxClick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

// GetNextCheckedRecord by dispatch id over a column with every other record
// ticked; the walk starts again after its -1.
void BM_GetNextCheckedRecord(benchmark::State& state)
{
    std::unique_ptr<Control> control = loaded_control();
    {
        const DISPID set_value = id_of(*control->dispatch, u"SetValue");
        // DISPPARAMS keeps its arguments in reverse order, so {flag, item, record} is the call
        // SetValue(record, item, flag). Only args[0] and args[2] change per record: even records
        // are ticked and odd ones cleared.
        VARIANT args[3] = { bool_arg(false), long_arg(k_check_item), long_arg(0) };
        DISPPARAMS params { args, nullptr, 3, 0 };
        call(*control->dispatch, u"BeginUpdate");
        for (LONG r = 0; r < k_records; ++r) {
            args[0].boolVal = r % 2 == 0 ? VARIANT_TRUE : VARIANT_FALSE;
            args[2].lVal = r;
            check(control->dispatch->Invoke(set_value, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                      &params, nullptr, nullptr, nullptr),
                "SetValue");
        }
        call(*control->dispatch, u"EndUpdate");
    }
    // The DISPID is looked up once, and each timed call is a bare Invoke with the same column.
    // Where the walk stands is kept by the control between calls.
    IDispatch& dispatch = *control->dispatch;
    const DISPID next = id_of(dispatch, u"GetNextCheckedRecord");
    VARIANT arg = long_arg(k_check_item);
    DISPPARAMS params { &arg, nullptr, 1, 0 };
    long ends = 0;
    for (auto _ : state) {
        VARIANT result;
        VariantInit(&result);
        dispatch.Invoke(
            next, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        // A negative result ends one walk. If k_records is 1,000,000, then 500,000 records are
        // ticked and a walk takes 500,001 calls. 3,000,000 calls therefore end five walks.
        ends += result.lVal < 0 ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["walks_ended"] = static_cast<double>(ends);
}
BENCHMARK(BM_GetNextCheckedRecord)->Iterations(3'000'000);

// SetRecordColor on every record, and the memory it adds.
void BM_SetRecordColorEveryRecord(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto control = loaded_control();
        IDispatch& dispatch = *control->dispatch;
        // The DISPID and the argument array are set up while timing is paused. Because of the
        // reversed order, args[0] is the colour, and the loop only moves args[1], the record.
        const DISPID colour = id_of(dispatch, u"SetRecordColor");
        VARIANT args[2] = { long_arg(0x80FFFF), long_arg(0) };
        DISPPARAMS params { args, nullptr, 2, 0 };
        // The resident size is read on both sides of the timed loop while timing is paused, so the
        // growth counter covers only the colouring calls.
        const double rss_before = status_mb("VmRSS");
        state.ResumeTiming();
        for (LONG r = 0; r < k_records; ++r) {
            args[1].lVal = r;
            dispatch.Invoke(
                colour, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
        }
        state.PauseTiming();
        state.counters["rss_growth_MB"] = status_mb("VmRSS") - rss_before;
        control.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetRecordColorEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(2);

// Painting the view again, with or without every record coloured (half by
// record colour, the rest by text colour), the mean of 20 paints.
void BM_RepaintColoured(benchmark::State& state)
{
    // range(0) is 0 or 1, from the Arg list below. Any colouring is done once, before the timed
    // loop.
    const bool coloured = state.range(0) != 0;
    auto control = loaded_control();
    if (coloured) {
        IDispatch& dispatch = *control->dispatch;
        const DISPID colour = id_of(dispatch, u"SetRecordColor");
        const DISPID text = id_of(dispatch, u"SerRecordTextColor");
        VARIANT args[2] = { long_arg(0x80FFFF), long_arg(0) };
        DISPPARAMS params { args, nullptr, 2, 0 };
        for (LONG r = 0; r < k_records; ++r) {
            args[1].lVal = r;
            // Even records (r % 2 == 0) go through the SetRecordColor DISPID and odd records
            // through the other DISPID looked up above, both with the same argument array.
            dispatch.Invoke(r % 2 ? text : colour, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                nullptr, nullptr, nullptr);
        }
    }
    grid::GridControl& grid = grid_of(*control);
    // A first render before the loop makes every timed render a repaint of a view that is already
    // laid out.
    control->form->render();
    double cpu = 0.0;
    for (auto _ : state) {
        // The grid is marked for repaint, so each render has the whole grid to paint again.
        grid.invalidate();
        const double cpu_start = thread_cpu_seconds();
        control->form->render();
        cpu += thread_cpu_seconds() - cpu_start;
    }
    // Mean CPU time per paint: 20 iterations totalling 0.4 s give 20 ms.
    state.counters["paint_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RepaintColoured)
    ->ArgName("coloured")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // Set before any control is created, so the UI runs headless. root is held until main returns,
    // around every benchmark.
    setenv("TAVLO_UI_BACKEND", "headless", 1);
    TempRoot root;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
