// Costs of the value layer every automation call goes through: strings,
// conversions of arguments and results, comparisons and safe arrays.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/com/api.h"
#include "platform/com/text_conversion.h"
#include "platform/com/variant.h"

using tavlo::com::Variant;

namespace {

// Produces a value of the requested type by converting from a double. The currency and date
// sources below are built this way.
Variant typed(VARTYPE vt, double value)
{
    Variant source(value);
    Variant converted;
    VariantChangeType(converted.get(), source.get(), 0, vt);
    return converted;
}

void BM_SysAllocString(benchmark::State& state)
{
    for (auto _ : state) {
        // Allocation and free happen together in every iteration, so the timing covers the pair.
        BSTR text = SysAllocString(u"거래 내역 2024-01-05");
        benchmark::DoNotOptimize(text);
        SysFreeString(text);
    }
}
BENCHMARK(BM_SysAllocString);

void change_type(benchmark::State& state, const Variant& source, VARTYPE target)
{
    // Reused across iterations, so each conversion writes over the previous result.
    Variant dest;
    for (auto _ : state) {
        if (FAILED(VariantChangeType(dest.get(), source.get(), 0, target)))
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(dest.get());
    }
}

void BM_ChangeType_I4ToI4(benchmark::State& state)
{
    change_type(state, Variant(123456), VT_I4);
}
void BM_ChangeType_I4ToI2(benchmark::State& state)
{
    change_type(state, Variant(12345), VT_I2);
}
void BM_ChangeType_I4ToBstr(benchmark::State& state)
{
    change_type(state, Variant(123456), VT_BSTR);
}
void BM_ChangeType_BstrToI4(benchmark::State& state)
{
    // The surrounding blanks and thousands separators mean the timing covers more parsing than
    // bare digits; if parsing fails, the run shows an error.
    change_type(state, Variant(u" 1,234,567 "), VT_I4);
}
void BM_ChangeType_R8ToBstr(benchmark::State& state)
{
    change_type(state, Variant(1234.5678), VT_BSTR);
}
void BM_ChangeType_BstrToR8(benchmark::State& state)
{
    change_type(state, Variant(u"-1234.5678"), VT_R8);
}
void BM_ChangeType_R8ToCy(benchmark::State& state)
{
    change_type(state, Variant(1234.5678), VT_CY);
}
void BM_ChangeType_CyToBstr(benchmark::State& state)
{
    change_type(state, typed(VT_CY, 1234.5678), VT_BSTR);
}
void BM_ChangeType_DateToBstr(benchmark::State& state)
{
    // The integer part counts days in the OLE date scheme, and .75 of a day is 18:00. This is the
    // same moment as the text in `BM_ChangeType_BstrToDate`.
    change_type(state, typed(VT_DATE, 45296.75), VT_BSTR);
}
void BM_ChangeType_BstrToDate(benchmark::State& state)
{
    change_type(state, Variant(u"2024-01-05 18:00:00"), VT_DATE);
}
BENCHMARK(BM_ChangeType_I4ToI4);
BENCHMARK(BM_ChangeType_I4ToI2);
BENCHMARK(BM_ChangeType_I4ToBstr);
BENCHMARK(BM_ChangeType_BstrToI4);
BENCHMARK(BM_ChangeType_R8ToBstr);
BENCHMARK(BM_ChangeType_BstrToR8);
BENCHMARK(BM_ChangeType_R8ToCy);
BENCHMARK(BM_ChangeType_CyToBstr);
BENCHMARK(BM_ChangeType_DateToBstr);
BENCHMARK(BM_ChangeType_BstrToDate);

// Both operands are copied once when the call is made, so the loop times only `VarCmp`.
void compare(benchmark::State& state, Variant left, Variant right, ULONG flags)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(VarCmp(left.get(), right.get(), LOCALE_USER_DEFAULT, flags));
}

void BM_VarCmp_I4WithR8(benchmark::State& state)
{
    // Mixed integer and double operands, so the comparison must first bring both to one type; 1000
    // compares greater than 999.5.
    compare(state, Variant(1000), Variant(999.5), 0);
}
void BM_VarCmp_CyWithR8(benchmark::State& state)
{
    compare(state, typed(VT_CY, 1234.5), Variant(1234.25), 0);
}
void BM_VarCmp_TextIgnoringCase(benchmark::State& state)
{
    // Ignoring case, the texts differ only in their last digit, so the comparison has to scan the
    // whole string.
    compare(state, Variant(u"Customer Name 0001"), Variant(u"customer name 0002"), NORM_IGNORECASE);
}
BENCHMARK(BM_VarCmp_I4WithR8);
BENCHMARK(BM_VarCmp_CyWithR8);
BENCHMARK(BM_VarCmp_TextIgnoringCase);

// Fills and reads back a vector of variants, as a host passes a row of values.
void BM_SafeArray_VariantRow(benchmark::State& state)
{
    const LONG count = static_cast<LONG>(state.range(0));
    Variant cell(u"셀 값");
    for (auto _ : state) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(count));
        for (LONG i = 0; i < count; ++i)
            SafeArrayPutElement(array, &i, cell.get());
        VARIANT out;
        for (LONG i = 0; i < count; ++i) {
            // The element comes back as a copy. Clearing it frees that copy's string before the
            // next read reuses `out`.
            SafeArrayGetElement(array, &i, &out);
            VariantClear(&out);
        }
        // Destroying the array frees the strings stored in it.
        SafeArrayDestroy(array);
    }
    // Counts elements written per iteration (1000 with the registered argument); each element is
    // also read back.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SafeArray_VariantRow)->Arg(1000);

void BM_Utf8ToUtf16(benchmark::State& state)
{
    std::string text;
    // Stops at the first length of at least 4096 bytes. Throughput is then counted in these UTF-8
    // input bytes.
    while (text.size() < 4096)
        text += "거래처 Customer 12345 ";
    for (auto _ : state)
        benchmark::DoNotOptimize(tavlo::com::utf8_to_utf16(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Utf8ToUtf16);

} // namespace

BENCHMARK_MAIN();
