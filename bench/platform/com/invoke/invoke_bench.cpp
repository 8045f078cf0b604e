// Calls per second through IDispatch::Invoke on a table-driven object: a
// two-argument method returning a variant (the shape of the grid's GetValue)
// and a property get, with the direct function-table call as the baseline.

#include <benchmark/benchmark.h>

#include "platform/com/com.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/table_builder.h"

namespace {

// Interface identifier under which `bench_table` registers `IBench`.
constexpr IID IID_IBench = { 0x5A1E0001, 0x0000, 0x4000, { 0x80, 0, 0, 0, 0, 0, 0, 0x01 } };

// Declares the two methods the dispatch table maps: a two-argument call returning a variant, and a
// property get.
struct IBench : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE GetValue(LONG record, LONG item, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* value) = 0;

protected:
    // Protected so the interface pointer cannot be deleted directly; the object's lifetime is
    // ended through `Release`.
    ~IBench() = default;
};

// Built once on first use as a function-local static. Dispatch id 0xdf maps to `GetValue` with two
// named arguments, and 0xff maps to `get_Count` under the name RecordCount.
const tavlo::com::InterfaceTable& bench_table()
{
    using namespace tavlo::com;
    static const InterfaceTable table("IBench", IID_IBench, "", InterfaceKind::Dual,
        {
            method<&IBench::GetValue>(0xdf, "GetValue", { arg("ARecordIndex"), arg("AItemIndex") }),
            prop_get<&IBench::get_Count>(0xff, "RecordCount"),
        });
    return table;
}

// Concrete object whose dispatch goes through `DispatchImpl` and `bench_table`, so `Invoke`
// reaches these overrides by dispatch id.
class Bench final : public tavlo::com::Object<tavlo::com::DispatchImpl<IBench, &bench_table>> {
public:
    HRESULT STDMETHODCALLTYPE GetValue(LONG record, LONG item, VARIANT* result) override
    {
        result->vt = VT_I4;
        // For example, record 5 and item 3 give 5 * 31 + 3 = 158.
        result->lVal = record * 31 + item;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Count(LONG* value) override
    {
        *value = 1000000;
        return S_OK;
    }
};

struct Fixture {
    Fixture()
        : object(tavlo::com::make_object<Bench>())
    { }
    // Calls `Release` once when the benchmark function returns, so each run creates and ends its
    // own instance.
    ~Fixture() { object->Release(); }
    Bench* object;
};

void BM_InvokeTwoArgumentMethod(benchmark::State& state)
{
    Fixture fixture;
    IDispatch* dispatch = fixture.object;
    // `Invoke` takes arguments in reverse order: `args[1]` is the first argument (record) and
    // `args[0]` is the second (item).
    VARIANT args[2] {};
    args[0].vt = VT_I4;
    args[1].vt = VT_I4;
    // Two positional arguments and no named ones.
    DISPPARAMS params { args, nullptr, 2, 0 };
    LONG record = 0;
    for (auto _ : state) {
        // The mask keeps the record argument between 0 and 65535 while still varying it on every
        // call.
        args[1].lVal = record++ & 0xFFFF;
        args[0].lVal = 3;
        VARIANT result;
        VariantInit(&result);
        dispatch->Invoke(
            0xdf, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr);
        benchmark::DoNotOptimize(result.lVal);
        VariantClear(&result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InvokeTwoArgumentMethod);

// Arguments that need converting (text to integer), as a script may pass them.
void BM_InvokeTwoArgumentMethodCoerced(benchmark::State& state)
{
    Fixture fixture;
    IDispatch* dispatch = fixture.object;
    VARIANT args[2] {};
    // Text "3" goes to item and the double 12.0 goes to record. If `Invoke` converts them,
    // `GetValue` gets record 12 and item 3 and returns 375.
    args[0].vt = VT_BSTR;
    // Allocated once outside the loop and freed after it, so the loop times the conversion rather
    // than the string allocation.
    args[0].bstrVal = SysAllocString(u"3");
    args[1].vt = VT_R8;
    args[1].dblVal = 12.0;
    DISPPARAMS params { args, nullptr, 2, 0 };
    for (auto _ : state) {
        VARIANT result;
        VariantInit(&result);
        dispatch->Invoke(0xdf, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        benchmark::DoNotOptimize(result.lVal);
        VariantClear(&result);
    }
    SysFreeString(args[0].bstrVal);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InvokeTwoArgumentMethodCoerced);

void BM_InvokePropertyGet(benchmark::State& state)
{
    Fixture fixture;
    IDispatch* dispatch = fixture.object;
    DISPPARAMS params { nullptr, nullptr, 0, 0 };
    for (auto _ : state) {
        VARIANT result;
        VariantInit(&result);
        dispatch->Invoke(0xff, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr);
        benchmark::DoNotOptimize(result.lVal);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InvokePropertyGet);

void BM_GetIDsOfNames(benchmark::State& state)
{
    Fixture fixture;
    IDispatch* dispatch = fixture.object;
    // Lower case, while the table registers GetValue, so the lookup runs with a spelling that
    // differs in case from the table's.
    LPOLESTR names[] = { const_cast<LPOLESTR>(u"getvalue") };
    for (auto _ : state) {
        DISPID id = 0;
        dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        benchmark::DoNotOptimize(id);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIDsOfNames);

// The same method through the function table: what Invoke adds to it.
void BM_DirectCall(benchmark::State& state)
{
    Fixture fixture;
    IBench* bench = fixture.object;
    // Hides where the pointer came from, so the optimizer keeps the call going through the
    // function table instead of binding it statically to the final class.
    benchmark::DoNotOptimize(bench);
    LONG record = 0;
    for (auto _ : state) {
        VARIANT result;
        VariantInit(&result);
        bench->GetValue(record++ & 0xFFFF, 3, &result);
        benchmark::DoNotOptimize(result.lVal);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DirectCall);

} // namespace

BENCHMARK_MAIN();
