// Layout files come from disk, where anything may stand in them. Whatever
// the bytes, reading one either applies all of it or changes nothing: the
// grid's layout after a refused read is the one before it. The first byte
// says whether the file counts as old (band sections renumbered first).

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "fuzz/adapter_fixture.h"
#include "fuzz/fuzz_support.h"
#include "gerlo/adapter/layout_file.h"
#include "gerlo/adapter/layout_file_text.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/base/mem_ini_file.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/layout_storage.h"
#include "platform/ui/form.h"

using namespace tavlo;

namespace {

using tavlo::fuzz::check;

constexpr const char* column_types[] = { "Text", "Date", "Currency", "Check", "Mask" };
constexpr const char* view_name = "Accounts";

fuzz::AdapterFixture& control()
{
    static fuzz::AdapterFixture c = fuzz::make_adapter_fixture();
    return c;
}

// The host's grid, made anew for each input: a read may add bands and
// columns.
void build(gerlo::TTavloAdapter& adapter)
{
    adapter.ClearAllObj();
    gerlo::TTavloAdapter::BandHeader band;
    band.caption = "Band";
    adapter.AddBandHeader(band);
    for (const char* type : column_types) {
        gerlo::TTavloAdapter::ColumnHeader header;
        header.type = type;
        header.caption = type;
        header.parent_band_index = 1;
        adapter.AddColumnHeader(header);
    }
    adapter.AddRecords("a\x01"
                       "2024-01-02\x01"
                       "12.5\x01true\x01m\x02"
                       "b\x01"
                       "2023-05-06\x01-3\x01"
                       "false\x01n");
}

std::string layout_of(const grid::BandedTableView& view)
{
    base::MemIniFile ini;
    grid::LayoutStorage::store(view, ini, "Fingerprint");
    return ini.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader input(data, size);
    const bool old_file = (input.take<std::uint8_t>() & 1) != 0;
    gerlo::TTavloAdapter& adapter = *control().adapter;
    // Rebuilt only after a read that applied: a refused one left it as built.
    static bool built = false;
    if (!built)
        build(adapter);
    built = true;
    grid::BandedTableView& view = *adapter.view();
    const std::string before = layout_of(view);
    try {
        const gerlo::LayoutFile::Checked checked
            = gerlo::LayoutFile::check(std::string(input.rest()), old_file, view.column_count());
        if (!checked.renumbered)
            check(checked.bytes == input.rest());
        if (checked.stale)
            return 0;
        try {
            gerlo::LayoutFile::apply(view, checked.bytes, view_name);
        } catch (const grid::GridError&) {
            check(layout_of(view) == before);
            return 0;
        }
        // What was read stores and reads back to the same layout.
        built = false;
        const std::string after = layout_of(view);
        base::MemIniFile again;
        grid::LayoutStorage::store(view, again, view_name);
        gerlo::LayoutFile::apply(view, again.bytes(), view_name);
        check(layout_of(view) == after);
    } catch (const gerlo::LayoutFileError&) {
        check(layout_of(view) == before);
    }
    return 0;
}
