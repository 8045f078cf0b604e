// Records and values: loading, reading, deleting, the row and record
// indexes, focus and scrolling, and the date formats values are read with.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/adapter/variant_value.h"
#include "gerlo/control/tavlo_members.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/date_edit_properties.h"
#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::get_RecordCount(LONG* value) { return get_long(m_adapter->record_count(), value); }
HRESULT TavloImpl::get_RowCount(LONG* value) { return get_long(m_adapter->row_count(), value); }
// The setter forwards to put_FocusedColumnIndex, so the number is taken as a visible column
// position, while get_FocusedItemIndex reads an item index.
HRESULT TavloImpl::put_FocusedItemIndex(LONG value) { return put_FocusedColumnIndex(value); }
HRESULT TavloImpl::get_UpdateLockCount(LONG* value) { return get_long(m_adapter->update_lock_count(), value); }
HRESULT TavloImpl::get_ShortDateFormat(BSTR* value) { return get_text(m_adapter->short_date_format(), value); }
HRESULT TavloImpl::get_DateSeparator(BSTR* value) { return get_text(m_adapter->date_separator(), value); }
// clang-format on

HRESULT TavloImpl::SetValue(LONG record_index, LONG item_index, VARIANT value)
{
    // value_from_variant converts the VARIANT before the adapter stores the value.
    return guard([&] { m_adapter->SetValue(record_index, item_index, value_from_variant(value)); });
}

HRESULT TavloImpl::InsertValues(LONG record_index)
{
    return guard([&] { m_adapter->InsertValues(record_index); });
}

HRESULT TavloImpl::AppendValues(LONG* result)
{
    // require_result runs first, so a missing result pointer fails the call before any record is
    // appended.
    return guard([&] {
        require_result(result);
        *result = m_adapter->AppendValues();
    });
}

HRESULT TavloImpl::BeginUpdate()
{
    return guard([&] { m_adapter->BeginUpdate(); });
}

HRESULT TavloImpl::EndUpdate()
{
    // EndUpdate must succeed first; if it throws, the layout file is not loaded. Because of the
    // m_layout_loaded flag, only the first successful EndUpdate reads the file, and later ones
    // leave the layout as the host changed it.
    return guard([&] {
        m_adapter->EndUpdate();
        load_layout_file_once();
    });
}

HRESULT TavloImpl::GetValue(LONG record_index, LONG item_index, VARIANT* result)
{
    // VariantInit runs before guard, so a failed read leaves VT_EMPTY.
    if (result)
        VariantInit(result);
    return guard([&] {
        require_result(result);
        *result = variant_from_value(m_adapter->GetValue(record_index, item_index));
    });
}

HRESULT TavloImpl::GetText(LONG record_index, LONG item_index, BSTR* result)
{
    // The result is set to null before guard, so a failure leaves no stale pointer.
    if (result)
        *result = nullptr;
    return guard([&] {
        require_result(result);
        *result = com::Bstr::from_utf8(m_adapter->GetText(record_index, item_index)).detach();
    });
}

HRESULT TavloImpl::Clear()
{
    return guard([&] { m_adapter->Clear(); });
}

HRESULT TavloImpl::ClearAllObj()
{
    return guard([&] { m_adapter->ClearAllObj(); });
}

HRESULT TavloImpl::AddRecords(BSTR str)
{
    return guard([&] { m_adapter->AddRecords(text_of(str)); });
}

HRESULT TavloImpl::DeleteRecord(LONG record_index)
{
    return guard([&] { m_adapter->DeleteRecord(record_index); });
}

HRESULT TavloImpl::DeleteRow(LONG row_index)
{
    // The number is a record index, as hosts have always passed it.
    return guard([&] { m_adapter->DeleteRecord(row_index); });
}

HRESULT TavloImpl::RowIndexToRecordIndex(LONG row_index, LONG* result)
{
    return guard([&] {
        require_result(result);
        *result = m_adapter->row_index_to_record_index(row_index);
    });
}

HRESULT TavloImpl::RecordIndexToRowIndex(LONG record_index, LONG* result)
{
    return guard([&] {
        require_result(result);
        *result = m_adapter->record_index_to_row_index(record_index);
    });
}

HRESULT TavloImpl::get_FocusedRowIndex(LONG* value)
{
    // With no view the focused row reads as -1.
    return get_long(view() ? view()->focused_row_index() : -1, value);
}

HRESULT TavloImpl::put_FocusedRowIndex(LONG value)
{
    return guard([&] {
        if (view())
            view()->set_focused_row_index(value);
    });
}

HRESULT TavloImpl::get_FocusedRecordIndex(LONG* value)
{
    return get_long(view() ? view()->focused_record_index() : -1, value);
}

HRESULT TavloImpl::put_FocusedRecordIndex(LONG value)
{
    return guard([&] {
        if (!view())
            return;
        // The view scrolls the record into the rows that fit, which it knows
        // once the grid has laid itself out; a host may focus a record before
        // the grid was ever painted.
        m_grid->visible_row_count();
        view()->set_focused_record_index(value);
    });
}

HRESULT TavloImpl::get_FocusedItemIndex(LONG* value)
{
    // -1 is written before the checks, so it is what the host sees both with no view and when the
    // E_FAIL below is raised.
    return guard([&] {
        require_result(value);
        *value = -1;
        if (!view())
            return;
        // With a view but no focused column this member fails, while get_FocusedColumnIndex reads
        // -1 in the same case.
        if (!view()->focused_column())
            throw com::ComError(E_FAIL, "No column has the focus");
        *value = view()->focused_item_index();
    });
}

HRESULT TavloImpl::get_FocusedColumnIndex(LONG* value)
{
    return guard([&] {
        require_result(value);
        // The position counts only visible columns, so it can differ from the item index of the
        // same column.
        const grid::BandedColumn* column = view() ? view()->focused_column() : nullptr;
        *value = column ? view()->visible_column_position(*column) : -1;
    });
}

HRESULT TavloImpl::put_FocusedColumnIndex(LONG value)
{
    return guard([&] {
        // The view only gates the call; the focus change itself goes through the grid.
        if (view())
            m_grid->focus_visible_column(value);
    });
}

HRESULT TavloImpl::SetTopRecordIndex(LONG record_index)
{
    return guard([&] {
        // Through the grid, which keeps the last page full (so the index
        // read back is the first row shown) and tells the next-page test.
        if (view())
            m_grid->set_top_row(record_index);
    });
}

HRESULT TavloImpl::GetTopRecordIndex(LONG* result)
{
    // With no view the top record reads as -1.
    return get_long(view() ? view()->top_row_index() : -1, result);
}

HRESULT TavloImpl::DataRefresh()
{
    // Nothing is changed between begin_update and end_update; only the pairing of the two calls is
    // used.
    return guard([&] {
        if (view()) {
            view()->data_view().begin_update();
            view()->data_view().end_update();
        }
    });
}

HRESULT TavloImpl::get_UseProcessDateTimeFormats(VARIANT_BOOL* value)
{
    // The flag is a static of DateEditProperties, not a field of this control or its view, so it
    // reads and writes without a view and a change reaches beyond this instance.
    return get_bool(grid::DateEditProperties::use_process_formats(), value);
}

HRESULT TavloImpl::put_UseProcessDateTimeFormats(VARIANT_BOOL value)
{
    return guard([&] { grid::DateEditProperties::set_use_process_formats(value != 0); });
}

HRESULT TavloImpl::put_ShortDateFormat(BSTR value)
{
    return guard([&] { m_adapter->set_short_date_format(text_of(value)); });
}

HRESULT TavloImpl::put_DateSeparator(BSTR value)
{
    return guard([&] { m_adapter->set_date_separator(text_of(value)); });
}

} // namespace tavlo::gerlo
