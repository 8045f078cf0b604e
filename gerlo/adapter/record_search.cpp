#include "gerlo/adapter/record_search.h"

#include <cstdint>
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

// For cells of one numeric kind: the value the wanted one turns into in that
// kind. When it compares equal to the wanted value, a cell of that kind
// equals the wanted value exactly when it holds that same number (numbers
// compare by value, so two numbers equal to one value are equal), and the
// scan compares integers or doubles instead of variants. When it does not
// (no conversion, or the wanted value is not a number of that kind), every
// cell goes through the variant comparison.
class NumericProbe {
public:
    enum class State { unknown, exact, generic };

    State prepare(grid::ValueKind kind, VARIANT& wanted)
    {
        if (m_state != State::unknown)
            return m_state;
        m_state = State::generic;
        VARTYPE type = VT_EMPTY;
        switch (kind) {
        case grid::ValueKind::Integer:
            type = VT_I8;
            break;
        case grid::ValueKind::Currency:
            type = VT_CY;
            break;
        case grid::ValueKind::Float:
            type = VT_R8;
            break;
        case grid::ValueKind::Date:
            type = VT_DATE;
            break;
        default:
            return m_state;
        }
        com::Variant probe;
        if (FAILED(VariantChangeType(probe.put(), &wanted, 0, type)))
            return m_state;
        if (VarCmp(probe.get(), &wanted, 0, 0) != VARCMP_EQ)
            return m_state;
        const VARIANT& value = probe.value();
        m_integer = type == VT_I8 ? value.llVal : (type == VT_CY ? value.cyVal.int64 : 0);
        m_real = type == VT_R8 ? value.dblVal : (type == VT_DATE ? value.date : 0.0);
        // NaN equals NaN as variants but not as doubles.
        if ((type == VT_R8 || type == VT_DATE) && m_real != m_real)
            return m_state;
        m_state = State::exact;
        return m_state;
    }

    bool matches(const grid::ValueView& cell) const
    {
        if (cell.kind == grid::ValueKind::Integer || cell.kind == grid::ValueKind::Currency)
            return cell.integer == m_integer;
        return cell.real == m_real;
    }

private:
    State m_state = State::unknown;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
};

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
    NumericProbe probes[static_cast<std::size_t>(grid::ValueKind::Text) + 1];
    for (int record = first_record_index; record < records; ++record) {
        const grid::ValueView cell = data.value_view(record, item_index);
        if (cell.is_null())
            continue;
        if (cell.kind == grid::ValueKind::Text && wanted_text) {
            if (cell.text == wanted_utf8)
                return record;
            continue;
        }
        NumericProbe& probe = probes[static_cast<std::size_t>(cell.kind)];
        if (probe.prepare(cell.kind, wanted) == NumericProbe::State::exact) {
            if (probe.matches(cell))
                return record;
            continue;
        }
        if (equal_as_variants(cell, wanted))
            return record;
    }
    return -1;
}

} // namespace tavlo::gerlo
