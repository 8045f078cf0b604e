/*
 * Measures how fast text converts from UTF-16 to the ANSI code page and back, using Korean, Latin
 * and mixed sample sentences. Each sample is repeated up to at least 64K code units, so every case
 * converts about the same volume of text. The reverse direction encodes the sample to ANSI once,
 * before timing starts, and then times only the decoding. Throughput is counted in input bytes:
 * UTF-16 bytes going one way and ANSI bytes coming back.
 */
#include "platform/base/code_page.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Appends whole copies of the sample, so the result can pass `units` by up to one sample length
// minus one unit.
std::u16string repeat_to_size(std::u16string_view sample, std::size_t units)
{
    std::u16string text;
    while (text.size() < units)
        text.append(sample);
    return text;
}

void convert_utf16_to_ansi(benchmark::State& state, std::u16string_view sample)
{
    const std::u16string text = repeat_to_size(sample, 64 * 1024);
    std::size_t out_bytes = 0;
    for (auto _ : state) {
        std::string out = tavlo::base::utf16_to_ansi(text);
        out_bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    // Throughput counts the UTF-16 bytes read.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * sizeof(char16_t)));
    // Keeps the size from the last iteration. Every iteration converts the same text, so this
    // shows how many ANSI bytes the 64K units became.
    state.counters["ansi_bytes"] = static_cast<double>(out_bytes);
}

void convert_ansi_to_utf16(benchmark::State& state, std::u16string_view sample)
{
    // The ANSI text is built outside the loop, so the loop times only decoding. For Korean its
    // byte count differs from the UTF-16 byte count, which is why throughput here uses
    // `bytes.size()`.
    const std::string bytes = tavlo::base::utf16_to_ansi(repeat_to_size(sample, 64 * 1024));
    for (auto _ : state) {
        std::u16string out = tavlo::base::ansi_to_utf16(bytes);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

constexpr std::u16string_view korean = u"대한민국 서울특별시 강남구 테헤란로 거래처별 매출 합계 ";
constexpr std::u16string_view latin = u"The quick brown fox jumps over the lazy dog 0123456789 ";
constexpr std::u16string_view mixed = u"거래처 ACME Corp. 합계 1,234,567원 (VAT incl.) 2024-01-31 ";

} // namespace

BENCHMARK_CAPTURE(convert_utf16_to_ansi, korean, korean);
BENCHMARK_CAPTURE(convert_utf16_to_ansi, latin, latin);
BENCHMARK_CAPTURE(convert_utf16_to_ansi, mixed, mixed);
BENCHMARK_CAPTURE(convert_ansi_to_utf16, korean, korean);
BENCHMARK_CAPTURE(convert_ansi_to_utf16, mixed, mixed);

BENCHMARK_MAIN();
