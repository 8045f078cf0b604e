/*
 * Builds the grid's columns and bands from host header descriptions and changes them later by
 * index or property code. `AddColumnHeader` adds a column and gives it a `TCheckColumnData` slot
 * keyed by item index. It then sets the editor through `apply_column_type`, followed by layout,
 * options, band placement and data alignment, and always stores a snapshot. `AddBandHeader` checks
 * the parent, adds the band and routes every field through `set_band_property`, which turns a
 * `BandValue` into the int, bool or text each code wants. Hiding and restoring columns share the
 * `csVisible` tag bit and the `initially_visible` flag recorded when the column was made.
 */
#include "gerlo/adapter/tavlo_adapter.h"

#include "gerlo/common/control_resource_module.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/system/resource_not_found_error.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/picture.h"

// The adapter: columns and bands, made from their header descriptions and
// changed through their properties.

namespace tavlo::gerlo {

using grid::AlignHorz;
using grid::AlignVert;
using grid::Band;
using grid::BandedColumn;
using grid::EditorKind;
using grid::ValueType;

namespace {

AlignHorz horz_from_text(std::string_view text)
{
    // Case-insensitive. Any other text, empty included, gives Left, and `vert_from_text` likewise
    // falls back to Top.
    const std::string key = text::lower_ascii(text);
    if (key == "right")
        return AlignHorz::Right;
    if (key == "center")
        return AlignHorz::Center;
    return AlignHorz::Left;
}

AlignVert vert_from_text(std::string_view text)
{
    const std::string key = text::lower_ascii(text);
    if (key == "bottom")
        return AlignVert::Bottom;
    if (key == "center")
        return AlignVert::Center;
    return AlignVert::Top;
}

AlignHorz horz_from_code(int code)
{
    // Codes 1 and 2 are cast straight to the enum. Every other code, such as 0 or 7, gives Left;
    // `vert_from_code` gives Top.
    return (code == 1 || code == 2) ? static_cast<AlignHorz>(code) : AlignHorz::Left;
}

AlignVert vert_from_code(int code)
{
    return (code == 1 || code == 2) ? static_cast<AlignVert>(code) : AlignVert::Top;
}

int int_of(const TTavloAdapter::BandValue& value)
{
    // An int is returned as is, and a bool gives 1 or 0. A string goes through `std::stoi`, which
    // throws on text with no leading number or on overflow and reads "12px" as 12.
    if (const int* number = std::get_if<int>(&value))
        return *number;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return std::stoi(std::get<std::string>(value));
}

bool bool_of(const TTavloAdapter::BandValue& value)
{
    return int_of(value) != 0;
}

std::string text_of(const TTavloAdapter::BandValue& value)
{
    // Strings pass through, while ints and bools become decimal text, with true giving "1".
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return std::to_string(int_of(value));
}

// Bands that are shown among a band's children.
bool has_visible_child(const Band& band)
{
    // A band without child bands gives false.
    for (int i = 0; i < band.child_band_count(); ++i)
        if (band.child_band(i).visible())
            return true;
    return false;
}

} // namespace

// --- columns and bands

void TTavloAdapter::apply_column_type(BandedColumn& column, TCheckColumnData& data, std::string_view type)
{
    // The type key is case-insensitive. Each branch creates the editor properties and records the
    // type name that other methods test. An unknown type gives a Text editor and an empty type
    // name.
    const std::string key = text::lower_ascii(type);
    if (key == "currency") {
        auto& properties
            = static_cast<grid::CurrencyEditProperties&>(column.create_properties(EditorKind::Currency));
        properties.set_display_format(",0.##;-,0.##");
        column.set_value_type(ValueType::Currency);
        data.type_name = "Currency";
    } else if (key == "check") {
        auto& properties
            = static_cast<grid::CheckBoxProperties&>(column.create_properties(EditorKind::CheckBox));
        // A null value shows as unchecked, and immediate post sends each click to the data at
        // once. The header state restarts cleared.
        properties.set_null_style(grid::CheckBoxProperties::NullStyle::Unchecked);
        properties.set_immediate_post(true);
        column.set_value_type(ValueType::Boolean);
        data.type_name = "Check";
        data.all_checked = false;
        data.header_toggled = false;
    } else if (key == "mask") {
        column.create_properties(EditorKind::Mask);
        data.type_name = "Mask";
    } else if (key == "date") {
        column.create_properties(EditorKind::Date).set_immediate_post(true);
        column.set_value_type(ValueType::DateTime);
        data.type_name = "DateTime";
    } else if (key == "hyperlink") {
        auto& properties
            = static_cast<grid::HyperLinkEditProperties&>(column.create_properties(EditorKind::HyperLink));
        properties.set_single_click(true);
        data.type_name = "Hyperlink";
    } else if (key == "radio") {
        auto& properties
            = static_cast<grid::CheckBoxProperties&>(column.create_properties(EditorKind::CheckBox));
        // Read-only, so the user cannot tick it; `focused_record_changed` writes its values
        // instead. A missing strip bitmap is caught below.
        properties.set_read_only(true);
        properties.set_immediate_post(true);
        properties.set_null_style(grid::CheckBoxProperties::NullStyle::Unchecked);
        properties.set_glyph_count(2);
        try {
            ui::Picture strip;
            load_control_bitmap(strip, "CB_2D_ITEM");
            properties.set_glyph(strip);
        } catch (const sys::ResourceNotFoundError&) {
            // Without the control's resources the column still works as a
            // radio column (its type name marks it), drawn as a check box.
        }
        column.set_value_type(ValueType::Boolean);
        data.type_name = "Boolean";
    } else {
        column.create_properties(EditorKind::Text);
        data.type_name.clear();
    }
}

// Returns the new item index, or -1. The column stays in the view even when a later step throws,
// and a failed snapshot also turns the result into -1.
int TTavloAdapter::AddColumnHeader(const ColumnHeader& header)
{
    if (!m_view)
        return -1;
    int result = -1;
    try {
        BandedColumn& column = m_view->add_column();
        column.set_min_width(0);
        const int item = column.item_index();
        // The vector grows to cover the new index. Any other slots added by the resize stay null,
        // which `column_data` reports as nullptr.
        if (static_cast<int>(m_column_data.size()) <= item)
            m_column_data.resize(static_cast<std::size_t>(item) + 1);
        m_column_data[static_cast<std::size_t>(item)] = std::make_unique<TCheckColumnData>();
        TCheckColumnData& data = *m_column_data[static_cast<std::size_t>(item)];

        apply_column_type(column, data, header.type);
        column.set_caption(header.caption);
        column.set_header_align_horz(horz_from_text(header.align_header_horz));
        column.set_header_align_vert(vert_from_text(header.align_header_vert));
        column.set_glyph_align_horz(horz_from_text(header.align_header_horz));
        column.set_glyph_align_vert(vert_from_text(header.align_header_vert));
        column.set_visible(header.visible);
        // Read back from the column after setting it. `show_hidden_columns` and
        // `mark_hidden_columns` compare against this value.
        data.initially_visible = column.visible();

        column.set_width(header.width);
        grid::ColumnOptions options = column.options();
        options.editing = !header.disable_editor;
        options.cell_merging = header.cell_merging;
        options.moving = header.moving;
        options.vert_sizing = header.ver_sizing;
        options.horz_sizing = header.sizing;
        options.sorting = header.sorting;
        options.filtering = header.filtering;
        column.set_options(options);
        data.sortable = header.sorting;

        column.set_col_index(header.col_index);
        column.set_row_index(header.row_index);
        column.set_line_count(header.line_count);
        // A parent index at or above `band_count`, or the column's current band, leaves the column
        // where it is.
        if (header.parent_band_index < m_view->band_count()
            && header.parent_band_index != column.band_index()) {
            column.set_band_index(header.parent_band_index);
            // The grid pack keeps the column's place in its row when it
            // changes bands; without a place of its own the column goes
            // after the ones the host added to that band before.
            if (header.col_index < 0 && column.band()) {
                // Example: the band already holds two columns in the new column's row, so with col
                // index -1 it gets col index 2.
                int before = 0;
                for (const BandedColumn* other : m_view->band_columns(*column.band()))
                    if (other != &column && other->row_index() == column.row_index())
                        ++before;
                column.set_col_index(before);
            }
        }

        grid::EditProperties* properties = column.properties();
        if (properties) {
            properties->set_alignment_horz(horz_from_text(header.align_data_horz));
            properties->set_alignment_vert(vert_from_text(header.align_data_vert));
        }
        result = item;
    } catch (const std::exception&) {
        // The host learns of a failed column from the result alone.
        result = -1;
    }
    // The host's layout as it grows, so that the user can return to it.
    try {
        // Runs even after a failed column, so the host's layout is recorded either way.
        StoreSnapshot();
    } catch (const std::exception&) {
        result = -1;
    }
    return result;
}

int TTavloAdapter::AddBandHeader(const BandHeader& header)
{
    if (!m_view)
        return -1;
    // Checked before the band exists: a parent that names no band, or the
    // new band itself, must not leave a stray band behind.
    const int new_index = m_view->band_count();
    // Throws `GridError` rather than returning -1. Example: with 3 bands, parent 3 gives the
    // "inside itself" message and parent 5 gives "out of range". A negative parent passes and is
    // simply not applied below.
    if (header.parent_band_index >= new_index)
        throw grid::GridError(header.parent_band_index == new_index ? "A band cannot be placed inside itself"
                                                                    : "BandIndex out of range");
    const int index = m_view->add_band().index();
    set_band_property(index, bpCaption, header.caption);
    set_band_property(index, bpHeaderAlignHorz, header.header_align_horz);
    set_band_property(index, bpHeaderAlignVert, header.header_align_vert);
    set_band_property(index, bpWidth, header.width);
    set_band_property(index, bpVisible, header.visible);
    set_band_property(index, bpMoving, header.moving);
    set_band_property(index, bpSizing, header.sizing);
    set_band_property(index, bpHoldOwnColumnOnly, header.hold_own_column_only);
    set_band_property(index, bpFixedKind, header.fixed_kind);
    if (header.col_index >= 0)
        set_band_property(index, bpColIndex, header.col_index);
    if (header.parent_band_index >= 0)
        set_band_property(index, bpParentBandIndex, header.parent_band_index);
    return index;
}

void TTavloAdapter::set_band_property(int band_index, int code, const BandValue& value)
{
    // A missing view, an out-of-range band, or an unknown code does nothing. Fixed-kind text other
    // than left, right or none leaves the kind as it was.
    if (!m_view || band_index < 0 || band_index >= m_view->band_count())
        return;
    Band& band = m_view->band(band_index);
    switch (code) {
    case bpCaption:
        band.set_caption(text_of(value));
        break;
    case bpFixedKind: {
        const std::string kind = text::lower_ascii(text_of(value));
        if (kind == "left")
            band.set_fixed_kind(grid::BandFixedKind::Left);
        else if (kind == "right")
            band.set_fixed_kind(grid::BandFixedKind::Right);
        else if (kind == "none")
            band.set_fixed_kind(grid::BandFixedKind::None);
        break;
    }
    case bpHeaderAlignHorz:
        band.set_header_align_horz(horz_from_code(int_of(value)));
        break;
    case bpHeaderAlignVert:
        band.set_header_align_vert(vert_from_code(int_of(value)));
        break;
    case bpHoldOwnColumnOnly:
        band.set_hold_own_columns_only(bool_of(value));
        break;
    case bpMoving:
        band.set_moving(bool_of(value));
        break;
    case bpSizing:
        band.set_sizing(bool_of(value));
        break;
    case bpParentBandIndex:
        band.set_parent_index(int_of(value));
        break;
    case bpColIndex:
        band.set_col_index(int_of(value));
        break;
    case bpVisible:
        band.set_visible(bool_of(value));
        break;
    case bpWidth:
        band.set_width(int_of(value));
        break;
    default:
        break;
    }
}

void TTavloAdapter::set_column_caption(int item_index, const std::string& caption)
{
    // The index reaches the view unchecked, so callers must pass an existing column;
    // `set_band_caption` does the same for bands.
    if (m_view)
        m_view->column(item_index).set_caption(caption);
}

void TTavloAdapter::set_band_caption(int band_index, const std::string& caption)
{
    if (m_view)
        m_view->band(band_index).set_caption(caption);
}

void TTavloAdapter::delete_default_band()
{
    if (!m_view || m_view->band_count() == 0)
        return;
    // Band 0 is not removed. It is hidden and moved to col index 0.
    Band& band = m_view->band(0);
    band.set_visible(false);
    band.set_col_index(0);
}

TCheckColumnData* TTavloAdapter::column_data(int item_index) const
{
    // Returns nullptr for an out-of-range index or for a slot that was never filled.
    if (item_index < 0 || item_index >= static_cast<int>(m_column_data.size()))
        return nullptr;
    return m_column_data[static_cast<std::size_t>(item_index)].get();
}

int TTavloAdapter::item_index_from_caption(std::string_view caption, bool like, bool match_case) const
{
    if (!m_view)
        return -1;
    // Without `match_case`, both sides are lowered. With `like`, a substring is enough, so "name"
    // finds "Full Name". The first match in column order wins.
    const std::string wanted = match_case ? std::string(caption) : text::lower_ascii(caption);
    for (int i = 0; i < m_view->column_count(); ++i) {
        const std::string& own = m_view->column(i).caption();
        const std::string text = match_case ? own : text::lower_ascii(own);
        if (like && text.find(wanted) != std::string::npos)
            return i;
        if (text == wanted)
            return i;
    }
    return -1;
}

void TTavloAdapter::hide_focused_column()
{
    if (!m_view)
        return;
    const int item = m_view->focused_item_index();
    if (item < 0 || item >= m_view->column_count())
        return;
    BandedColumn& column = m_view->column(item);
    if (!column.visible())
        return;
    // The tag bit lets `show_hidden_columns` bring the column back.
    column.set_tag(column.tag() | csVisible);
    column.set_visible(false);
    Band* band = column.band();
    // With fewer than two bands, the bands stay as they are. Otherwise the column's band is hidden
    // when it has no visible child band, and then its parent is checked the same way.
    if (m_view->band_count() < 2 || !band)
        return;
    if (!has_visible_child(*band))
        band->set_visible(false);
    Band* parent = band->parent();
    if (parent && !has_visible_child(*parent))
        parent->set_visible(false);
}

void TTavloAdapter::show_hidden_columns()
{
    if (!m_view)
        return;
    for (int i = 0; i < m_view->column_count(); ++i) {
        BandedColumn& column = m_view->column(i);
        const TCheckColumnData* data = column_data(i);
        // Both tagged columns and every column visible at creation are shown again, and the tag
        // bit is cleared.
        const bool qualifies = (column.tag() & csVisible) != 0 || (data && data->initially_visible);
        if (!qualifies)
            continue;
        column.set_tag(column.tag() & ~static_cast<std::intptr_t>(csVisible));
        column.set_visible(true);
        if (Band* band = column.band()) {
            band->set_visible(true);
            Band* parent = band->parent();
            // The parent is shown only when it has child bands.
            if (parent && parent->child_band_count() > 0)
                parent->set_visible(true);
        }
    }
}

void TTavloAdapter::mark_hidden_columns()
{
    if (!m_view)
        return;
    for (int i = 0; i < m_view->column_count(); ++i) {
        const TCheckColumnData* data = column_data(i);
        BandedColumn& column = m_view->column(i);
        // Tags every column whose visibility differs from its creation state, including columns
        // now shown that began hidden; `show_hidden_columns` then makes those visible as well.
        if (data && column.visible() != data->initially_visible)
            column.set_tag(column.tag() | csVisible);
    }
}

} // namespace tavlo::gerlo
