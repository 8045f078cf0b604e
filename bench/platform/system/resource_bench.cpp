// Reading resource archives: validating one as it is loaded, and looking
// resources up by type and name, at 10 to 10,000 entries.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/resource_archive.h"
#include "platform/system/resource_archive_writer.h"
#include "platform/system/resource_module.h"
#include "platform/text/ascii_case.h"

using namespace tavlo::sys;

namespace {

std::string picture_name(int i)
{
    // Odd numbers get the K_ prefix and even numbers the E_ prefix: 3 gives "K_PICTURE_3" and 4
    // gives "E_PICTURE_4".
    return (i % 2 ? "K_PICTURE_" : "E_PICTURE_") + std::to_string(i);
}

std::vector<std::uint8_t> archive_bytes(int entries)
{
    ResourceArchiveWriter writer;
    for (int i = 0; i < entries; ++i)
        writer.add(rt_rcdata, picture_name(i), std::vector<std::uint8_t>(1024, static_cast<std::uint8_t>(i)));
    return writer.to_bytes();
}

void BM_ArchiveValidate(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = archive_bytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same bytes are parsed from scratch in each pass; the byte counter makes the result
        // read as archive throughput.
        ResourceArchive archive = ResourceArchive::from_bytes(bytes);
        benchmark::DoNotOptimize(archive.entries().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ArchiveValidate)->Arg(10)->Arg(1000)->Arg(10000);

void BM_FindResource(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    auto module
        = std::make_shared<const ResourceArchive>(ResourceArchive::from_bytes(archive_bytes(entries)));
    // Looked up in lower case, as callers may write the names.
    std::vector<std::string> names;
    for (int i = 0; i < 256; ++i) {
        // Multiplying by 7919 and taking the remainder spreads the 256 lookups over the entries:
        // with 10 entries, i = 1 picks entry 9. With fewer than 256 entries, names repeat.
        names.push_back(tavlo::text::lower_ascii(picture_name((i * 7919) % entries)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // next cycles through the 256 names, so successive lookups hit different entries.
        auto bytes = find_resource(module, names[next++ % names.size()], rt_rcdata);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FindResource)->Arg(10)->Arg(1000)->Arg(10000);

void BM_LoadModuleFromFile(benchmark::State& state)
{
    std::string folder = (std::filesystem::temp_directory_path() / "tavlo-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which needs the writable buffer of the
    // string; on failure it returns null and the benchmark is skipped.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ResourceArchiveWriter writer;
    for (int i = 0; i < 40; ++i)
        writer.add(rt_rcdata, picture_name(i), std::vector<std::uint8_t>(2048, 1));
    writer.write_file(std::filesystem::path(folder) / "Images.dll");
    for (auto _ : state) {
        // Each pass loads the module from the file again, so the timing covers reading and
        // validating 40 entries of 2048 bytes plus one lookup of "K_PICTURE_3".
        ResourceModuleHandle module = load_resource_module("Images.dll", folder);
        benchmark::DoNotOptimize(find_resource(module, picture_name(3), rt_rcdata).data());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadModuleFromFile);

} // namespace

BENCHMARK_MAIN();
