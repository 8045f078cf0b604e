/*
 * Adapts a banded table view for export. The constructor copies each visible column once into
 * plain ExportColumn values, plus two per-position flags for how cell text is made. Row count and
 * row shapes come from the view's data view, which lets walk_content drive the export. Cell values
 * are read in chunks of consecutive view rows held in mutable members, so the const accessors
 * reload the chunk whenever a row falls outside it. Group and footer texts are looked up by
 * matching each summary's item to the column's item id.
 */
#include "gerlo/export/export_view_source.h"

#include <algorithm>

#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/item_storage.h"
#include "platform/grid/value_text.h"

namespace tavlo::gerlo {

namespace {

// Only currency, combo box and image combo box editors route values through display_text; a column
// without properties never does.
bool editor_shows_value(const grid::EditProperties* properties)
{
    if (!properties)
        return false;
    const grid::EditorKind kind = properties->kind();
    return kind == grid::EditorKind::Currency || kind == grid::EditorKind::ComboBox
        || kind == grid::EditorKind::ImageComboBox;
}

ExportColumn export_column(const grid::BandedColumn& column)
{
    ExportColumn out;
    out.caption = column.caption();
    out.item_index = column.item_index();
    out.band_index = column.band_index();
    out.row = column.row_index();
    out.col = column.col_index();
    out.line_count = column.line_count();
    out.width = column.width();
    // A column without edit properties keeps the Plain kind and Left alignment defaults.
    if (const grid::EditProperties* properties = column.properties()) {
        out.cell_kind = export_cell_kind(properties->kind());
        out.alignment = properties->alignment_horz();
    }
    return out;
}

} // namespace

ExportViewSource::ExportViewSource(const grid::BandedTableView& view)
    : m_view(view)
{
    for (const grid::BandedColumn* column : view.visible_columns()) {
        m_visible.push_back(column);
        m_columns.push_back(export_column(*column));
        // These flags run parallel to m_visible and m_columns, one entry per visible position, so
        // the same position indexes all of them.
        m_editor_text.push_back(editor_shows_value(column->properties()));
        m_check_box.push_back(
            column->properties() && column->properties()->kind() == grid::EditorKind::CheckBox);
    }
    for (const grid::Band* band : view.visible_bottom_bands())
        m_bottom_bands.push_back(band->index());
}

bool ExportViewSource::shows_column_headers() const
{
    return m_view.display_options().column_headers;
}

bool ExportViewSource::shows_indicator() const
{
    return m_view.display_options().indicator;
}

bool ExportViewSource::shows_footer() const
{
    return m_view.display_options().footer;
}

int ExportViewSource::row_count() const
{
    return m_view.data_view().row_count();
}

ExportRowShape ExportViewSource::row_shape(int row) const
{
    const grid::DataRow data_row = m_view.data_view().row(row);
    return { data_row.is_group, data_row.level };
}

namespace {

// The number of view rows loaded and kept at once by load_chunk.
constexpr int chunk_rows = 256;

template <typename T> void prefetch_values(std::span<const T> values, const std::vector<int>& records)
{
    for (const int record : records)
        __builtin_prefetch(values.data() + record);
}

void prefetch_cells(const grid::ItemStorage& storage, const std::vector<int>& records)
{
    switch (storage.storage_kind()) {
    case grid::StorageKind::Boolean:
        return prefetch_values(storage.values<std::uint8_t>(), records);
    case grid::StorageKind::Int16:
        return prefetch_values(storage.values<std::int16_t>(), records);
    case grid::StorageKind::UInt16:
        return prefetch_values(storage.values<std::uint16_t>(), records);
    case grid::StorageKind::Int32:
        return prefetch_values(storage.values<std::int32_t>(), records);
    case grid::StorageKind::Int64:
        return prefetch_values(storage.values<std::int64_t>(), records);
    case grid::StorageKind::Double:
        return prefetch_values(storage.values<double>(), records);
    case grid::StorageKind::Text:
        prefetch_values(storage.texts().offsets(), records);
        return prefetch_values(storage.texts().lengths(), records);
    case grid::StorageKind::Variant:
        // Variant storage has no flat value array to prefetch, so its cells are read without a
        // prefetch.
        return;
    }
}

} // namespace

void ExportViewSource::load_chunk(int first_row) const
{
    const grid::DataView& rows = m_view.data_view();
    const grid::DataController& data = m_view.data();
    // Near the end the chunk is shorter: with 1000 rows, the chunk starting at row 768 holds 232
    // rows.
    const int count = std::min(chunk_rows, rows.row_count() - first_row);
    m_chunk_begin = first_row;
    m_chunk_end = first_row + count;
    m_chunk_records.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_chunk_records[i] = rows.row(first_row + i).record;
    m_chunk_values.resize(static_cast<std::size_t>(count) * m_visible.size());
    // Every cell of the run is asked for before any is read, so the fetches
    // of all of them are under way at once.
    for (const grid::BandedColumn* column : m_visible)
        prefetch_cells(data.storage(column->item_index()), m_chunk_records);
    for (std::size_t p = 0; p < m_visible.size(); ++p) {
        const int item = m_visible[p]->item_index();
        // Each column's values are contiguous, so a cell sits at position times the chunk length
        // plus its offset in the chunk. For a 256-row chunk, position 2 and offset 5 give index
        // 517.
        grid::ValueView* values = &m_chunk_values[p * static_cast<std::size_t>(count)];
        for (int i = 0; i < count; ++i) {
            values[i] = data.value_view(m_chunk_records[i], item);
            if (!values[i].text.empty())
                __builtin_prefetch(values[i].text.data());
        }
    }
}

const grid::ValueView& ExportViewSource::cell_value(int row, int position) const
{
    // Rows read in order reload the chunk only once per 256 rows. Jumping back before
    // m_chunk_begin reloads from that row.
    if (row < m_chunk_begin || row >= m_chunk_end)
        load_chunk(row);
    const std::size_t count = static_cast<std::size_t>(m_chunk_end - m_chunk_begin);
    return m_chunk_values[static_cast<std::size_t>(position) * count
        + static_cast<std::size_t>(row - m_chunk_begin)];
}

void ExportViewSource::append_cell_text(int row, int position, std::string& out) const
{
    const grid::ValueView& value = cell_value(row, position);
    if (m_editor_text[position]) {
        out += m_visible[position]->properties()->display_text(grid::Value(value));
        return;
    }
    // The check box case is only reached when the editor does not show the value itself. A null
    // then prints as "False" instead of the null's own text.
    if (value.is_null() && m_check_box[position]) {
        out += "False";
        return;
    }
    grid::append_value_text(value, out);
}

std::string ExportViewSource::group_summary_text(int level, int row, int position) const
{
    // The group footer summary of the column; the same item serves every
    // grouping level.
    const grid::DataView& data = m_view.data_view();
    const grid::ItemId item = m_visible[position]->item_id();
    // Only the first group summary on the column's item is used. Its group is found for the
    // requested level, and a negative group index gives an empty text.
    for (int i = 0; i < data.group_summary_count(); ++i) {
        if (data.group_summary(i).item != item)
            continue;
        const int group = data.group_of_row(row, level);
        return group < 0 ? std::string() : m_view.group_summary_text(group, i);
    }
    return {};
}

std::vector<std::string> ExportViewSource::footer_texts() const
{
    std::vector<std::string> texts(m_visible.size());
    const grid::DataView& data = m_view.data_view();
    for (int i = 0; i < data.footer_summary_count(); ++i) {
        const grid::ItemId item = data.footer_summary(i).item;
        // A footer summary fills every visible position that shows its item. A later summary on
        // the same item overwrites an earlier one.
        for (std::size_t p = 0; p < m_visible.size(); ++p)
            if (m_visible[p]->item_id() == item)
                texts[p] = m_view.footer_summary_text(i);
    }
    return texts;
}

} // namespace tavlo::gerlo
