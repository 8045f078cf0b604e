/*
 * Holds one column of a banded table view. Its caption, sizes, alignments, glyph, options and
 * styles live in the column, and each change calls changed(), which makes the view redo its
 * layout. Its value type and cell values live in the view's data at column position m_index. Sort
 * and group state go to the data view, and footer and group summaries are entries in the data
 * view's lists, found by the column's item id. Moving the column between bands, rows and positions
 * goes through the view's place_column.
 */
#include "platform/grid/banded_column.h"

#include <algorithm>
#include <stdexcept>

#include "platform/grid/band.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_error.h"

namespace tavlo::grid {

BandedColumn::BandedColumn(BandedTableView& view, ItemId item)
    : m_view(view)
    , m_item(item)
{ }

std::string_view BandedColumn::class_name() const
{
    return "TcxGridBandedColumn";
}

void BandedColumn::changed()
{
    m_view.layout_changed();
}

void BandedColumn::set_caption(const std::string& caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void BandedColumn::rename(std::string_view name)
{
    // Name checks report std::invalid_argument; this turns it into a GridError, and the view
    // relayouts only after a rename that succeeds.
    try {
        set_name(name);
    } catch (const std::invalid_argument& e) {
        throw GridError(e.what());
    }
    changed();
}

ValueType BandedColumn::value_type() const
{
    return m_view.data().value_type(m_index);
}

void BandedColumn::set_value_type(ValueType type)
{
    // There is no comparison here: every call notifies, even when the type is unchanged.
    m_view.data().set_value_type(m_index, type);
    changed();
}

void BandedColumn::set_width(int width)
{
    width = std::max(width, 0);
    if (width != m_width) {
        m_width = width;
        changed();
    }
}

void BandedColumn::set_min_width(int width)
{
    width = std::max(width, 0);
    if (width != m_min_width) {
        m_min_width = width;
        changed();
    }
}

void BandedColumn::set_visible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        changed();
    }
}

void BandedColumn::set_hidden(bool hidden)
{
    if (hidden != m_hidden) {
        m_hidden = hidden;
        changed();
    }
}

bool BandedColumn::is_shown() const
{
    // Besides its own flag, the column needs a band, every band above it shown, and a band with no
    // child bands.
    return m_visible && m_band != nullptr && m_band->is_shown() && m_band->is_bottom();
}

void BandedColumn::set_header_align_horz(AlignHorz alignment)
{
    if (alignment != m_header_align_horz) {
        m_header_align_horz = alignment;
        changed();
    }
}

void BandedColumn::set_header_align_vert(AlignVert alignment)
{
    if (alignment != m_header_align_vert) {
        m_header_align_vert = alignment;
        changed();
    }
}

void BandedColumn::set_header_glyph(const ui::Picture& glyph)
{
    // Stored and announced on every call; pictures are not compared.
    m_header_glyph = glyph;
    changed();
}

void BandedColumn::clear_header_glyph()
{
    if (!m_header_glyph.empty()) {
        m_header_glyph.clear();
        changed();
    }
}

void BandedColumn::set_glyph_align_horz(AlignHorz alignment)
{
    if (alignment != m_glyph_align_horz) {
        m_glyph_align_horz = alignment;
        changed();
    }
}

void BandedColumn::set_glyph_align_vert(AlignVert alignment)
{
    if (alignment != m_glyph_align_vert) {
        m_glyph_align_vert = alignment;
        changed();
    }
}

void BandedColumn::set_footer_align_horz(AlignHorz alignment)
{
    if (alignment != m_footer_align_horz) {
        m_footer_align_horz = alignment;
        changed();
    }
}

void BandedColumn::set_footer_align_vert(AlignVert alignment)
{
    if (alignment != m_footer_align_vert) {
        m_footer_align_vert = alignment;
        changed();
    }
}

void BandedColumn::set_options(const ColumnOptions& options)
{
    // Options are compared whole, so a change in any field relayouts once.
    if (!(options == m_options)) {
        m_options = options;
        changed();
    }
}

void BandedColumn::set_read_only(bool read_only)
{
    if (read_only != m_read_only) {
        m_read_only = read_only;
        changed();
    }
}

int BandedColumn::band_index() const
{
    return m_band ? m_band->index() : -1;
}

void BandedColumn::set_band_index(int band_index)
{
    Band* band = nullptr;
    if (band_index >= 0) {
        band = &m_view.band(band_index);
        // A band with children holds no columns, so the column goes to the first bottom band under
        // the named one. Because the comparison comes after this step, naming the parent of the
        // column's current band can leave it in place. -1 leaves band null and takes the column
        // out of any band.
        band = m_view.first_bottom_band(*band);
    }
    if (band == m_band)
        return;
    m_view.place_column(*this, band, m_row, m_col);
}

void BandedColumn::set_row_index(int row_index)
{
    // A negative row is ignored, not clamped the way widths are.
    if (row_index < 0 || row_index == m_row)
        return;
    m_view.place_column(*this, m_band, row_index, m_col);
}

void BandedColumn::set_col_index(int col_index)
{
    if (col_index < 0 || col_index == m_col)
        return;
    m_view.place_column(*this, m_band, m_row, col_index);
}

void BandedColumn::set_line_count(int line_count)
{
    // At least one line: 0 or -3 become 1.
    line_count = std::max(line_count, 1);
    if (line_count != m_line_count) {
        m_line_count = line_count;
        changed();
    }
}

SortOrder BandedColumn::sort_order() const
{
    // Sorting and grouping live in the data view, keyed by column position; these calls do not
    // call changed() themselves.
    return m_view.data_view().sort_order(m_index);
}

void BandedColumn::set_sort_order(SortOrder order)
{
    m_view.data_view().set_sort_order(m_index, order);
}

int BandedColumn::sort_index() const
{
    return m_view.data_view().sort_index(m_index);
}

int BandedColumn::group_index() const
{
    return m_view.data_view().group_index(m_index);
}

void BandedColumn::set_group_index(int level)
{
    m_view.data_view().set_group_index(m_index, level);
}

// Shared by the three styles. It takes the member pointer itself, so the new style lands in the
// right slot and is wired to changed().
Style& BandedColumn::ensure(std::unique_ptr<Style>& style)
{
    if (!style) {
        style = std::make_unique<Style>();
        style->set_on_change([this] { changed(); });
        changed();
    }
    return *style;
}

Style& BandedColumn::ensure_content_style()
{
    return ensure(m_content_style);
}

Style& BandedColumn::ensure_header_style()
{
    return ensure(m_header_style);
}

Style& BandedColumn::ensure_footer_style()
{
    return ensure(m_footer_style);
}

int BandedColumn::footer_summary_slot() const
{
    const DataView& view = m_view.data_view();
    // A linear search by item id: the first matching entry wins, and -1 means the column has no
    // entry.
    for (int i = 0; i < view.footer_summary_count(); ++i) {
        if (view.footer_summary(i).item == m_item)
            return i;
    }
    return -1;
}

int BandedColumn::group_summary_slot() const
{
    const DataView& view = m_view.data_view();
    for (int i = 0; i < view.group_summary_count(); ++i) {
        if (view.group_summary(i).item == m_item)
            return i;
    }
    return -1;
}

SummaryKind BandedColumn::footer_kind() const
{
    const int slot = footer_summary_slot();
    return slot < 0 ? SummaryKind::None : m_view.data_view().footer_summary(slot).kind;
}

std::string BandedColumn::footer_format() const
{
    const int slot = footer_summary_slot();
    return slot < 0 ? std::string() : m_view.data_view().footer_summary(slot).format;
}

void BandedColumn::set_footer_summary(SummaryKind kind, const std::string& format)
{
    DataView& view = m_view.data_view();
    const int slot = footer_summary_slot();
    // An existing entry is rewritten even to None with an empty format, so it stays in the list; a
    // new entry is added only when there is something to store.
    if (slot >= 0)
        view.set_footer_summary(slot, kind, format);
    else if (kind != SummaryKind::None || !format.empty())
        view.add_footer_summary(m_index, kind, format);
}

void BandedColumn::set_footer_kind(SummaryKind kind)
{
    // Reads the current format so only the kind changes. Setting None on a column with no summary
    // and no format adds nothing.
    set_footer_summary(kind, footer_format());
}

void BandedColumn::set_footer_format(const std::string& format)
{
    set_footer_summary(footer_kind(), format);
}

SummaryKind BandedColumn::group_footer_kind() const
{
    const int slot = group_summary_slot();
    return slot < 0 ? SummaryKind::None : m_view.data_view().group_summary(slot).kind;
}

std::string BandedColumn::group_footer_format() const
{
    const int slot = group_summary_slot();
    return slot < 0 ? std::string() : m_view.data_view().group_summary(slot).format;
}

void BandedColumn::set_group_footer_summary(SummaryKind kind, const std::string& format)
{
    DataView& view = m_view.data_view();
    const int slot = group_summary_slot();
    if (slot >= 0)
        view.set_group_summary(slot, kind, format);
    else if (kind != SummaryKind::None || !format.empty())
        view.add_group_summary(m_index, kind, format);
}

void BandedColumn::set_group_footer_kind(SummaryKind kind)
{
    set_group_footer_summary(kind, group_footer_format());
}

void BandedColumn::set_group_footer_format(const std::string& format)
{
    set_group_footer_summary(group_footer_kind(), format);
}

void BandedColumn::set_properties(std::unique_ptr<EditProperties> properties)
{
    // A null pointer is accepted and leaves the column without an editor; either way the view
    // relayouts.
    m_properties = std::move(properties);
    if (m_properties)
        m_properties->set_on_change([this] { changed(); });
    changed();
}

EditProperties& BandedColumn::create_properties(EditorKind kind)
{
    set_properties(EditProperties::create(kind));
    // The column owns the referenced object, which is destroyed when the properties are next
    // replaced.
    return *m_properties;
}

std::string BandedColumn::display_text(const Value& value) const
{
    // Without editor properties, the value's own text is shown.
    return m_properties ? m_properties->display_text(value) : value.to_text();
}

std::string BandedColumn::display_text(int record_index) const
{
    // Reads the cell at the column's data position m_index for the given record.
    return display_text(m_view.data().value(record_index, m_index));
}

} // namespace tavlo::grid
