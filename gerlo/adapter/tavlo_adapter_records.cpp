/*
 * Adds, inserts, sets, reads and deletes the grid's records through the view's data controller,
 * and keeps the per-record styles and the changed flag in step. Appending, inserting and clearing
 * also drop the search filters and every column's sort order. AddRecords loads bulk text in which
 * '\x02' separates records and '\x01' separates fields. It settles one FieldRule per column,
 * appends each record in a single call, and falls back to storing field by field when that call
 * fails. BeginUpdate and EndUpdate bracket view updates and keep their own lock count, and the
 * date settings are written into the shared format settings.
 */
#include "gerlo/adapter/tavlo_adapter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "gerlo/adapter/record_field.h"
#include "gerlo/common/split_text.h"
#include "platform/base/format_settings.h"
#include "platform/com/com_error.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value_converter.h"
#include "platform/text/blanks.h"
#include "platform/text/split.h"

// The adapter: records and their values, loading, deleting and the update
// bracket.

namespace tavlo::gerlo {

using grid::BandedColumn;
using grid::EditorKind;
using grid::SortOrder;
using grid::Value;
using grid::ValueType;

// --- records and values

void TTavloAdapter::clear_filters_and_sorting()
{
    // ClearSearchFilters also repaints the grid. The loop dereferences m_view, so every caller
    // checks it first.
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
    // Returns the new record's index, or -1 when there is no view.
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
    // Record styles are kept by record index, so they shift with the insert. DeleteRecord makes
    // the matching shift on removal.
    m_record_styles.record_inserted(record_index);
    m_changed = true;
    clear_filters_and_sorting();
}

// A radio column is a check-box column whose properties have a glyph, or one whose column data
// names the type "Boolean". The static_cast relies on the CheckBox kind meaning the properties are
// CheckBoxProperties.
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

// Only text is converted, parsed into a date serial. Values of every other kind are returned
// unchanged.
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
    // A radio column always stores false, whatever value was passed.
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
    // verbatim stays true only if every column's rule is Verbatim. In that case each record goes
    // to the loader as plain texts, with no conversion.
    bool verbatim = true;
    for (int i = 0; i < items; ++i) {
        m_field_rules[static_cast<std::size_t>(i)] = field_rule(m_view->column(i));
        verbatim = verbatim && m_field_rules[static_cast<std::size_t>(i)] == FieldRule::Verbatim;
    }
    // The record count is the separator count plus one, so "a\x02b" gives 2 and the count is never
    // zero. The second reserve argument is the average text length per record: 100 bytes over 2
    // records gives 50.
    const std::size_t records = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\x02')) + 1;
    data.reserve(static_cast<int>(std::min<std::size_t>(records, std::numeric_limits<int>::max())),
        text.size() / records);
    // Every exit ends the update. The catch below ends it and rethrows, so a failing record does
    // not leave the data controller inside an update.
    data.begin_update();
    try {
        text::for_each_record_piece(text, '\x02', [&](std::string_view record) {
            // m_fields is reused for each record and holds views into text, so it is valid only
            // while that record is being handled.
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
            // The flag is set before the fallback, so it stays set even if storing a field then
            // throws.
            m_changed = true;
            if (appended)
                return;
            const int new_record = data.append_record();
            // Fields beyond the column count are dropped. A record with fewer fields leaves the
            // rest of its new record as append_record made it.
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

// Radio and Date are checked first because those columns would otherwise be classed by their
// stored kind. Columns that store text or null are Verbatim, and all others are Typed.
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

// Returns false without appending when any field has no value under its rule, such as a date no
// rule reads. AddRecords then stores that record field by field. m_field_values is a buffer reused
// across records.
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

// item_index must be below m_fields.size(), which AddRecords ensures through its count. A field
// with no value is thrown as not_a_date with its trimmed text. Both error kinds are rethrown with
// the record and column place prefixed, and a ComError keeps its code.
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

// Callers must have checked m_view. The record styles are cleared along with the records.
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

// Removes the records, columns, column data and bands, leaving the view with a single empty band.
// Unlike Clear, it does not touch filters or sorting.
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

// The adapter's count goes up even without a view, so each EndUpdate has a matching increment.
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

// Record indexes address the stored data, while row indexes come from the data view. The mappings
// below translate between the two and give -1 when there is no view.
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
    // An empty format falls back to "yyyy-MM-dd". The format is kept in the adapter and also
    // written into the shared format settings, which every other user of those settings then sees.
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
    // Only the first character is used, so "/-" sets '/'. Empty text leaves the separator
    // unchanged.
    if (text.empty())
        return;
    base::FormatSettings settings = base::format_settings();
    settings.date_separator = text.front();
    base::set_format_settings(settings);
}

} // namespace tavlo::gerlo
