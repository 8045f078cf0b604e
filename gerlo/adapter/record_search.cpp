#include "gerlo/adapter/record_search.h"

#include <string>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/variant.h"
#include "platform/com/variant_types.h"
#include "platform/grid/data_controller.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value_view.h"

namespace tavlo::gerlo {

namespace {

// The cell as a variant; no allocation but for text.
com::Variant variant_of(const grid::ValueView& cell)
{
    com::Variant result;
    VARIANT* slot = result.put();
    switch (cell.kind) {
    case grid::ValueKind::Null:
        slot->vt = VT_NULL;
        break;
    case grid::ValueKind::Boolean:
        slot->vt = VT_BOOL;
        slot->boolVal = cell.integer != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case grid::ValueKind::Integer:
        slot->vt = VT_I8;
        slot->llVal = cell.integer;
        break;
    case grid::ValueKind::Float:
        slot->vt = VT_R8;
        slot->dblVal = cell.real;
        break;
    case grid::ValueKind::Currency:
        slot->vt = VT_CY;
        slot->cyVal.int64 = cell.integer;
        break;
    case grid::ValueKind::Date:
        slot->vt = VT_DATE;
        slot->date = cell.real;
        break;
    case grid::ValueKind::Text:
        result = com::Variant::from_utf8(cell.text);
        break;
    }
    return result;
}

bool equal_as_variants(const grid::ValueView& cell, VARIANT& wanted)
{
    com::Variant left = variant_of(cell);
    const HRESULT order = VarCmp(left.get(), &wanted, 0, 0);
    if (FAILED(order))
        throw com::ComError(order, "The value cannot be compared with the column's values");
    return order == VARCMP_EQ;
}

} // namespace

int search_record(
    const grid::DataController& data, int item_index, const VARIANT& value, int first_record_index)
{
    const int records = data.record_count();
    if (item_index < 0 || item_index >= data.item_count() || first_record_index >= records)
        return -1;
    if (first_record_index < 0)
        throw grid::GridError("RecordIndex out of range");
    VARIANT scratch;
    const VARIANT* borrowed = com::borrow_value(value, &scratch);
    if (!borrowed)
        throw com::ComError(E_INVALIDARG, "The value to search for is an empty reference");
    VARIANT wanted = *borrowed;
    // Text meets text (and an empty value counts as empty text there) by
    // its bytes: equal UTF-16 is equal UTF-8, with no variant per cell.
    const bool wanted_text = wanted.vt == VT_BSTR || wanted.vt == VT_EMPTY;
    const std::string wanted_utf8 = wanted.vt == VT_BSTR ? com::bstr_to_utf8(wanted.bstrVal) : std::string();
    for (int record = first_record_index; record < records; ++record) {
        const grid::ValueView cell = data.value_view(record, item_index);
        if (cell.is_null())
            continue;
        if (cell.kind == grid::ValueKind::Text && wanted_text) {
            if (cell.text == wanted_utf8)
                return record;
            continue;
        }
        if (equal_as_variants(cell, wanted))
            return record;
    }
    return -1;
}

} // namespace tavlo::gerlo
