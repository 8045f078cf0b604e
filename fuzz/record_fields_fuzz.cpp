// Record strings come from hosts through AddRecords: records separated by
// 0x02, fields by 0x01, each field read by its column's rule. Any string
// loads or fails with the runtime's error; the records before a bad field
// stay and read back.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/adapter_fixture.h"
#include "fuzz/fuzz_support.h"
#include "gerlo/adapter/record_field.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/adapter/variant_value.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

using namespace tavlo;

namespace {

using tavlo::fuzz::check;

// One column of each kind a record string fills. Radio columns store false
// whatever the field (FieldRule::Radio below) and would tie the target to the
// control's resource archive for their glyphs.
constexpr const char* column_types[] = { "Text", "Date", "Currency", "Check", "Mask", "Hyperlink" };

fuzz::AdapterFixture& control()
{
    static fuzz::AdapterFixture c = [] {
        fuzz::AdapterFixture made = fuzz::make_adapter_fixture();
        for (const char* type : column_types) {
            gerlo::TTavloAdapter::ColumnHeader header;
            header.type = type;
            header.caption = type;
            made.adapter->AddColumnHeader(header);
        }
        return made;
    }();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gerlo::TTavloAdapter& adapter = *control().adapter;
    adapter.Clear();
    try {
        adapter.AddRecords(text);
    } catch (const com::ComError&) {
        // A date no rule reads; the records before it stay.
    } catch (const grid::GridError&) {
        // A number, currency or Boolean the grid cannot convert, likewise.
    }
    const int records = adapter.record_count();
    check(records >= 0 && static_cast<std::size_t>(records) <= size + 1);
    for (int record = 0; record < records; ++record)
        for (int item = 0; item < static_cast<int>(std::size(column_types)); ++item)
            (void)adapter.GetText(record, item);

    // Each field alone under each rule, and as a host's text variant.
    for (const auto rule : { gerlo::FieldRule::Verbatim, gerlo::FieldRule::Typed, gerlo::FieldRule::Radio,
             gerlo::FieldRule::Date })
        (void)gerlo::field_value(rule, text);
    VARIANT variant {};
    variant.vt = VT_BSTR;
    variant.bstrVal = com::Bstr::from_utf8(text).detach();
    try {
        (void)gerlo::value_from_variant(variant);
    } catch (const com::ComError&) { }
    VariantClear(&variant);
    return 0;
}
