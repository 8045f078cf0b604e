// SplitText over the record strings AddRecords receives (records cut at
// code 2, then each record's fields at code 1), and the loading of one
// button picture from a profile image archive, as each window does a dozen
// times while it opens.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gerlo/common/customer_profile.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/resource_picture.h"
#include "gerlo/common/split_text.h"
#include "platform/ui/picture.h"

namespace {

// Fields alternate by index: odd ones are Korean text with the record number, even ones the number
// r * 1000 + f, so record 2 gives "2000", "계좌번호 2", "2002" and so on; at a million records that
// number stays below the int limit.
std::string record_string(int records, int fields)
{
    std::string text;
    for (int r = 0; r < records; ++r) {
        if (r > 0)
            text += '\x02';
        for (int f = 0; f < fields; ++f) {
            if (f > 0)
                text += '\x01';
            text += f % 2 ? "계좌번호 " + std::to_string(r) : std::to_string(r * 1000 + f);
        }
    }
    return text;
}

void BM_SplitRecordString(benchmark::State& state)
{
    const std::string text = record_string(static_cast<int>(state.range(0)), 8);
    // Both vectors live outside the timed loop, so their capacity carries over between iterations.
    std::vector<std::string> records;
    std::vector<std::string> fields;
    for (auto _ : state) {
        tavlo::gerlo::SplitText(&records, text, U'\x02');
        for (const std::string& record : records)
            tavlo::gerlo::SplitText(&fields, record, U'\x01');
        benchmark::DoNotOptimize(fields.data());
    }
    // Throughput counts the whole input string once per iteration, in bytes.
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SplitRecordString)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Same split as above, but the pieces are string_views into text, which stays alive for the whole
// function, so no field is copied into a new string.
void BM_SplitRecordStringViews(benchmark::State& state)
{
    const std::string text = record_string(static_cast<int>(state.range(0)), 8);
    std::vector<std::string_view> records;
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        tavlo::gerlo::split_text_views(records, text, U'\x02');
        for (std::string_view record : records)
            tavlo::gerlo::split_text_views(fields, record, U'\x01');
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SplitRecordStringViews)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_LoadButtonPicture(benchmark::State& state)
{
    using namespace tavlo::gerlo;
    // If the default profile's archive cannot be loaded, profile_image_module() is null and the
    // run is skipped; that early return leaves nothing to reset.
    set_profile_image_module(load_profile_image_module(DefaultCustomerProfile()));
    if (!profile_image_module()) {
        state.SkipWithError("TavloImgDefault.res not found beside the benchmark");
        return;
    }
    tavlo::ui::Picture picture;
    for (auto _ : state) {
        // The one Picture is reloaded every iteration, so the cost measured is a single
        // LoadResourcePicture into an existing picture.
        LoadResourcePicture(picture, "K_SAVETOEXCEL_ON", tavlo::sys::rt_rcdata, PNG_PICTURE_KIND);
        benchmark::DoNotOptimize(picture.surface());
    }
    set_profile_image_module(nullptr);
}
BENCHMARK(BM_LoadButtonPicture)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
