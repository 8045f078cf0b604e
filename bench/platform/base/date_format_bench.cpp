#include "platform/base/date_format.h"

#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/date_time.h"

namespace {

using tavlo::base::FormatSettings;

std::string repeated(std::string_view piece, std::int64_t times)
{
    std::string text;
    for (std::int64_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const double sample = tavlo::base::encode_date_time({ 2024, 1, 5, 13, 4, 9, 7 });

// A format of n characters: time and text must grow with n, not faster.
void format_with(benchmark::State& state, const std::string& format, const FormatSettings& settings)
{
    std::size_t out_bytes = 0;
    for (auto _ : state) {
        std::string out = tavlo::base::format_date_time(format, sample, settings);
        out_bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetComplexityN(static_cast<std::int64_t>(format.size()));
    state.counters["out_bytes"] = static_cast<double>(out_bytes);
}

// "c c c ..." under the Korean settings.
void format_many_c(benchmark::State& state)
{
    format_with(state, repeated("c ", state.range(0) / 2), FormatSettings::korean());
}

// "h h h ... am/pm": every hour asks whether it is on the 12-hour clock.
void format_many_hours(benchmark::State& state)
{
    format_with(state, repeated("h ", state.range(0) / 2) + "am/pm", FormatSettings::korean());
}

// A short date format of n characters that names itself ("c c c ..."),
// shown the way a date cell shows its value.
void format_self_naming_short_date(benchmark::State& state)
{
    FormatSettings settings = FormatSettings::korean();
    settings.short_date_format = repeated("c ", state.range(0) / 2);
    std::size_t out_bytes = 0;
    for (auto _ : state) {
        std::string out = tavlo::base::format_date_time("ddddd", sample, settings);
        out_bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetComplexityN(state.range(0));
    state.counters["out_bytes"] = static_cast<double>(out_bytes);
}

} // namespace

BENCHMARK(format_many_c)->Arg(400)->RangeMultiplier(4)->Range(1 << 14, 1 << 18)->Complexity(benchmark::oN);
BENCHMARK(format_many_hours)
    ->Arg(400)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 18)
    ->Complexity(benchmark::oN);
BENCHMARK(format_self_naming_short_date)
    ->Arg(400)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 18)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
