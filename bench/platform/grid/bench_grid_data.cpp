// Loading, sorting, grouping and filtering the grid's data at 10k, 100k and
// 1M records of eight items: id (Integer), name (String, Korean and Latin),
// amount (Currency), day (DateTime), flag (Boolean), code (String, 20
// values), rank (Integer, 100 values), memo (String). The records are
// generated here with a fixed seed, already split into field texts.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"

namespace tavlo::grid {
namespace {

// Texts per record. `RecordTexts`, the `Item` order and the type list in `load` all assume eight.
constexpr int k_fields = 8;
// Item indices in field order. `DataView` calls receive these values as item numbers.
enum Item { Id, Name, Amount, Day, Flag, Code, Rank, Memo };

// Every field text of every record in one buffer.
class RecordTexts {
public:
    explicit RecordTexts(int records)
    {
        // A fixed seed, so a given record count always yields the same texts and results can be
        // compared across runs.
        std::mt19937_64 random(20240115);
        static const char* const k_family[] = { "김", "이", "박", "최", "정", "강", "조", "윤", "장", "임" };
        static const char* const k_syllables[] = { "민", "서", "준", "지", "현", "우", "연", "수", "윤", "하",
            "은", "도", "예", "진", "영", "호", "성", "경", "희", "태" };
        static const char* const k_latin_family[]
            = { "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon" };
        static const char* const k_latin_given[] = { "Minjun", "Seoyeon", "Jiho", "Hayoon", "Doyun", "Eunji",
            "Taeyang", "Sumin", "Yejin", "Hyunwoo" };
        static const char* const k_districts[] = { "서울특별시 강남구 테헤란로", "부산광역시 해운대구 센텀로",
            "Seoul Jongno-gu Sejong-daero", "대구광역시 수성구 달구벌대로", "Incheon Yeonsu-gu Songdo-dong" };
        // Picks an entry with `random() % table length`. The table must be a real array for the
        // `sizeof` division to give its length.
        auto pick = [&](auto& table) { return table[random() % (sizeof(table) / sizeof(table[0]))]; };
        m_offsets.reserve(static_cast<std::size_t>(records) * k_fields + 1);
        // A leading 0 so that field i of the whole buffer spans `m_offsets[i]` up to `m_offsets[i
        // + 1]`.
        m_offsets.push_back(0);
        char buffer[64];
        for (int r = 0; r < records; ++r) {
            add(std::to_string(r + 1));
            // About half the names are three Hangul syllables and half are "Family Given NN" in
            // Latin letters.
            if (random() % 2) {
                add(std::string(pick(k_family)) + pick(k_syllables) + pick(k_syllables));
            } else {
                add(std::string(pick(k_latin_family)) + " " + pick(k_latin_given) + " "
                    + std::to_string(random() % 100));
            }
            // Cents from 0 to 9,999,999,999, that is up to 99,999,999.99; about one amount in ten
            // is made negative.
            long long cents = static_cast<long long>(random() % 10000000000ULL);
            if (random() % 10 == 0)
                cents = -cents;
            std::string amount = std::to_string((cents < 0 ? -cents : cents) / 100);
            // Inserts commas from the right. For 1234567 (size 7) it inserts at 4, giving
            // "1234,567", then at 1, giving "1,234,567", then stops at -2.
            for (int at = static_cast<int>(amount.size()) - 3; at > 0; at -= 3)
                amount.insert(static_cast<std::size_t>(at), ",");
            // The longest result, "-99,999,999.99", is 14 characters, well inside the 64-byte
            // buffer.
            std::snprintf(buffer, sizeof buffer, "%s%s.%02lld", cents < 0 ? "-" : "", amount.c_str(),
                (cents < 0 ? -cents : cents) % 100);
            add(buffer);
            // Years 2020 to 2024 and days 1 to 28, so every generated date exists in every month.
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", 2020 + static_cast<int>(random() % 5),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
            add(buffer);
            add(random() % 2 ? "True" : "False");
            // Codes BR00 to BR19, giving the 20 distinct values that the first grouping level
            // uses.
            std::snprintf(buffer, sizeof buffer, "BR%02d", static_cast<int>(random() % 20));
            add(buffer);
            add(std::to_string(random() % 100));
            add(std::string(pick(k_districts)) + " " + std::to_string(1 + random() % 999));
        }
    }

    // `m_offsets` holds one entry per field plus the leading 0.
    int records() const { return static_cast<int>((m_offsets.size() - 1) / k_fields); }

    // Fills `fields` with views into `m_bytes`. The views stay valid only while this object lives
    // and no text is added. `r` must be less than `records()`.
    void record(int r, std::string_view (&fields)[k_fields]) const
    {
        std::size_t first = static_cast<std::size_t>(r) * k_fields;
        for (int f = 0; f < k_fields; ++f) {
            std::size_t begin = m_offsets[first + static_cast<std::size_t>(f)];
            std::size_t end = m_offsets[first + static_cast<std::size_t>(f) + 1];
            fields[f] = std::string_view(m_bytes.data() + begin, end - begin);
        }
    }

private:
    // Offsets are stored instead of pointers because appending may reallocate `m_bytes`.
    void add(const std::string& text)
    {
        m_bytes += text;
        m_offsets.push_back(m_bytes.size());
    }

    std::string m_bytes;
    std::vector<std::size_t> m_offsets;
};

const RecordTexts& texts_for(int records)
{
    // One generated set per record count, built on the first request and kept until the program
    // ends.
    static std::map<int, std::unique_ptr<RecordTexts>> cache;
    auto& slot = cache[records];
    if (!slot)
        slot = std::make_unique<RecordTexts>(records);
    return *slot;
}

std::unique_ptr<DataController> load(const RecordTexts& texts)
{
    auto data = std::make_unique<DataController>();
    // Item types in `Item` order. `append_texts` relies on field i matching item i.
    for (ValueType type : { ValueType::Integer, ValueType::String, ValueType::Currency, ValueType::DateTime,
             ValueType::Boolean, ValueType::String, ValueType::Integer, ValueType::String })
        data->add_item(type);
    // All appends happen between `begin_update` and `end_update`, with room reserved for every
    // record up front.
    data->begin_update();
    data->reserve(texts.records());
    std::string_view fields[k_fields];
    for (int r = 0; r < texts.records(); ++r) {
        texts.record(r, fields);
        data->append_texts(fields);
    }
    data->end_update();
    return data;
}

// Sort, group and filter benchmarks share one loaded controller per size, so loading stays outside
// their timing.
DataController& loaded(int records)
{
    static std::map<int, std::unique_ptr<DataController>> cache;
    auto& slot = cache[records];
    if (!slot)
        slot = load(texts_for(records));
    return *slot;
}

void BM_Load(benchmark::State& state)
{
    const RecordTexts& texts = texts_for(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto data = load(texts);
        bytes = data->memory_bytes();
        // The controller is destroyed with timing paused, so only loading is measured.
        // `memory_bytes` comes from the last load.
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["data_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Sorting by one item, recomputed from scratch each time.
void sort_by(benchmark::State& state, Item item)
{
    DataView view(loaded(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // Clears first so that each `set_sort_order` sorts from scratch instead of finding the
        // order already in place.
        view.clear_sorting();
        view.set_sort_order(item, SortOrder::Ascending);
        // Reading the row count makes the view's result observable, so the work is not dropped.
        benchmark::DoNotOptimize(view.row_count());
    }
}

void BM_SortCurrency(benchmark::State& state)
{
    sort_by(state, Amount);
}

void BM_SortText(benchmark::State& state)
{
    sort_by(state, Name);
}

// Groups by code (20 values), then by rank (100 values), giving at most 2000 second-level groups.
void group_two_levels(DataView& view)
{
    view.clear_grouping();
    view.set_group_index(Code, 0);
    view.set_group_index(Rank, 1);
    benchmark::DoNotOptimize(view.row_count());
}

void add_sum_and_count(DataView& view)
{
    // Summaries are added before grouping, so every grouping computes a sum and a count of amounts
    // per group.
    view.add_group_summary(Amount, SummaryKind::Sum);
    view.add_group_summary(Amount, SummaryKind::Count);
    view.expand_all();
}

// Grouping again, as a user regrouping the grid does: the view has grouped
// once before the timing starts.
void BM_GroupTwoLevelsWithSummaries(benchmark::State& state)
{
    DataView view(loaded(static_cast<int>(state.range(0))));
    add_sum_and_count(view);
    // One untimed grouping, so the loop measures regrouping a view that has already grouped.
    group_two_levels(view);
    for (auto _ : state)
        group_two_levels(view);
    state.counters["groups"] = view.group_count();
}

// The first grouping of a view that has shown every record ungrouped: the
// working memory of the sort is new to the view.
void BM_GroupTwoLevelsFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        // Building the view and destroying it both happen with timing paused, so only the first
        // `group_two_levels` on a fresh view is timed.
        state.PauseTiming();
        auto view = std::make_unique<DataView>(loaded(static_cast<int>(state.range(0))));
        add_sum_and_count(*view);
        benchmark::DoNotOptimize(view->row_count());
        state.ResumeTiming();
        group_two_levels(*view);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

void filter_by(benchmark::State& state, Item item, const Value& low, const Value& high, const char* pattern)
{
    DataView view(loaded(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        view.clear_filter();
        if (pattern)
            view.add_like_condition(item, pattern);
        else
            view.add_between_condition(item, low, high);
        view.set_filter_active(true);
        benchmark::DoNotOptimize(view.row_count());
    }
    state.counters["rows"] = view.row_count();
}

void BM_FilterLikeText(benchmark::State& state)
{
    // Lower-case "kim", while Latin names begin with "Kim", so the rows counter shows whether LIKE
    // ignores case here.
    filter_by(state, Name, {}, {}, "%kim%");
}

void BM_FilterLikeHangul(benchmark::State& state)
{
    // "민" is one of the generated syllables, so it matches a share of the Hangul names.
    filter_by(state, Name, {}, {}, "%민%");
}

void BM_FilterBetweenDates(benchmark::State& state)
{
    filter_by(state, Day, Value::from_text("2023-01-01"), Value::from_text("2023-06-30"), nullptr);
}

void sizes(benchmark::internal::Benchmark* b)
{
    // Reports in milliseconds of wall-clock time for 10k, 100k and 1M records.
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// A fixed three iterations per size, since each iteration builds a complete controller.
BENCHMARK(BM_Load)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_SortCurrency)->Apply(sizes);
BENCHMARK(BM_SortText)->Apply(sizes);
BENCHMARK(BM_GroupTwoLevelsWithSummaries)->Apply(sizes);
BENCHMARK(BM_GroupTwoLevelsFirstTime)->Apply(sizes);
BENCHMARK(BM_FilterLikeText)->Apply(sizes);
BENCHMARK(BM_FilterLikeHangul)->Apply(sizes);
BENCHMARK(BM_FilterBetweenDates)->Apply(sizes);

// Returns the VmRSS value from /proc/self/status in kilobytes, or -1 if no such line is found.
// `rfind` with position 0 is a starts-with test.
long resident_kb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Prints the line `measure` writes, run in a child process so that no
// earlier allocation of this process is reused and hides the growth.
template <class Measure> void print_from_child(Measure measure)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return;
    pid_t child = fork();
    if (child == 0) {
        char line[160];
        int n = measure(line, sizeof line);
        if (write(pipe_ends[1], line, static_cast<std::size_t>(n)) < 0)
            _exit(1);
        _exit(0);
    }
    // The parent closes its write end, so `read` sees end of file if the child exits without
    // writing.
    close(pipe_ends[1]);
    // Zero-filled, and the read is one byte short of the buffer, so the text always ends with a
    // terminating zero.
    char line[160] = {};
    if (read(pipe_ends[0], line, sizeof line - 1) > 0)
        std::fputs(line, stdout);
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
}

// The resident memory a load adds.
void report_load_memory(int records)
{
    const RecordTexts& texts = texts_for(records);
    print_from_child([&](char* line, std::size_t size) {
        long before = resident_kb();
        auto data = load(texts);
        long after = resident_kb();
        // Growth is the VmRSS difference in kilobytes divided by 1024, shown beside the size the
        // controller reports for itself.
        return std::snprintf(line, size, "load %7d records: resident growth %7.1f MB, stored data %7.1f MB\n",
            records, (after - before) / 1024.0, static_cast<double>(data->memory_bytes()) / 1048576.0);
    });
}

// The resident memory a grouped view adds over the loaded data: its rows,
// groups, totals and the sort's working memory it keeps for regrouping.
void report_group_memory(int records)
{
    const RecordTexts& texts = texts_for(records);
    print_from_child([&](char* line, std::size_t size) {
        auto data = load(texts);
        // Measured after the load, so only the view, its groups and its summaries are counted.
        long before = resident_kb();
        DataView view(*data);
        add_sum_and_count(view);
        group_two_levels(view);
        long after = resident_kb();
        return std::snprintf(
            line, size, "group %6d records: resident growth %7.1f MB\n", records, (after - before) / 1024.0);
    });
}

} // namespace
} // namespace tavlo::grid

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The memory reports run before any benchmark, in children, so they see only the generated
    // texts in the parent's memory.
    for (int records : { 10000, 100000, 1000000 })
        tavlo::grid::report_load_memory(records);
    tavlo::grid::report_group_memory(1000000);
    // Flushes the report lines before the benchmark reporter starts writing, so they appear first.
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
