#include "gerlo/adapter/tavlo_adapter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "gerlo/adapter/record_field.h"
#include "gerlo/adapter/shared_look.h"
#include "gerlo/adapter/tqn_vadidoza_painter.h"
#include "gerlo/common/control_resource_module.h"
#include "gerlo/common/split_text.h"
#include "platform/base/format_settings.h"
#include "platform/com/com_error.h"
#include "platform/com/types.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_hit_test.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/grid/value_converter.h"
#include "platform/system/resource_not_found_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"
#include "platform/text/split.h"
#include "platform/ui/picture.h"

namespace tavlo::gerlo {

using grid::AlignHorz;
using grid::AlignVert;
using grid::Band;
using grid::BandedColumn;
using grid::EditorKind;
using grid::SortOrder;
using grid::Value;
using grid::ValueType;

namespace {

AlignHorz horz_from_text(std::string_view text)
{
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
    return (code == 1 || code == 2) ? static_cast<AlignHorz>(code) : AlignHorz::Left;
}

AlignVert vert_from_code(int code)
{
    return (code == 1 || code == 2) ? static_cast<AlignVert>(code) : AlignVert::Top;
}

int int_of(const TTavloAdapter::BandValue& value)
{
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
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return std::to_string(int_of(value));
}

// Bands that are shown among a band's children.
bool has_visible_child(const Band& band)
{
    for (int i = 0; i < band.child_band_count(); ++i)
        if (band.child_band(i).visible())
            return true;
    return false;
}

} // namespace

TTavloAdapter::TTavloAdapter() = default;

TTavloAdapter::~TTavloAdapter()
{
    m_handle.reset();
    if (m_grid) {
        m_grid->on_get_header_style = nullptr;
        m_grid->on_cell_click = nullptr;
        m_grid->on_cell_dbl_click = nullptr;
        m_grid->on_mouse_down = nullptr;
        m_grid->on_top_record_changed = nullptr;
        m_grid->on_edit_value_changed = nullptr;
        m_grid->on_focused_record_changed = nullptr;
        m_grid->on_get_content_style = nullptr;
        m_grid->on_custom_draw_indicator_cell = nullptr;
        m_grid->on_custom_draw_footer_cell = nullptr;
        leave_shared_look(*m_grid);
    }
    if (m_view)
        m_view->clear_columns();
}

void TTavloAdapter::AttachGrid(grid::GridControl* grid)
{
    m_grid = grid;
    m_view = grid ? grid->view() : nullptr;
}

void TTavloAdapter::SetupView()
{
    if (!m_grid)
        return;
    // FIXME: the filtered header style arrives with the search work. The
    // view's style sheet and the columns' own styles are the style
    // repository.
    m_grid->set_painter(std::make_unique<TqnVadidozaPainter>());
    join_shared_look(*m_grid);
    m_grid->set_border(false);
    m_checked_record_cursor = -1;
    m_column_data.clear();
    m_record_styles.clear();
    if (!m_view)
        m_view = &m_grid->create_view();

    grid::BandedTableView& view = *m_view;
    grid::ViewEditingOptions editing = view.editing_options();
    editing.inserting = false;
    editing.deleting = false;
    view.set_editing_options(editing);
    grid::ViewSelectionOptions selection = view.selection_options();
    selection.invert_select = false;
    view.set_selection_options(selection);
    grid::ViewBehaviorOptions behavior = view.behavior_options();
    behavior.header_filter_buttons = false;
    behavior.focus_cell_on_tab = true;
    behavior.focus_cell_on_cycle = true;
    view.set_behavior_options(behavior);
    grid::ViewDisplayOptions display = view.display_options();
    display.group_by_box = false;
    display.band_headers = false;
    display.column_auto_width = true;
    display.cell_text_max_line_count = 1;
    display.fixed_band_separator_width = 1;
    display.filter_box = grid::FilterBoxVisibility::Never;
    view.set_display_options(display);

    hook_events();
    hook_look_events();
    view.add_band();

    m_settings.detailed_view = true;
    m_update_lock_count = 0;
    m_selection_overrides_content = true;
}

void TTavloAdapter::hook_events()
{
    hook_search_events();
    m_grid->on_cell_click = [this](grid::GridControl&, const grid::GridCellEvent& event, bool& handled) {
        cell_click(event.item_index, event.button == ui::MouseButton::left, handled);
    };
    m_grid->on_cell_dbl_click
        = [this](grid::GridControl&, const grid::GridCellEvent&, bool& handled) { cell_dbl_click(handled); };
    m_grid->on_mouse_down = [this](ui::Control&, ui::MouseButton, ui::ShiftState shift, int x, int y) {
        header_mouse_down(x, y, (shift & ui::ssCtrl) != 0);
    };
    m_grid->on_top_record_changed = [this](grid::GridControl&, int) { top_record_changed(); };
}

void TTavloAdapter::cell_click(int item_index, bool left_button, bool& handled)
{
    if (!left_button || !m_cell_click || !m_view)
        return;
    m_changed = false;
    m_cell_click(m_view->focused_record_index(), item_index);
    handled = m_changed;
}

void TTavloAdapter::cell_dbl_click(bool& handled)
{
    if (!m_view)
        return;
    m_changed = false;
    if (m_cell_dbl_click) {
        const BandedColumn* focused = m_view->focused_column();
        const int position = focused ? m_view->visible_column_position(*focused) : -1;
        m_cell_dbl_click(*m_view, m_view->focused_record_index(), position);
    }
    handled = m_changed;
}

void TTavloAdapter::top_record_changed()
{
    if (!m_view || !m_grid)
        return;
    const int records = m_view->data().record_count();
    const int last_in_view = m_view->top_row_index() + m_grid->visible_row_count();
    if (last_in_view < m_settings.next_page_limit && last_in_view == records && m_next_page)
        m_next_page(records);
}

void TTavloAdapter::header_mouse_down(int x, int y, bool ctrl)
{
    if (!m_view || !m_grid)
        return;
    const grid::GridHitTest hit = m_grid->hit_test(ui::Point { x, y });
    BandedColumn* target = nullptr;
    Band* band = nullptr;
    if (hit.kind == grid::GridHitKind::ColumnHeader && hit.column >= 0) {
        target = &m_view->column(hit.column);
    } else if (hit.kind == grid::GridHitKind::BandHeader && hit.band >= 0) {
        band = &m_view->band(hit.band);
        const std::vector<BandedColumn*> columns = m_view->band_columns(*band);
        if (columns.size() != 1)
            return;
        target = columns.front();
    } else {
        return;
    }
    const int item = target->item_index();
    m_view->begin_update();
    try {
        if (!ctrl)
            m_view->clear_column_selection();
        m_view->select_column(item);
        m_view->set_focused_item_index(item);
        if (!band)
            header_box_click(*target, hit, x, y);
        TCheckColumnData* data = column_data(item);
        if (data && data->header_toggled) {
            grid::ColumnOptions options = target->options();
            options.sorting = false;
            target->set_options(options);
            data->header_toggled = false;
        }
        if (!data || data->sortable) {
            grid::ColumnOptions options = target->options();
            if (!band) {
                if (target->sort_order() == SortOrder::Descending) {
                    target->set_sort_order(SortOrder::None);
                    options.sorting = false;
                } else if (!options.sorting) {
                    options.sorting = true;
                }
                target->set_options(options);
            } else if (options.sorting) {
                switch (target->sort_order()) {
                case SortOrder::None:
                    target->set_sort_order(SortOrder::Ascending);
                    band->set_caption(target->caption() + " \u25B2");
                    break;
                case SortOrder::Ascending:
                    target->set_sort_order(SortOrder::Descending);
                    band->set_caption(target->caption() + " \u25BC");
                    break;
                case SortOrder::Descending:
                    target->set_sort_order(SortOrder::None);
                    band->set_caption(target->caption());
                    break;
                }
            }
        }
    } catch (...) {
        m_view->end_update();
        throw;
    }
    m_view->end_update();
}

// --- columns and bands

void TTavloAdapter::apply_column_type(BandedColumn& column, TCheckColumnData& data, std::string_view type)
{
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

int TTavloAdapter::AddColumnHeader(const ColumnHeader& header)
{
    if (!m_view)
        return -1;
    int result = -1;
    try {
        BandedColumn& column = m_view->add_column();
        column.set_min_width(0);
        const int item = column.item_index();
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
        if (header.parent_band_index < m_view->band_count()
            && header.parent_band_index != column.band_index()) {
            column.set_band_index(header.parent_band_index);
            // The grid pack keeps the column's place in its row when it
            // changes bands; without a place of its own the column goes
            // after the ones the host added to that band before.
            if (header.col_index < 0 && column.band()) {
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
    Band& band = m_view->band(0);
    band.set_visible(false);
    band.set_col_index(0);
}

TCheckColumnData* TTavloAdapter::column_data(int item_index) const
{
    if (item_index < 0 || item_index >= static_cast<int>(m_column_data.size()))
        return nullptr;
    return m_column_data[static_cast<std::size_t>(item_index)].get();
}

int TTavloAdapter::item_index_from_caption(std::string_view caption, bool like, bool match_case) const
{
    if (!m_view)
        return -1;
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
    column.set_tag(column.tag() | csVisible);
    column.set_visible(false);
    Band* band = column.band();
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
        const bool qualifies = (column.tag() & csVisible) != 0 || (data && data->initially_visible);
        if (!qualifies)
            continue;
        column.set_tag(column.tag() & ~static_cast<std::intptr_t>(csVisible));
        column.set_visible(true);
        if (Band* band = column.band()) {
            band->set_visible(true);
            Band* parent = band->parent();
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
        if (data && column.visible() != data->initially_visible)
            column.set_tag(column.tag() | csVisible);
    }
}

// --- records and values

void TTavloAdapter::clear_filters_and_sorting()
{
    ClearSearchFilters();
    for (int i = 0; i < m_view->column_count(); ++i) {
        BandedColumn& column = m_view->column(i);
        if (column.sort_order() != SortOrder::None)
            column.set_sort_order(SortOrder::None);
    }
}

int TTavloAdapter::AppendValues()
{
    if (!m_view)
        return -1;
    const int record = m_view->data().append_record();
    m_changed = true;
    clear_filters_and_sorting();
    return record;
}

void TTavloAdapter::InsertValues(int record_index)
{
    if (!m_view)
        return;
    m_view->data().insert_record(record_index);
    m_record_styles.record_inserted(record_index);
    m_changed = true;
    clear_filters_and_sorting();
}

bool TTavloAdapter::is_radio(const BandedColumn& column) const
{
    const grid::EditProperties* properties = column.properties();
    if (!properties || properties->kind() != EditorKind::CheckBox)
        return false;
    if (static_cast<const grid::CheckBoxProperties*>(properties)->has_glyph())
        return true;
    const TCheckColumnData* data = column_data(column.item_index());
    return data && data->type_name == "Boolean";
}

Value TTavloAdapter::date_value(const Value& value) const
{
    if (value.kind() != grid::ValueKind::Text)
        return value;
    return Value::from_date(date_serial_from_text(value.as_text()));
}

void TTavloAdapter::SetValue(int record_index, int item_index, const Value& value)
{
    if (!m_view)
        return;
    const BandedColumn& column = m_view->column(item_index);
    grid::DataController& data = m_view->data();
    if (is_radio(column)) {
        data.set_value(record_index, item_index, Value::from_bool(false));
    } else if (column.properties() && column.properties()->kind() == EditorKind::Date
        && column.value_type() == ValueType::DateTime) {
        data.set_value(record_index, item_index, date_value(value));
    } else {
        data.set_value(record_index, item_index, value);
    }
    m_changed = true;
}

Value TTavloAdapter::GetValue(int record_index, int item_index) const
{
    if (!m_view)
        return Value();
    return m_view->data().value(record_index, item_index);
}

std::string TTavloAdapter::GetText(int record_index, int item_index) const
{
    if (!m_view)
        return {};
    return m_view->display_text(record_index, item_index);
}

void TTavloAdapter::AddRecords(std::string_view text)
{
    if (!m_view || text.empty())
        return;
    grid::DataController& data = m_view->data();
    const int items = data.item_count();
    // Each column's rule is settled once per load; the rules turn each
    // field into a value here and the whole record goes through the bulk
    // loader, with no value object per cell. A record the bulk loader
    // refuses, or a date no rule reads, is stored field by field, which
    // keeps the fields before the bad one and fails there.
    m_field_rules.assign(static_cast<std::size_t>(items), FieldRule::Verbatim);
    bool verbatim = true;
    for (int i = 0; i < items; ++i) {
        m_field_rules[static_cast<std::size_t>(i)] = field_rule(m_view->column(i));
        verbatim = verbatim && m_field_rules[static_cast<std::size_t>(i)] == FieldRule::Verbatim;
    }
    const std::size_t records = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\x02')) + 1;
    data.reserve(static_cast<int>(std::min<std::size_t>(records, std::numeric_limits<int>::max())),
        text.size() / records);
    data.begin_update();
    try {
        text::for_each_record_piece(text, '\x02', [&](std::string_view record) {
            split_text_views(m_fields, record, U'\x01');
            bool appended = false;
            try {
                if (verbatim) {
                    data.append_texts(m_fields);
                    appended = true;
                } else {
                    appended = append_by_rules(data);
                }
            } catch (const grid::GridError&) {
                // A field that does not convert: stored field by field
                // below, so its good fields stay.
            }
            m_changed = true;
            if (appended)
                return;
            const int new_record = data.append_record();
            const int count = std::min(static_cast<int>(m_fields.size()), items);
            for (int i = 0; i < count; ++i)
                store_field(data, new_record, i);
        });
    } catch (...) {
        data.end_update();
        throw;
    }
    data.end_update();
}

FieldRule TTavloAdapter::field_rule(const BandedColumn& column) const
{
    if (is_radio(column))
        return FieldRule::Radio;
    if (column.properties() && column.properties()->kind() == EditorKind::Date
        && column.value_type() == ValueType::DateTime)
        return FieldRule::Date;
    const grid::ValueKind stored = grid::ValueConverter::stored_kind(column.value_type());
    if (stored == grid::ValueKind::Text || stored == grid::ValueKind::Null)
        return FieldRule::Verbatim;
    return FieldRule::Typed;
}

bool TTavloAdapter::append_by_rules(grid::DataController& data)
{
    const std::size_t count = std::min(m_fields.size(), m_field_rules.size());
    m_field_values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<grid::ValueView> value = field_value(m_field_rules[i], m_fields[i]);
        if (!value)
            return false;
        m_field_values[i] = *value;
    }
    data.append_values(std::span<const grid::ValueView>(m_field_values.data(), count));
    return true;
}

void TTavloAdapter::store_field(grid::DataController& data, int record_index, int item_index)
{
    const std::string_view field = m_fields[static_cast<std::size_t>(item_index)];
    try {
        const std::optional<grid::ValueView> value
            = field_value(m_field_rules[static_cast<std::size_t>(item_index)], field);
        if (!value)
            throw not_a_date(text::trim_blanks(field));
        data.set_value(record_index, item_index, *value);
    } catch (const com::ComError& error) {
        throw com::ComError(error.code(), place_of(record_index, item_index) + error.what());
    } catch (const grid::GridError& error) {
        throw grid::GridError(place_of(record_index, item_index) + error.what());
    }
}

std::string TTavloAdapter::place_of(int record_index, int item_index) const
{
    return field_error_place(record_index, item_index, m_view->column(item_index).caption());
}

void TTavloAdapter::DeleteRecord(int record_index)
{
    if (!m_view)
        return;
    m_view->data().delete_record(record_index);
    m_record_styles.record_deleted(record_index);
    m_changed = true;
}

void TTavloAdapter::delete_all_records()
{
    m_view->begin_update();
    m_view->data().clear();
    m_view->end_update();
    m_record_styles.clear();
}

void TTavloAdapter::Clear()
{
    if (!m_view)
        return;
    delete_all_records();
    m_changed = true;
    clear_filters_and_sorting();
}

void TTavloAdapter::ClearAllObj()
{
    if (!m_view)
        return;
    delete_all_records();
    m_view->clear_columns();
    m_column_data.clear();
    m_view->clear_bands();
    m_view->add_band();
    m_changed = true;
}

void TTavloAdapter::BeginUpdate()
{
    if (m_view)
        m_view->begin_update();
    ++m_update_lock_count;
}

void TTavloAdapter::EndUpdate()
{
    // The view ignores an end without a begin; the count still goes down.
    if (m_view && m_view->update_count() > 0)
        m_view->end_update();
    --m_update_lock_count;
    // FIXME: the first EndUpdate loads the user's saved layout once layout
    // persistence exists.
}

int TTavloAdapter::record_count() const
{
    return m_view ? m_view->data().record_count() : 0;
}

int TTavloAdapter::row_count() const
{
    return m_view ? m_view->data_view().row_count() : 0;
}

int TTavloAdapter::row_index_to_record_index(int row_index) const
{
    return m_view ? m_view->data_view().row_to_record(row_index) : -1;
}

int TTavloAdapter::record_index_to_row_index(int record_index) const
{
    return m_view ? m_view->data_view().record_to_row(record_index) : -1;
}

void TTavloAdapter::set_short_date_format(const std::string& format)
{
    m_short_date_format = format.empty() ? std::string("yyyy-MM-dd") : format;
    base::FormatSettings settings = base::format_settings();
    settings.short_date_format = m_short_date_format;
    base::set_format_settings(settings);
}

std::string TTavloAdapter::date_separator() const
{
    return std::string(1, base::format_settings().date_separator);
}

void TTavloAdapter::set_date_separator(const std::string& text)
{
    if (text.empty())
        return;
    base::FormatSettings settings = base::format_settings();
    settings.date_separator = text.front();
    base::set_format_settings(settings);
}

} // namespace tavlo::gerlo
