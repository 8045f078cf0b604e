// The banded view's own costs: display texts of currency and date cells at
// 10k, 100k and 1M records, copying a view with its records, and writing and
// reading a layout of 60 columns in 12 bands.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/base/mem_ini_file.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/layout_storage.h"

namespace tavlo::grid {
namespace {

// Amount (Currency, ",0.##;-,0.##"), day (DateTime, date editor), name (String).
void fill(BandedTableView& view, int records)
{
    // The view gets its band before its three columns, and the columns are added in the order
    // amount, day, name, so the cell indices 0, 1 and 2 used below and in display_texts name them
    // in that order.
    view.add_band();
    BandedColumn& amount = view.add_column(ValueType::Currency);
    // The downcast assumes that create_properties with EditorKind::Currency returns a
    // CurrencyEditProperties object; the display format is set only on the amount column.
    static_cast<CurrencyEditProperties&>(amount.create_properties(EditorKind::Currency))
        .set_display_format(",0.##;-,0.##");
    view.add_column(ValueType::DateTime).create_properties(EditorKind::Date);
    view.add_column(ValueType::String).create_properties(EditorKind::Text);
    // A fixed seed gives every run and every record count the same sequence of amounts and days,
    // so timings of separate runs are compared on equal data.
    std::mt19937_64 random(20240115);
    std::uniform_int_distribution<std::int64_t> cents(-100000000, 100000000);
    // uniform_int_distribution includes both bounds, so day serials run from 40000 to 46000
    // inclusive.
    std::uniform_int_distribution<int> days(40000, 46000);
    view.data().reserve(records, 16);
    for (int r = 0; r < records; ++r) {
        // Record r must exist before its cells are set; appending one record per pass keeps record
        // r the one just appended.
        view.data().append_record();
        // Each drawn value is multiplied by 100 before from_currency: a draw of -4321 is stored as
        // from_currency(-432100).
        view.data().set_value(r, 0, Value::from_currency(cents(random) * 100));
        view.data().set_value(r, 1, Value::from_date(days(random)));
        // Names repeat every 977 records, so record 1000 gets the same suffix, 23, as record 23.
        view.data().set_value(r, 2, Value::from_text("거래처 " + std::to_string(r % 977)));
    }
}

// The view is filled before the timed loop, so only display_text calls are measured; item 0 times
// the currency column and item 1 the date column.
void display_texts(benchmark::State& state, int item)
{
    BandedTableView view;
    const int records = static_cast<int>(state.range(0));
    fill(view, records);
    // The summed text sizes give the loop a result that is used afterwards, so the display_text
    // calls cannot be dropped as dead code.
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int r = 0; r < records; ++r)
            bytes += view.display_text(r, item).size();
    }
    benchmark::DoNotOptimize(bytes);
    // Items are counted per cell text: 3 iterations at 100000 records report 300000 items.
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_CurrencyDisplayText(benchmark::State& state)
{
    display_texts(state, 0);
}
BENCHMARK(BM_CurrencyDisplayText)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_DateDisplayText(benchmark::State& state)
{
    display_texts(state, 1);
}
BENCHMARK(BM_DateDisplayText)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The source is filled once; the copy is made inside the loop, so each assign starts from an empty
// view and the copy's destruction at the end of each pass is timed too.
void BM_AssignWithRecords(benchmark::State& state)
{
    BandedTableView source;
    fill(source, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BandedTableView copy;
        copy.assign(source, true);
        benchmark::DoNotOptimize(copy.data().record_count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssignWithRecords)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Bands 0 to 2 get no parent index; bands 3 to 11 get b % 3, so band 7 hangs under band 1. Columns
// go only into bands 3 to 11: column 12 lands in band 6, row 0, width 52, and being a multiple of
// 3 is Currency with a Sum footer; column 13 lands in band 7, row 1, width 53, as String. That
// makes 20 currency columns with footers.
void define_wide(BandedTableView& view)
{
    for (int b = 0; b < 12; ++b) {
        view.add_band();
        if (b >= 3)
            view.band(b).set_parent_index(b % 3);
    }
    for (int c = 0; c < 60; ++c) {
        BandedColumn& column = view.add_column(c % 3 == 0 ? ValueType::Currency : ValueType::String);
        column.set_band_index(3 + c % 9);
        column.set_row_index(c % 2);
        column.set_width(40 + c);
        if (c % 3 == 0)
            column.set_footer_summary(SummaryKind::Sum, ",0");
    }
}

void BM_LayoutStoreAndRestore(benchmark::State& state)
{
    BandedTableView view;
    define_wide(view);
    std::size_t bytes = 0;
    for (auto _ : state) {
        base::MemIniFile ini;
        // A fresh MemIniFile in each pass stores the layout into an empty file every time.
        LayoutStorage::store(view, ini, "Accounts");
        BandedTableView fresh;
        // The target view is built with define_wide inside the timed loop, so building its 12
        // bands and 60 columns is counted along with the restore.
        define_wide(fresh);
        LayoutStorage::restore(fresh, ini, "Accounts");
        // Summing the stored text sizes keeps the store's output in use.
        bytes += ini.text().size();
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_LayoutStoreAndRestore)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavlo::grid
BENCHMARK_MAIN();
