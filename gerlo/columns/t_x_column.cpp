/*
 * Implements the column object by passing every member to m_column, a MemberAccess over
 * grid::BandedColumn, with a lambda that reads or changes the live column. create binds a new
 * object to one item of the adapter's view; after that each call finds the column again through
 * the link, runs inside the guard, and gives a neutral value or does nothing when there is no
 * column. Numeric codes of alignments and footer kinds are translated both ways by helpers, and a
 * write whose code has no translation leaves the setting alone. The six option flags share one
 * read and one write body, chosen by member pointer.
 */
#include "gerlo/columns/t_x_column.h"

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/columns/column_properties_factory.h"
#include "gerlo/columns/tx_codes.h"
#include "platform/com/bstr.h"
#include "platform/grid/banded_table_view.h"

namespace tavlo::gerlo {

using grid::BandedColumn;

TXColumn::TXColumn()
    : m_column("Gerlo.XColumn")
{ }

// Returns nullptr without a view; an item index the view rejects surfaces from view->column before
// any object is made.
IDispatch* TXColumn::create(TTavloAdapter& adapter, int item_index)
{
    grid::BandedTableView* view = adapter.view();
    if (!view)
        return nullptr;
    const BandedColumn& column = view->column(item_index);
    TXColumn* object = com::make_object<TXColumn>();
    // The link pairs the adapter's weak handle with the column, so later calls look the column up
    // again rather than holding it; the returned pointer carries the one reference the caller
    // owns.
    object->m_column.bind(ColumnLink(adapter.weak_handle(), column));
    return object;
}

HRESULT TXColumn::get_Caption(BSTR* value)
{
    // Without a column the text comes back empty; otherwise the grid's caption is converted from
    // UTF-8 into a new BSTR.
    return m_column.read_text(value, [](const BandedColumn& c) { return c.caption(); });
}

HRESULT TXColumn::put_Caption(BSTR value)
{
    // The incoming BSTR is converted to UTF-8 before the grid sees it; the caller keeps ownership
    // of value.
    return m_column.write([&](BandedColumn& c) { c.set_caption(com::bstr_to_utf8(value)); });
}

HRESULT TXColumn::get_ValueType(BSTR* value)
{
    return m_column.read_text(value, [](const BandedColumn& c) { return value_type_name(c.value_type()); });
}

HRESULT TXColumn::put_ValueType(BSTR value)
{
    // An unknown name is no error: the type stays as it is.
    return m_column.write([&](BandedColumn& c) {
        if (const auto type = grid::value_type_from_name(com::bstr_to_utf8(value)))
            c.set_value_type(*type);
    });
}

HRESULT TXColumn::get_FooterAlignHorz(LONG* value)
{
    return m_column.read(
        value, LONG { ahLeft }, [](const BandedColumn& c) { return align_code(c.footer_align_horz()); });
}

HRESULT TXColumn::put_FooterAlignHorz(LONG value)
{
    return m_column.write([&](BandedColumn& c) {
        // When align_horz_of finds no alignment for the number, the footer keeps the one it has
        // and the call still succeeds.
        if (const auto alignment = align_horz_of(value))
            c.set_footer_align_horz(*alignment);
    });
}

HRESULT TXColumn::get_HeaderAlignHorz(LONG* value)
{
    return m_column.read(
        value, LONG { ahLeft }, [](const BandedColumn& c) { return align_code(c.header_align_horz()); });
}

HRESULT TXColumn::put_HeaderAlignHorz(LONG value)
{
    // The header's picture follows the header's text.
    return m_column.write([&](BandedColumn& c) {
        if (const auto alignment = align_horz_of(value)) {
            c.set_header_align_horz(*alignment);
            c.set_glyph_align_horz(*alignment);
        }
    });
}

HRESULT TXColumn::get_HeaderAlignVert(LONG* value)
{
    return m_column.read(
        value, LONG { avTop }, [](const BandedColumn& c) { return align_code(c.header_align_vert()); });
}

HRESULT TXColumn::put_HeaderAlignVert(LONG value)
{
    return m_column.write([&](BandedColumn& c) {
        // Vertical alignment moves the header's picture with its text, just as the horizontal
        // setter does.
        if (const auto alignment = align_vert_of(value)) {
            c.set_header_align_vert(*alignment);
            c.set_glyph_align_vert(*alignment);
        }
    });
}

HRESULT TXColumn::get_Hidden(VARIANT_BOOL* value)
{
    return m_column.read_bool(value, [](const BandedColumn& c) { return c.hidden(); });
}

HRESULT TXColumn::put_Hidden(VARIANT_BOOL value)
{
    // Any nonzero value counts as true, so 1 hides the column as well as VARIANT_TRUE (-1) does.
    return m_column.write([&](BandedColumn& c) { c.set_hidden(value != 0); });
}

HRESULT TXColumn::get_MinWidth(LONG* value)
{
    return m_column.read(value, LONG { 0 }, [](const BandedColumn& c) { return c.min_width(); });
}

HRESULT TXColumn::put_MinWidth(LONG value)
{
    return m_column.write([&](BandedColumn& c) { c.set_min_width(value); });
}

HRESULT TXColumn::get_Name(BSTR* value)
{
    return m_column.read_text(value, [](const BandedColumn& c) { return c.name(); });
}

HRESULT TXColumn::put_Name(BSTR value)
{
    // The name goes through rename rather than a plain setter; an error the grid raises there
    // becomes the result of the call.
    return m_column.write([&](BandedColumn& c) { c.rename(com::bstr_to_utf8(value)); });
}

// The pointer to member picks one bool of ColumnOptions, so the six option properties share this
// body; &ColumnOptions::sorting, for example, reads options().sorting.
HRESULT TXColumn::get_option(bool grid::ColumnOptions::*option, VARIANT_BOOL* value) const
{
    return m_column.read_bool(value, [&](const BandedColumn& c) { return c.options().*option; });
}

HRESULT TXColumn::put_option(bool grid::ColumnOptions::*option, VARIANT_BOOL value) const
{
    return m_column.write([&](BandedColumn& c) {
        // Options are set as a whole: copy them, change the one flag, and set them back, so the
        // other flags keep their values.
        grid::ColumnOptions options = c.options();
        options.*option = value != 0;
        c.set_options(options);
    });
}

HRESULT TXColumn::get_CellMerging(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::cell_merging, value);
}

HRESULT TXColumn::put_CellMerging(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::cell_merging, value);
}

HRESULT TXColumn::get_Editing(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::editing, value);
}

HRESULT TXColumn::put_Editing(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::editing, value);
}

HRESULT TXColumn::get_HorzSizing(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::horz_sizing, value);
}

HRESULT TXColumn::put_HorzSizing(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::horz_sizing, value);
}

HRESULT TXColumn::get_Moving(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::moving, value);
}

HRESULT TXColumn::put_Moving(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::moving, value);
}

HRESULT TXColumn::get_Sorting(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::sorting, value);
}

HRESULT TXColumn::put_Sorting(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::sorting, value);
}

HRESULT TXColumn::get_VertSizing(VARIANT_BOOL* value)
{
    return get_option(&grid::ColumnOptions::vert_sizing, value);
}

HRESULT TXColumn::put_VertSizing(VARIANT_BOOL value)
{
    return put_option(&grid::ColumnOptions::vert_sizing, value);
}

HRESULT TXColumn::get_BandIndex(LONG* value)
{
    // -1 without a column, the same as ColIndex and the item index, while RowIndex gives 0.
    return m_column.read(value, LONG { -1 }, [](const BandedColumn& c) { return c.band_index(); });
}

HRESULT TXColumn::put_BandIndex(LONG value)
{
    return m_column.write([&](BandedColumn& c) { c.set_band_index(value); });
}

HRESULT TXColumn::get_ColIndex(LONG* value)
{
    return m_column.read(value, LONG { -1 }, [](const BandedColumn& c) { return c.col_index(); });
}

HRESULT TXColumn::put_ColIndex(LONG value)
{
    return m_column.write([&](BandedColumn& c) { c.set_col_index(value); });
}

HRESULT TXColumn::get_LineCount(ULONG* value)
{
    return m_column.read(value, ULONG { 0 }, [](const BandedColumn& c) { return c.line_count(); });
}

HRESULT TXColumn::put_LineCount(ULONG value)
{
    // The grid counts anything below 1 as 1; a count past its range as the
    // most it holds.
    return m_column.write([&](BandedColumn& c) {
        // Without the check, 4294967295 cast to int would come out as -1; here it becomes
        // 2147483647.
        c.set_line_count(value > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(value));
    });
}

HRESULT TXColumn::get_RowIndex(LONG* value)
{
    return m_column.read(value, LONG { 0 }, [](const BandedColumn& c) { return c.row_index(); });
}

HRESULT TXColumn::put_RowIndex(LONG value)
{
    return m_column.write([&](BandedColumn& c) { c.set_row_index(value); });
}

HRESULT TXColumn::get_FooterFormat(BSTR* value)
{
    return m_column.read_text(value, [](const BandedColumn& c) { return c.footer_format(); });
}

HRESULT TXColumn::put_FooterFormat(BSTR value)
{
    return m_column.write([&](BandedColumn& c) { c.set_footer_format(com::bstr_to_utf8(value)); });
}

HRESULT TXColumn::get_FooterKind(LONG* value)
{
    return m_column.read(
        value, LONG { fkAverage }, [](const BandedColumn& c) { return footer_kind_code(c.footer_kind()); });
}

HRESULT TXColumn::put_FooterKind(LONG value)
{
    return m_column.write([&](BandedColumn& c) {
        // A number with no matching footer kind leaves the kind as it is.
        if (const auto kind = footer_kind_of(value))
            c.set_footer_kind(*kind);
    });
}

HRESULT TXColumn::get_Visible(VARIANT_BOOL* value)
{
    return m_column.read_bool(value, [](const BandedColumn& c) { return c.visible(); });
}

HRESULT TXColumn::put_Visible(VARIANT_BOOL value)
{
    return m_column.write([&](BandedColumn& c) { c.set_visible(value != 0); });
}

HRESULT TXColumn::get_Width(LONG* value)
{
    return m_column.read(value, LONG { 0 }, [](const BandedColumn& c) { return c.width(); });
}

HRESULT TXColumn::put_Width(LONG value)
{
    return m_column.write([&](BandedColumn& c) { c.set_width(value); });
}

HRESULT TXColumn::get_index(LONG* value)
{
    // Without a column: -1, the index of no column.
    return m_column.read(value, LONG { -1 }, [](const BandedColumn& c) { return c.item_index(); });
}

HRESULT TXColumn::GetProperties(IDispatch** result)
{
    // Cleared before the guard so that any failure leaves the caller no stale pointer.
    if (result)
        *result = nullptr;
    return m_column.run([&](BandedColumn* column) {
        // Checked inside the body so a null result pointer becomes the guard's error; without a
        // column the result stays nullptr and the call succeeds.
        com::require_result(result);
        if (column)
            *result = create_column_properties(m_column.link(), column->properties());
    });
}

HRESULT TXColumn::GetPropTypeName(BSTR* result)
{
    // The name follows the column's current editor settings; without a column it is empty.
    return m_column.read_text(
        result, [](const BandedColumn& c) { return column_properties_type_name(c.properties()); });
}

HRESULT TXColumn::get_GroupFooterFormat(BSTR* value)
{
    return m_column.read_text(value, [](const BandedColumn& c) { return c.group_footer_format(); });
}

HRESULT TXColumn::put_GroupFooterFormat(BSTR value)
{
    return m_column.write([&](BandedColumn& c) { c.set_group_footer_format(com::bstr_to_utf8(value)); });
}

} // namespace tavlo::gerlo
