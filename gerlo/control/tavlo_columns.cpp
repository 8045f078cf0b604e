// Columns and bands: defining them, their captions, header rows and widths.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/columns/t_x_column.h"
#include "gerlo/common/log_file.h"
#include "gerlo/control/tavlo_members.h"
#include "platform/grid/banded_table_view.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::get_ItemCount(LONG* value) { return get_long(view() ? view()->data().item_count() : 0, value); }
// Both counts report 0 when view() yields no view, instead of failing.
HRESULT TavloImpl::get_ColumnCount(LONG* value) { return get_long(view() ? view()->column_count() : 0, value); }
// clang-format on

HRESULT TavloImpl::GetColumn(LONG item_index, IDispatch** result)
{
    // Nulls the out pointer before guard runs, so the caller gets null rather than a stale pointer
    // on any path where the body does not assign it. The check keeps a null result from being
    // written through.
    if (result)
        *result = nullptr;
    return guard([&] {
        require_result(result);
        *result = TXColumn::create(*m_adapter, item_index);
    });
}

HRESULT TavloImpl::AddColumnHeader(BSTR type, BSTR caption, BSTR align_data_horz, BSTR align_data_vert,
    BSTR align_header_horz, BSTR align_header_vert, VARIANT_BOOL visible, VARIANT_BOOL sorting,
    VARIANT_BOOL sizing, VARIANT_BOOL ver_sizing, VARIANT_BOOL moving, VARIANT_BOOL cell_merging,
    VARIANT_BOOL disable_editor, LONG width, LONG col_index, LONG row_index, LONG line_count,
    LONG parent_band_index, VARIANT_BOOL filtering, LONG* result)
{
    return guard([&] {
        // require_result runs before -1 is stored, so result is checked before anything is written
        // to it. The -1 then stays in place on any path where the adapter call does not return a
        // value.
        require_result(result);
        *result = -1;
        // Gathers every argument into one ColumnHeader value, so the adapter receives the whole
        // definition in a single AddColumnHeader call.
        TTavloAdapter::ColumnHeader header;
        header.type = text_of(type);
        header.caption = text_of(caption);
        header.align_data_horz = text_of(align_data_horz);
        header.align_data_vert = text_of(align_data_vert);
        header.align_header_horz = text_of(align_header_horz);
        header.align_header_vert = text_of(align_header_vert);
        // Logs only the six text fields, in the order they were copied. The flags and numbers are
        // not logged.
        WriteLog("[AType:" + header.type + "] [ACaption:" + header.caption + "] [AAlignDataHorz:"
            + header.align_data_horz + "] [AAlignDataVert:" + header.align_data_vert + "] [AAlignHeaderHorz:"
            + header.align_header_horz + "] [AAlignHeaderVert:" + header.align_header_vert + "]");
        // Each VARIANT_BOOL becomes true for any nonzero value, so -1 and 1 both enable the flag.
        header.visible = visible != 0;
        header.sorting = sorting != 0;
        header.sizing = sizing != 0;
        header.ver_sizing = ver_sizing != 0;
        header.moving = moving != 0;
        header.cell_merging = cell_merging != 0;
        header.disable_editor = disable_editor != 0;
        // Width and placement values are copied unchanged, with no range check here.
        header.width = width;
        header.col_index = col_index;
        header.row_index = row_index;
        header.line_count = line_count;
        header.parent_band_index = parent_band_index;
        header.filtering = filtering != 0;
        *result = m_adapter->AddColumnHeader(header);
    });
}

HRESULT TavloImpl::AddBandHeader(BSTR caption, LONG header_align_horz, LONG header_align_vert, LONG width,
    VARIANT_BOOL visible, VARIANT_BOOL moving, VARIANT_BOOL sizing, VARIANT_BOOL hold_own_column_only,
    BSTR fixed_kind, LONG col_index, LONG parent_band_index, LONG* result)
{
    return guard([&] {
        // Unlike AddColumnHeader, result is not preset to -1, so it keeps whatever the caller put
        // there until the adapter returns.
        require_result(result);
        TTavloAdapter::BandHeader header;
        header.caption = text_of(caption);
        // Band alignment arrives as LONG, while column headers take their alignments as text.
        header.header_align_horz = header_align_horz;
        header.header_align_vert = header_align_vert;
        header.width = width;
        header.visible = visible != 0;
        header.moving = moving != 0;
        header.sizing = sizing != 0;
        header.hold_own_column_only = hold_own_column_only != 0;
        header.fixed_kind = text_of(fixed_kind);
        header.col_index = col_index;
        header.parent_band_index = parent_band_index;
        *result = m_adapter->AddBandHeader(header);
    });
}

HRESULT TavloImpl::get_BandHeaders(VARIANT_BOOL* value)
{
    // With no view, the getter reports false.
    return get_bool(view() && view()->display_options().band_headers, value);
}

HRESULT TavloImpl::put_BandHeaders(VARIANT_BOOL value)
{
    return guard([&] {
        // With no view, the setter does nothing and still returns the result of guard.
        if (grid::BandedTableView* v = view()) {
            // Copies the whole options value, changes one flag and writes the value back. This way
            // every other display option is written back with its current value.
            grid::ViewDisplayOptions options = v->display_options();
            options.band_headers = value != 0;
            v->set_display_options(options);
        }
    });
}

// Uses the same read-modify-write as put_BandHeaders, applied to column_headers.
HRESULT TavloImpl::put_columHeaderView(VARIANT_BOOL value)
{
    return guard([&] {
        if (grid::BandedTableView* v = view()) {
            grid::ViewDisplayOptions options = v->display_options();
            options.column_headers = value != 0;
            v->set_display_options(options);
        }
    });
}

HRESULT TavloImpl::ch_columName(LONG index, BSTR value)
{
    // The index and the converted text go to the adapter unchanged, and the adapter decides what
    // the index selects.
    return guard([&] { m_adapter->set_column_caption(index, text_of(value)); });
}

HRESULT TavloImpl::ch_bandname(LONG index, BSTR value)
{
    return guard([&] { m_adapter->set_band_caption(index, text_of(value)); });
}

HRESULT TavloImpl::put_defBand_del(VARIANT_BOOL)
{
    return guard([&] { m_adapter->delete_default_band(); });
}

// l_ike and match_case are reduced to plain bools, and the adapter decides how matching uses them.
HRESULT TavloImpl::GetItemIndexFromCaption(
    BSTR caption, VARIANT_BOOL l_ike, VARIANT_BOOL match_case, LONG* result)
{
    return guard([&] {
        require_result(result);
        *result = m_adapter->item_index_from_caption(text_of(caption), l_ike != 0, match_case != 0);
    });
}

HRESULT TavloImpl::get_AutoWidth(VARIANT_BOOL* value)
{
    // Like BandHeaders, this reports false when there is no view.
    return get_bool(view() && view()->display_options().column_auto_width, value);
}

HRESULT TavloImpl::put_AutoWidth(VARIANT_BOOL value)
{
    return guard([&] {
        // Does a read-modify-write of column_auto_width, for the same reason as put_BandHeaders.
        if (grid::BandedTableView* v = view()) {
            grid::ViewDisplayOptions options = v->display_options();
            options.column_auto_width = value != 0;
            v->set_display_options(options);
        }
    });
}

HRESULT TavloImpl::put_ItemsetView(VARIANT_BOOL value)
{
    // Writes through settings() straight into the adapter's settings. No view is touched here.
    return put_bool(m_adapter->settings().itemset_view, value);
}

} // namespace tavlo::gerlo
