// The cost of one WriteLog call with logging off (one existence test) and on
// (open, lock, append and close the day file).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gerlo/common/log_file.h"
#include "gerlo/common/special_folders.h"

namespace fs = std::filesystem;

namespace {

// A system root of its own, so the benchmark never touches a real log.
class BenchRoot {
public:
    BenchRoot()
    {
        std::string pattern = (fs::temp_directory_path() / "tavlo-bench-root-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
        setenv("TAVLO_SYSTEM_ROOT", m_path.c_str(), 1);
    }
    ~BenchRoot()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    fs::path flag() const
    {
        return fs::path(tavlo::gerlo::GetProgramFilesFolder()) / "Common Files/TavloLog.flag";
    }

private:
    fs::path m_path;
};

void BM_WriteLogOff(benchmark::State& state)
{
    BenchRoot root;
    for (auto _ : state)
        tavlo::gerlo::WriteLog("Initialize GridAdapter Create");
}
BENCHMARK(BM_WriteLogOff);

void BM_WriteLogOn(benchmark::State& state)
{
    BenchRoot root;
    fs::create_directories(root.flag().parent_path());
    std::ofstream(root.flag()).put('\n');
    const std::string message = "[AType:Currency] [ACaption:금액] [AAlignDataHorz:R] [AAlignDataVert:C] "
                                "[AAlignHeaderHorz:C] [AAlignHeaderVert:C]";
    for (auto _ : state)
        tavlo::gerlo::WriteLog(message);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_WriteLogOn);

} // namespace

BENCHMARK_MAIN();
