// The grid control as a host drives it: "Gerlo.Tavlo" registered into a
// temporary system root, created by CoCreateInstance, every call through
// IDispatch::Invoke with dispatch ids from GetIDsOfNames. Loading a million
// records of eight fields as one string, reading values and display texts
// back, the first paint of the control after the load, and reading column
// settings through column objects.

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/gerlo/control/control_driver.h"
#include "platform/com/bstr.h"
#include "platform/com/com.h"
#include "platform/com/com_ptr.h"
#include "platform/com/text_conversion.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/point.h"

namespace {

using namespace tavlo;
using namespace tavlo::bench;
using com::ComPtr;

// AddRecords of the whole string between BeginUpdate and EndUpdate, into a
// newly created control. Registered first, so that in a full run its peak
// is not raised by the control the reading benchmarks keep loaded.
void BM_AddRecords(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const double rss_before = status_mb("VmRSS");
    const com::Bstr& records = records_bstr(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto control = std::make_unique<Control>();
        state.ResumeTiming();
        control->load(records.get());
        state.PauseTiming();
        if (control->record_count() != count)
            state.SkipWithError("wrong record count");
        control.reset();
        state.ResumeTiming();
    }
    state.counters["string_MB"] = static_cast<double>(SysStringByteLen(records.get())) / 1e6;
    state.counters["rss_start_MB"] = rss_before;
    state.counters["peak_MB"] = status_mb("VmHWM");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddRecords)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(k_records)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One loaded control shared by the reading benchmarks; released by main
// while the runtime and the system root are still there.
std::unique_ptr<Control>& loaded_slot()
{
    static std::unique_ptr<Control> control;
    return control;
}

Control& loaded()
{
    std::unique_ptr<Control>& control = loaded_slot();
    if (!control) {
        control = std::make_unique<Control>();
        control->load(records_bstr(k_records).get());
    }
    return *control;
}

// GetValue or GetText by dispatch id, the result freed as a host frees it.
// Records either spread over the grid at random (every call a cache miss in
// a million records) or in order as a host's loop reads them; items in turn.
void read_by_invoke(benchmark::State& state, const char16_t* member)
{
    const bool in_order = state.range(0) != 0;
    Control& control = loaded();
    IDispatch& dispatch = *control.dispatch;
    const DISPID id = id_of(dispatch, member);
    VARIANT args[2] {};
    args[0].vt = VT_I4;
    args[1].vt = VT_I4;
    DISPPARAMS params { args, nullptr, 2, 0 };
    std::uint32_t seed = 12345;
    LONG record = 0;
    int item = 0;
    HRESULT failed = S_OK;
    for (auto _ : state) {
        if (in_order) {
            if (item == 0)
                record = (record + 1) % k_records;
        } else {
            seed = seed * 1664525u + 1013904223u;
            record = static_cast<LONG>(seed % k_records);
        }
        // Reversed: the item, then the record.
        args[1].lVal = record;
        args[0].lVal = item;
        item = (item + 1) % k_fields;
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr = dispatch.Invoke(
            id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        if (FAILED(hr))
            failed = hr;
        benchmark::DoNotOptimize(result);
        VariantClear(&result);
    }
    if (FAILED(failed))
        state.SkipWithError("a call failed");
    state.SetItemsProcessed(state.iterations());
    // With the million records loaded and the host's string still held.
    state.counters["rss_MB"] = status_mb("VmRSS");
}

void BM_GetValue(benchmark::State& state)
{
    read_by_invoke(state, u"GetValue");
}
BENCHMARK(BM_GetValue)->ArgName("in_order")->Arg(0)->Arg(1);

void BM_GetText(benchmark::State& state)
{
    read_by_invoke(state, u"GetText");
}
BENCHMARK(BM_GetText)->ArgName("in_order")->Arg(0)->Arg(1);

// The first render of the control's form after a load: a new control loads
// the records (not timed), then the one render is timed. The same rows are
// in view at 1,000 and at 1M records, so the two should cost the same.
void BM_FirstPaintAfterLoad(benchmark::State& state)
{
    const com::Bstr& records = records_bstr(static_cast<int>(state.range(0)));
    int painted = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        auto control = std::make_unique<Control>();
        control->load(records.get());
        const double cpu_start = thread_cpu_seconds();
        const auto start = std::chrono::steady_clock::now();
        painted = control->form->render();
        const auto stop = std::chrono::steady_clock::now();
        cpu += thread_cpu_seconds() - cpu_start;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (const char* shot = std::getenv("TAVLO_BENCH_SCREENSHOT"))
            control->form->capture().save_png_file(shot);
        control.reset();
    }
    state.counters["controls_painted"] = painted;
    // The wall time above waits for the other builds on a busy machine.
    state.counters["paint_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstPaintAfterLoad)
    ->Arg(1'000)
    ->Arg(k_records)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// A control with the eight columns and 1,000 records for the column object
// benchmarks; released by main like the loaded one.
std::unique_ptr<Control>& columns_slot()
{
    static std::unique_ptr<Control> control;
    return control;
}

Control& with_columns()
{
    std::unique_ptr<Control>& control = columns_slot();
    if (!control) {
        control = std::make_unique<Control>();
        control->load(records_bstr(1'000).get());
    }
    return *control;
}

ComPtr<IDispatch> column_object(IDispatch& control, int item)
{
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = item;
    VARIANT result;
    VariantInit(&result);
    call(control, u"GetColumn", { index }, &result);
    return ComPtr<IDispatch>::adopt(result.pdispVal);
}

// What a host's loop over the columns does: GetColumn(i), one property,
// the object released; items in turn. Dispatch ids looked up once, as a
// host caches them.
void BM_GetColumnReadRelease(benchmark::State& state)
{
    IDispatch& control = *with_columns().dispatch;
    const DISPID get_column = id_of(control, u"GetColumn");
    const DISPID width = id_of(*column_object(control, 0), u"Width");
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_I4;
    arg.lVal = 0;
    DISPPARAMS params { &arg, nullptr, 1, 0 };
    HRESULT failed = S_OK;
    for (auto _ : state) {
        arg.lVal = (arg.lVal + 1) % k_fields;
        VARIANT column;
        VariantInit(&column);
        HRESULT hr = control.Invoke(
            get_column, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &column, nullptr, nullptr);
        if (SUCCEEDED(hr)) {
            DISPPARAMS none { nullptr, nullptr, 0, 0 };
            VARIANT value;
            VariantInit(&value);
            hr = column.pdispVal->Invoke(
                width, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
            benchmark::DoNotOptimize(value);
        }
        if (FAILED(hr))
            failed = hr;
        VariantClear(&column);
    }
    if (FAILED(failed))
        state.SkipWithError("a call failed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetColumnReadRelease);

// A property of an object the host holds, read again and again: the
// column's Width (an integer), its Caption (a text, allocated and freed),
// or the currency editor's MaxLength through a properties object.
void BM_HeldObjectRead(benchmark::State& state)
{
    IDispatch& control = *with_columns().dispatch;
    ComPtr<IDispatch> column = column_object(control, 2);
    ComPtr<IDispatch> object = column;
    const char16_t* member = u"Width";
    if (state.range(0) == 1) {
        member = u"Caption";
    } else if (state.range(0) == 2) {
        VARIANT properties;
        VariantInit(&properties);
        call(*column, u"GetProperties", {}, &properties);
        object = ComPtr<IDispatch>::adopt(properties.pdispVal);
        member = u"MaxLength";
    }
    const DISPID id = id_of(*object, member);
    DISPPARAMS none { nullptr, nullptr, 0, 0 };
    HRESULT failed = S_OK;
    for (auto _ : state) {
        VARIANT value;
        VariantInit(&value);
        const HRESULT hr = object->Invoke(
            id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
        if (FAILED(hr))
            failed = hr;
        benchmark::DoNotOptimize(value);
        VariantClear(&value);
    }
    if (FAILED(failed))
        state.SkipWithError("a call failed");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(com::utf16_to_utf8(member));
}
BENCHMARK(BM_HeldObjectRead)->ArgName("member")->Arg(0)->Arg(1)->Arg(2);

// --- finding, filtering and layouts

// The popup menu's path as a user takes it: a right click on the grid, the
// menu's accelerator, and for the search dialog what the user types there.
// Everything runs in the modal driver of the headless backend.
// The click lands at `x` on a data row; a right click focuses the cell under
// the pointer, as a left one does.
void right_click_menu(
    Control& control, std::string key, std::function<void(ui::Form&)> dialog = {}, int x = 50)
{
    ui::Application::instance().set_modal_driver([key, dialog](ui::Form& window) {
        if (window.modal_kind() == "popup_menu")
            ui::InputSimulator::type(window, key);
        else if (dialog && window.modal_kind() == "search")
            dialog(window);
        else
            window.close();
    });
    ui::Control* grid = control.form->find("FGrid");
    ui::InputSimulator::click_at(*grid, ui::Point { x, 600 }, ui::MouseButton::right);
    ui::Application::instance().clear_modal_driver();
}

void type_into(ui::Form& window, const char* name, const std::string& text)
{
    ui::Control* edit = window.find(name);
    window.focus_control(edit);
    ui::InputSimulator::text_input(*edit, text);
}

// What the user confirms in the search dialog: a word on the first column
// (고객명), or a January date range on the fourth (거래일).
void search_by_menu(Control& control, bool date_range)
{
    VARIANT position;
    VariantInit(&position);
    position.vt = VT_I4;
    position.lVal = date_range ? 3 : 0;
    DISPPARAMS put { &position, nullptr, 1, 0 };
    DISPID named = DISPID_PROPERTYPUT;
    put.rgdispidNamedArgs = &named;
    put.cNamedArgs = 1;
    IDispatch& dispatch = *control.dispatch;
    // The dialog's pictures come from the profile's image archive.
    com::Bstr profile { std::u16string_view(u"기본") };
    VARIANT profile_arg = text_arg(profile.get());
    DISPPARAMS put_profile { &profile_arg, &named, 1, 1 };
    check(dispatch.Invoke(id_of(dispatch, u"BankName"), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
              &put_profile, nullptr, nullptr, nullptr),
        "BankName");
    check(dispatch.Invoke(id_of(dispatch, u"FocusedColumnIndex"), IID_NULL, LOCALE_USER_DEFAULT,
              DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr),
        "FocusedColumnIndex");
    right_click_menu(
        control, "U",
        [date_range](ui::Form& dialog) {
            if (date_range) {
                type_into(dialog, "EditLeft", "20240101");
                type_into(dialog, "EditRight", "20240131");
                ui::InputSimulator::press_key(*dialog.find("EditRight"), 0x0D);
            } else {
                type_into(dialog, "EditSch", "민수");
                ui::InputSimulator::press_key(*dialog.find("EditSch"), 0x0D);
            }
        },
        date_range ? 500 : 50);
}

int row_count(Control& control)
{
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none { nullptr, nullptr, 0, 0 };
    check(control.dispatch->Invoke(id_of(*control.dispatch, u"RowCount"), IID_NULL, LOCALE_USER_DEFAULT,
              DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
        "RowCount");
    return result.lVal;
}

// From the right click to the repainted control: a contains search (0), a
// date range (1), or "검색취소" after a contains search (2).
void BM_SearchByMenuToRepaint(benchmark::State& state)
{
    Control& control = loaded();
    const int kind = static_cast<int>(state.range(0));
    int rows = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        if (kind == 2) {
            search_by_menu(control, false);
            control.form->render();
        }
        const double cpu_start = thread_cpu_seconds();
        const auto start = std::chrono::steady_clock::now();
        if (kind == 2)
            right_click_menu(control, "V");
        else
            search_by_menu(control, kind == 1);
        control.form->render();
        const auto stop = std::chrono::steady_clock::now();
        cpu += thread_cpu_seconds() - cpu_start;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        rows = row_count(control);
        if (kind != 2)
            right_click_menu(control, "V");
    }
    state.counters["rows"] = rows;
    // The wall time waits for the other builds on a busy machine.
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(kind == 0 ? "contains" : (kind == 1 ? "date range" : "cancel"));
}
BENCHMARK(BM_SearchByMenuToRepaint)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// SearchRecord by dispatch id for a value only the last of the million
// records holds: the text column (고객명) and the currency column (금액).
void BM_SearchRecordLast(benchmark::State& state)
{
    Control& control = loaded();
    IDispatch& dispatch = *control.dispatch;
    const bool currency = state.range(0) != 0;
    const LONG item = currency ? 2 : 0;
    com::Bstr unique { std::u16string_view(u"마지막고객") };
    VARIANT value;
    VariantInit(&value);
    if (currency) {
        value.vt = VT_R8;
        value.dblVal = 123456.78;
    } else {
        value = text_arg(unique.get());
    }
    VARIANT last;
    VariantInit(&last);
    last.vt = VT_I4;
    last.lVal = k_records - 1;
    VARIANT column;
    VariantInit(&column);
    column.vt = VT_I4;
    column.lVal = item;
    call(dispatch, u"SetValue", { last, column, value });

    const DISPID id = id_of(dispatch, u"SearchRecord");
    VARIANT args[2] { value, column }; // reversed: AValue, AItemIndex
    DISPPARAMS params { args, nullptr, 2, 0 };
    LONG found = -1;
    for (auto _ : state) {
        VARIANT result;
        VariantInit(&result);
        check(dispatch.Invoke(
                  id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            "SearchRecord");
        found = result.lVal;
    }
    if (found != k_records - 1)
        state.SkipWithError("SearchRecord did not find the last record");
    state.SetLabel(currency ? "currency" : "text");
}
BENCHMARK(BM_SearchRecordLast)->ArgName("currency")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A grid of 200 columns in 20 bands with a layout folder: "보기저장" from
// the menu, and LoadFromRegstry reading it back.
void BM_LayoutFile200Columns(benchmark::State& state)
{
    Control control;
    IDispatch& dispatch = *control.dispatch;
    call(dispatch, u"ClearAllObj");
    com::Bstr folder { std::u16string_view(u"C:\\Layouts") };
    com::Bstr name { std::u16string_view(u"Wide") };
    DISPID named = DISPID_PROPERTYPUT;
    for (const auto& [member, text] :
        { std::pair { u"DefaultPath", &folder }, std::pair { u"GridName", &name } }) {
        VARIANT arg = text_arg(text->get());
        DISPPARAMS put { &arg, &named, 1, 1 };
        check(dispatch.Invoke(id_of(dispatch, member), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
                  &put, nullptr, nullptr, nullptr),
            "put");
    }
    com::Bstr text_type { std::u16string_view(u"Text") };
    for (int band = 0; band < 20; ++band) {
        com::Bstr caption { com::utf8_to_utf16("Band " + std::to_string(band)) };
        VARIANT result;
        VariantInit(&result);
        call(dispatch, u"AddBandHeader", { text_arg(caption.get()) }, &result);
        for (int i = 0; i < 10; ++i) {
            com::Bstr column { com::utf8_to_utf16("C" + std::to_string(band * 10 + i)) };
            VARIANT args[18];
            for (VARIANT& a : args)
                VariantInit(&a);
            args[0] = text_arg(text_type.get());
            args[1] = text_arg(column.get());
            const char16_t* aligns[] = { u"left", u"top", u"left", u"top" };
            com::Bstr align[4]
                = { com::Bstr(std::u16string_view(aligns[0])), com::Bstr(std::u16string_view(aligns[1])),
                      com::Bstr(std::u16string_view(aligns[2])), com::Bstr(std::u16string_view(aligns[3])) };
            for (int a = 0; a < 4; ++a)
                args[2 + a] = text_arg(align[a].get());
            for (int b = 6; b < 13; ++b) {
                args[b].vt = VT_BOOL;
                args[b].boolVal = VARIANT_TRUE;
            }
            const LONG numbers[] = { 60 + i, -1, -1, 1, result.lVal };
            for (int n = 0; n < 5; ++n) {
                args[13 + n].vt = VT_I4;
                args[13 + n].lVal = numbers[n];
            }
            VARIANT added;
            VariantInit(&added);
            call(dispatch, u"AddColumnHeader", std::vector<VARIANT>(args, args + 18), &added);
        }
    }
    const bool reading = state.range(0) != 0;
    right_click_menu(control, "Y");
    for (auto _ : state) {
        if (reading)
            call(dispatch, u"LoadFromRegstry");
        else
            right_click_menu(control, "Y");
    }
    state.SetLabel(reading ? "LoadFromRegstry" : "보기저장");
}
BENCHMARK(BM_LayoutFile200Columns)->ArgName("read")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("TAVLO_UI_BACKEND", "headless", 1);
    TempRoot root;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loaded_slot().reset();
    columns_slot().reset();
    return 0;
}
