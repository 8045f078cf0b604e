/*
 * Holds a grid view made of a tree of bands and a flat list of columns, each column bound to the
 * data item of the same index in the view's own data controller. Bands are owned by m_bands, whose
 * order gives each band's index, while m_root_bands and each band's children give the tree that
 * display order walks. Columns are components of the view; removing one, by any route, reaches
 * column_removed through notification, which deletes its data item and closes the gap in its row.
 * Every change of layout, focus or selection ends in layout_changed, which notifies the view's
 * listeners unless the view is being torn down. The view listens to its data view so that focus
 * and record selection are reset when the record count changes, and assign rebuilds the whole view
 * from another inside one update bracket.
 */
#include "platform/grid/banded_table_view.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "platform/grid/grid_error.h"
#include "platform/grid/summary_text.h"

namespace tavlo::grid {

BandedTableView::BandedTableView()
    : m_data(std::make_unique<DataController>())
    , m_data_view(std::make_unique<DataView>(*m_data))
{
    // Registers for view_changed, which resets focus and record selection when the record count
    // changes.
    m_data_view->add_listener(*this);
    m_styles.set_on_change([this] { layout_changed(); });
}

BandedTableView::~BandedTableView()
{
    // Set before the columns are destroyed, so notification skips column_removed (no data items
    // are deleted one by one) and layout_changed sends nothing to listeners.
    m_tearing_down = true;
    // Columns go first: they are bound to the data that dies with the view.
    destroy_components();
    m_data_view->remove_listener(*this);
}

std::string_view BandedTableView::class_name() const
{
    return "TcxGridBandedTableView";
}

// Bands

void BandedTableView::check_band(int band_index) const
{
    if (band_index < 0 || band_index >= band_count())
        throw GridError("BandIndex out of range");
}

Band& BandedTableView::band(int band_index) const
{
    check_band(band_index);
    return *m_bands[static_cast<std::size_t>(band_index)];
}

// A new band is always appended both to storage (its index is the last one) and to the end of the
// root bands; it starts with no columns.
Band& BandedTableView::add_band()
{
    m_bands.push_back(std::make_unique<Band>(*this));
    Band& band = *m_bands.back();
    band.m_index = band_count() - 1;
    m_root_bands.push_back(&band);
    layout_changed();
    return band;
}

// The band's children take its place among its siblings, in their order; e.g. roots [A, B, C]
// where B has children [B1, B2] become [A, B1, B2, C]. Its columns become bandless. m_bands is
// erased last because the steps before read the band.
void BandedTableView::delete_band(int band_index)
{
    Band& band = this->band(band_index);
    std::vector<Band*>& siblings = siblings_of(band);
    auto at = std::find(siblings.begin(), siblings.end(), &band);
    assert(at != siblings.end());
    at = siblings.erase(at);
    for (Band* child : band.m_children)
        child->m_parent = band.m_parent;
    siblings.insert(at, band.m_children.begin(), band.m_children.end());
    for (BandedColumn* column : m_columns) {
        if (column->m_band == &band)
            column->m_band = nullptr;
    }
    m_bands.erase(m_bands.begin() + band_index);
    // Keeps each band's index equal to its position in m_bands, which assign's band mapping relies
    // on.
    renumber_bands();
    // Renumbers every row of the bandless columns, including those just taken out of the band.
    renumber_row(nullptr, -1);
    layout_changed();
}

void BandedTableView::clear_bands()
{
    for (BandedColumn* column : m_columns)
        column->m_band = nullptr;
    m_root_bands.clear();
    m_bands.clear();
    // Columns keep their row indexes; only their col indexes are renumbered among all bandless
    // columns.
    renumber_row(nullptr, -1);
    layout_changed();
}

Band& BandedTableView::root_band(int position) const
{
    if (position < 0 || position >= root_band_count())
        throw GridError("BandIndex out of range");
    return *m_root_bands[static_cast<std::size_t>(position)];
}

std::vector<Band*> BandedTableView::bands_in_display_order() const
{
    std::vector<Band*> order;
    // Pre-order walk: a band comes before its children, and the lambda passes itself in to
    // recurse.
    auto walk = [&](auto&& self, Band* band) -> void {
        order.push_back(band);
        for (Band* child : band->m_children)
            self(self, child);
    };
    // Left-fixed root trees come first, then unfixed, then right-fixed; within each kind the root
    // order is kept. E.g. roots [R (None), L (Left)] give L's subtree, then R's.
    for (BandFixedKind kind : { BandFixedKind::Left, BandFixedKind::None, BandFixedKind::Right }) {
        for (Band* band : m_root_bands) {
            if (band->m_fixed_kind == kind)
                walk(walk, band);
        }
    }
    return order;
}

std::vector<Band*> BandedTableView::visible_bottom_bands() const
{
    // Only leaf bands hold columns on screen, so these are the shown leaves in display order.
    std::vector<Band*> bands = bands_in_display_order();
    std::erase_if(bands, [](const Band* band) { return !band->is_bottom() || !band->is_shown(); });
    return bands;
}

std::vector<BandedColumn*> BandedTableView::band_columns(const Band& band) const
{
    std::vector<BandedColumn*> columns;
    for (BandedColumn* column : m_columns) {
        if (column->m_band == &band)
            columns.push_back(column);
    }
    // Sorted by row, then col; the stable sort keeps m_columns order for equal positions.
    std::stable_sort(columns.begin(), columns.end(), [](const BandedColumn* a, const BandedColumn* b) {
        return a->m_row != b->m_row ? a->m_row < b->m_row : a->m_col < b->m_col;
    });
    return columns;
}

std::vector<Band*>& BandedTableView::siblings_of(const Band& band)
{
    return band.m_parent ? band.m_parent->m_children : m_root_bands;
}

const std::vector<Band*>& BandedTableView::siblings_of(const Band& band) const
{
    return band.m_parent ? band.m_parent->m_children : m_root_bands;
}

// Follows the first child down to a leaf; a band with no children is its own first bottom band.
Band* BandedTableView::first_bottom_band(Band& band) const
{
    Band* bottom = &band;
    while (!bottom->m_children.empty())
        bottom = bottom->m_children.front();
    return bottom;
}

// The band is appended after its new siblings (or after the roots when parent is null). A parent
// that had no children was a bottom band holding columns; since it no longer is, those columns go
// to the first bottom band under the moved band.
void BandedTableView::move_band(Band& band, Band* parent)
{
    std::vector<Band*>& old_siblings = siblings_of(band);
    std::erase(old_siblings, &band);
    band.m_parent = parent;
    if (parent) {
        const bool first_child = parent->m_children.empty();
        parent->m_children.push_back(&band);
        if (first_child)
            hand_columns_to(*parent, *first_bottom_band(band));
    } else {
        m_root_bands.push_back(&band);
    }
    layout_changed();
}

void BandedTableView::move_band_to_position(Band& band, int position)
{
    std::vector<Band*>& siblings = siblings_of(band);
    std::erase(siblings, &band);
    // Clamped against the siblings left after the removal; e.g. with three siblings, removing one
    // leaves two, so position 10 inserts at 2, the end.
    position = std::clamp(position, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + position, &band);
    layout_changed();
}

void BandedTableView::hand_columns_to(Band& from, Band& to)
{
    std::vector<BandedColumn*> columns = band_columns(from);
    // A band without columns hands over nothing and leaves the target's rows untouched.
    if (columns.empty())
        return;
    // After the columns the new band holds, row by row.
    int next = INT_MAX / 2;
    for (BandedColumn* column : columns) {
        column->m_band = &to;
        column->m_col = next++;
    }
    // Each row of the target is then compacted to 0 ... n-1; e.g. a row holding cols 0 and 1 plus
    // one handed column gets 0, 1, 2. Handed columns keep their row index.
    for (int row = 0; row < to.row_count(); ++row)
        renumber_row(&to, row);
}

// A null band means the bandless columns. Columns are taken from m_columns, so a column already
// erased from it is not counted.
void BandedTableView::renumber_row(Band* band, int row)
{
    // A negative row renumbers every row of the band.
    std::vector<BandedColumn*> columns;
    for (BandedColumn* column : m_columns) {
        if (column->m_band == band && (row < 0 || column->m_row == row))
            columns.push_back(column);
    }
    std::stable_sort(columns.begin(), columns.end(), [](const BandedColumn* a, const BandedColumn* b) {
        return a->m_row != b->m_row ? a->m_row < b->m_row : a->m_col < b->m_col;
    });
    int col = 0;
    // No real row equals INT_MIN, so the first column always starts a row at col 0. E.g. cols {0,
    // 2, 5} in row 1 become 0, 1, 2.
    int current_row = INT_MIN;
    for (BandedColumn* column : columns) {
        if (column->m_row != current_row) {
            current_row = column->m_row;
            col = 0;
        }
        column->m_col = col++;
    }
}

// Puts the column into a row at a place among the others there, then renumbers both the new row
// and, if the column left it, the old one.
void BandedTableView::place_column(BandedColumn& column, Band* band, int row, int col)
{
    Band* old_band = column.m_band;
    const int old_row = column.m_row;
    std::vector<BandedColumn*> target;
    for (BandedColumn* other : m_columns) {
        if (other != &column && other->m_band == band && other->m_row == row)
            target.push_back(other);
    }
    std::stable_sort(target.begin(), target.end(),
        [](const BandedColumn* a, const BandedColumn* b) { return a->m_col < b->m_col; });
    // A col past the end (add_column passes INT_MAX) appends; a negative one would insert first.
    // E.g. others A(0), B(1) and col 1 give A, C, B numbered 0, 1, 2.
    col = std::clamp(col, 0, static_cast<int>(target.size()));
    target.insert(target.begin() + col, &column);
    column.m_band = band;
    column.m_row = row;
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i]->m_col = static_cast<int>(i);
    // Closes the gap the column left behind; within the same row the loop above has already
    // renumbered everything.
    if (old_band != band || old_row != row)
        renumber_row(old_band, old_row);
    layout_changed();
}

void BandedTableView::renumber_bands()
{
    for (std::size_t i = 0; i < m_bands.size(); ++i)
        m_bands[i]->m_index = static_cast<int>(i);
}

// Columns

void BandedTableView::check_item(int item_index) const
{
    if (item_index < 0 || item_index >= column_count())
        throw GridError("ItemIndex out of range");
}

BandedColumn& BandedTableView::column(int item_index) const
{
    check_item(item_index);
    return *m_columns[static_cast<std::size_t>(item_index)];
}

BandedColumn* BandedTableView::find_column(std::string_view name) const
{
    // An empty name never matches, so unnamed columns cannot be found by name; the cast gives
    // nullptr when the named component is not a column.
    if (name.empty())
        return nullptr;
    return dynamic_cast<BandedColumn*>(find_component(name));
}

// Creates a column for the next data item without adding one, giving it the item's index and id;
// the view holds it as a component and keeps a pointer in m_columns.
BandedColumn& BandedTableView::attach_column()
{
    // The item is already there: added just before (add_column) or copied
    // with all the others (assign).
    const int index = column_count();
    assert(index < m_data->item_count());
    auto& column = insert_component(std::make_unique<BandedColumn>(*this, m_data->item_id(index)));
    column.m_index = index;
    m_columns.push_back(&column);
    return column;
}

BandedColumn& BandedTableView::add_column(ValueType type)
{
    // Columns and data items are always kept one-to-one, in the same order.
    assert(m_data->item_count() == column_count());
    m_data->add_item(type);
    BandedColumn& column = attach_column();
    // The first bottom band in storage order, not display order, gets the column at the end of its
    // row 0. With no bands the column stays bandless.
    for (const auto& band : m_bands) {
        if (band->is_bottom()) {
            place_column(column, band.get(), 0, INT_MAX);
            break;
        }
    }
    layout_changed();
    return column;
}

void BandedTableView::delete_column(int item_index)
{
    // Only destroys the component; the lists, row numbering and data item are updated in
    // column_removed, reached through notification.
    destroy_component(column(item_index));
}

void BandedTableView::clear_columns()
{
    begin_update();
    // Removing from the back means each removal deletes the last data item and leaves the others'
    // indexes unchanged; the update bracket holds the notices back until the end.
    while (!m_columns.empty())
        destroy_component(*m_columns.back());
    end_update();
}

void BandedTableView::notification(base::Component& component, base::Operation operation)
{
    base::Component::notification(component, operation);
    // Only removals matter, and none during teardown, when the data dies with the view anyway.
    if (operation != base::Operation::remove || m_tearing_down)
        return;
    auto* column = dynamic_cast<BandedColumn*>(&component);
    // A column of another view is left to that view.
    if (column && &column->m_view == this)
        column_removed(*column);
}

void BandedTableView::column_removed(BandedColumn& column)
{
    auto at = std::find(m_columns.begin(), m_columns.end(), &column);
    // A column no longer listed (already removed) is ignored, so a second notice does no harm.
    if (at == m_columns.end())
        return;
    // The position is taken before the erase: it is the index of the data item to delete.
    const int index = static_cast<int>(at - m_columns.begin());
    m_columns.erase(at);
    if (m_focused_column == &column)
        m_focused_column = nullptr;
    std::erase(m_selected_columns, &column);
    // The columns after it move down one index, matching the data items after the delete.
    renumber_columns();
    // Take it out of its row before the data item goes.
    Band* band = column.m_band;
    column.m_band = nullptr;
    renumber_row(band, column.m_row);
    m_data->delete_item(index);
    layout_changed();
}

void BandedTableView::renumber_columns()
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i]->m_index = static_cast<int>(i);
}

std::vector<BandedColumn*> BandedTableView::visible_columns() const
{
    // Columns in the order the screen shows them: shown bottom bands in display order, each band's
    // columns row by row, leaving out invisible ones.
    std::vector<BandedColumn*> columns;
    for (Band* band : visible_bottom_bands()) {
        for (BandedColumn* column : band_columns(*band)) {
            if (column->m_visible)
                columns.push_back(column);
        }
    }
    return columns;
}

int BandedTableView::visible_column_count() const
{
    return static_cast<int>(visible_columns().size());
}

int BandedTableView::visible_column_position(const BandedColumn& column) const
{
    std::vector<BandedColumn*> columns = visible_columns();
    auto at = std::find(columns.begin(), columns.end(), &column);
    // -1 for a column that is invisible or not in a shown bottom band.
    return at == columns.end() ? -1 : static_cast<int>(at - columns.begin());
}

std::string BandedTableView::display_text(int record_index, int item_index) const
{
    return column(item_index).display_text(record_index);
}

std::string BandedTableView::footer_summary_text(int summary_index) const
{
    const SummaryItem& summary = m_data_view->footer_summary(summary_index);
    // The summary's kind and format turn the computed value into the footer cell's text.
    return summary_display_text(
        m_data_view->footer_summary_value(summary_index), summary.kind, summary.format);
}

std::string BandedTableView::group_summary_text(int group, int summary_index) const
{
    const SummaryItem& summary = m_data_view->group_summary(summary_index);
    return summary_display_text(
        m_data_view->group_summary_value(group, summary_index), summary.kind, summary.format);
}

// Options

void BandedTableView::set_display_options(const ViewDisplayOptions& options)
{
    // Listeners are notified only when the options actually change; the same holds for the setters
    // below.
    if (!(options == m_display_options)) {
        m_display_options = options;
        layout_changed();
    }
}

void BandedTableView::set_selection_options(const ViewSelectionOptions& options)
{
    if (!(options == m_selection_options)) {
        m_selection_options = options;
        layout_changed();
    }
}

void BandedTableView::set_editing_options(const ViewEditingOptions& options)
{
    if (!(options == m_editing_options)) {
        m_editing_options = options;
        layout_changed();
    }
}

void BandedTableView::set_behavior_options(const ViewBehaviorOptions& options)
{
    if (!(options == m_behavior_options)) {
        m_behavior_options = options;
        layout_changed();
    }
}

// Focus and selection

int BandedTableView::focused_record_index() const
{
    return m_focused_record;
}

void BandedTableView::set_focused_record_index(int record_index)
{
    // A negative index clears focus, notifying only when something was focused.
    if (record_index < 0) {
        if (m_focused_record >= 0) {
            m_focused_record = -1;
            m_focused_group_level = -1;
            layout_changed();
        }
        return;
    }
    if (record_index >= m_data->record_count())
        throw GridError("RecordIndex out of range");
    m_focused_record = record_index;
    m_focused_group_level = -1;
    // The record's row may be -1 (not visible in the data view), in which case nothing scrolls.
    const int row = m_data_view->make_record_visible(record_index);
    if (row >= 0) {
        const int top = m_data_view->top_row();
        const int in_view = m_data_view->rows_in_view();
        // Scrolls just enough to show the row: e.g. top 10 with 5 rows in view (10 ... 14) and row
        // 17 gives top 13, showing 13 ... 17. A view of zero rows is not scrolled down.
        if (row < top)
            m_data_view->set_top_row(row);
        else if (in_view > 0 && row >= top + in_view)
            m_data_view->set_top_row(row - in_view + 1);
    }
    layout_changed();
}

int BandedTableView::focused_row_index() const
{
    if (m_focused_record < 0 || m_focused_record >= m_data->record_count())
        return -1;
    // Level -1 means the record's own row is focused rather than one of its group rows.
    if (m_focused_group_level < 0)
        return m_data_view->record_to_row(m_focused_record);
    // The group row of that level whose group holds the record.
    std::span<const std::uint32_t> order = m_data_view->view_order();
    auto at = std::find(order.begin(), order.end(), static_cast<std::uint32_t>(m_focused_record));
    if (at == order.end())
        return -1;
    // The record's position in the view order; a group whose [begin, end) holds it contains the
    // record. E.g. a level-0 group with begin 4, end 9 holds position 6, and its row is returned.
    const int position = static_cast<int>(at - order.begin());
    for (int g = 0; g < m_data_view->group_count(); ++g) {
        const DataGroup& group = m_data_view->group(g);
        if (group.level == m_focused_group_level && group.begin <= position && position < group.end)
            return group.row;
    }
    return -1;
}

void BandedTableView::set_focused_row_index(int row_index)
{
    if (row_index < 0) {
        set_focused_record_index(-1);
        return;
    }
    // A group row keeps its record and its level, so focused_row_index can find the same group row
    // later.
    const DataRow row = m_data_view->row(row_index);
    m_focused_record = row.record;
    m_focused_group_level = row.is_group ? row.level : -1;
    layout_changed();
}

int BandedTableView::focused_item_index() const
{
    return m_focused_column ? m_focused_column->item_index() : -1;
}

void BandedTableView::set_focused_item_index(int item_index)
{
    // A negative index clears the focused column; an index past the last column throws from
    // column().
    BandedColumn* column = item_index < 0 ? nullptr : &this->column(item_index);
    if (column != m_focused_column) {
        m_focused_column = column;
        layout_changed();
    }
}

BandedColumn* BandedTableView::focused_column() const
{
    return m_focused_column;
}

bool BandedTableView::is_record_selected(int record_index) const
{
    // The bit set may be smaller than the record count (e.g. empty after clearing), so indexes
    // past it read as not selected.
    return record_index >= 0 && static_cast<std::size_t>(record_index) < m_selected_records.size()
        && m_selected_records[static_cast<std::size_t>(record_index)];
}

void BandedTableView::select_record(int record_index, bool selected)
{
    if (record_index < 0 || record_index >= m_data->record_count())
        throw GridError("RecordIndex out of range");
    const auto count = static_cast<std::size_t>(m_data->record_count());
    // The bit set is sized lazily; a size that no longer matches the record count drops the old
    // selection.
    if (m_selected_records.size() != count) {
        m_selected_records.assign(count, false);
        m_selected_record_count = 0;
    }
    const auto i = static_cast<std::size_t>(record_index);
    // Selecting a selected record, or clearing an unselected one, changes nothing and notifies no
    // one.
    if (m_selected_records[i] == selected)
        return;
    m_selected_records.set(i, selected);
    m_selected_record_count += selected ? 1 : -1;
    layout_changed();
}

void BandedTableView::clear_record_selection()
{
    if (m_selected_record_count == 0 && m_selected_records.empty())
        return;
    m_selected_records.clear();
    m_selected_record_count = 0;
    layout_changed();
}

std::vector<int> BandedTableView::selected_records() const
{
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(m_selected_record_count));
    const auto wanted = static_cast<std::size_t>(m_selected_record_count);
    // Indexes come out ascending, and the loop stops once the counted number is found.
    for (std::size_t i = 0; i < m_selected_records.size() && records.size() < wanted; ++i) {
        if (m_selected_records[i])
            records.push_back(static_cast<int>(i));
    }
    return records;
}

bool BandedTableView::is_column_selected(int item_index) const
{
    const BandedColumn& column = this->column(item_index);
    return std::find(m_selected_columns.begin(), m_selected_columns.end(), &column)
        != m_selected_columns.end();
}

void BandedTableView::select_column(int item_index, bool selected)
{
    BandedColumn& column = this->column(item_index);
    auto at = std::find(m_selected_columns.begin(), m_selected_columns.end(), &column);
    if (selected == (at != m_selected_columns.end()))
        return;
    if (selected)
        m_selected_columns.push_back(&column);
    else
        m_selected_columns.erase(at);
    layout_changed();
}

void BandedTableView::clear_column_selection()
{
    if (m_selected_columns.empty())
        return;
    m_selected_columns.clear();
    layout_changed();
}

std::vector<int> BandedTableView::selected_columns() const
{
    std::vector<int> items;
    for (const BandedColumn* column : m_selected_columns)
        items.push_back(column->item_index());
    // Returned by item index, not in the order the columns were selected.
    std::sort(items.begin(), items.end());
    return items;
}

void BandedTableView::view_changed(DataView&)
{
    const int count = m_data->record_count();
    // Only a change in record count resets anything; other changes of the data view leave focus
    // and selection alone.
    if (count == m_known_record_count)
        return;
    m_known_record_count = count;
    // Record indexes moved: a kept selection would name other records.
    m_selected_records.clear();
    m_selected_record_count = 0;
    // Focus is clamped to the last record: e.g. 3 records and focus 5 give 2; no records give -1.
    if (m_focused_record >= count) {
        m_focused_record = count - 1;
        m_focused_group_level = -1;
    }
    layout_changed();
}

// Update bracket and listeners

void BandedTableView::begin_update()
{
    m_listeners.begin_update();
    m_data_view->begin_update();
}

void BandedTableView::end_update()
{
    // With no bracket open this returns, so an extra end_update does nothing.
    if (m_listeners.update_count() == 0)
        return;
    // The rows' notice comes first, so this bracket still holds it back.
    m_data_view->end_update();
    m_listeners.end_update();
}

void BandedTableView::add_listener(BandedTableViewListener& listener)
{
    m_listeners.add(listener);
}

void BandedTableView::remove_listener(BandedTableViewListener& listener)
{
    m_listeners.remove(listener);
}

void BandedTableView::layout_changed()
{
    if (!m_tearing_down)
        m_listeners.changed();
}

// Copying

void BandedTableView::copy_band_settings(const Band& from, Band& to)
{
    to.m_caption = from.m_caption;
    to.m_header_align_horz = from.m_header_align_horz;
    to.m_header_align_vert = from.m_header_align_vert;
    to.m_fixed_kind = from.m_fixed_kind;
    to.m_width = from.m_width;
    to.m_visible = from.m_visible;
    to.m_hold_own_columns_only = from.m_hold_own_columns_only;
    to.m_moving = from.m_moving;
    to.m_sizing = from.m_sizing;
    // Removed first so the target ends without a header style when the source has none.
    to.remove_header_style();
    if (from.m_header_style)
        to.ensure_header_style() = *from.m_header_style;
}

void BandedTableView::copy_column_settings(const BandedColumn& from, BandedColumn& to)
{
    to.m_caption = from.m_caption;
    // The name is copied only when no component of this view has it yet; otherwise the target
    // keeps its own.
    if (!from.name().empty() && find_component(from.name()) == nullptr)
        to.set_name(from.name());
    to.set_tag(from.tag());
    to.m_width = from.m_width;
    to.m_min_width = from.m_min_width;
    to.m_visible = from.m_visible;
    to.m_hidden = from.m_hidden;
    to.m_header_align_horz = from.m_header_align_horz;
    to.m_header_align_vert = from.m_header_align_vert;
    to.m_header_glyph = from.m_header_glyph;
    to.m_glyph_align_horz = from.m_glyph_align_horz;
    to.m_glyph_align_vert = from.m_glyph_align_vert;
    to.m_footer_align_horz = from.m_footer_align_horz;
    to.m_footer_align_vert = from.m_footer_align_vert;
    to.m_options = from.m_options;
    to.m_read_only = from.m_read_only;
    // Row and col are copied but not the band, which assign maps into this view's bands.
    to.m_row = from.m_row;
    to.m_col = from.m_col;
    to.m_line_count = from.m_line_count;
    if (from.m_content_style)
        to.ensure_content_style() = *from.m_content_style;
    if (from.m_header_style)
        to.ensure_header_style() = *from.m_header_style;
    if (from.m_footer_style)
        to.ensure_footer_style() = *from.m_footer_style;
    // The editor settings are cloned, or cleared when the source column has none.
    to.set_properties(from.m_properties ? from.m_properties->clone() : nullptr);
}

// Copies grouping, sorting, summaries and filter by item index, which matches between the views
// because assign copies the items and columns one-to-one first.
void BandedTableView::copy_data_settings(const BandedTableView& source)
{
    const DataView& from = source.data_view();
    const DataController& from_data = source.data();
    DataView& to = *m_data_view;
    to.clear_filter();
    to.clear_sorting();
    to.clear_grouping();
    to.clear_footer_summaries();
    to.clear_group_summaries();

    // Levels are set from 0 upwards, rebuilding the same grouping order.
    for (int level = 0; level < from.grouping_level_count(); ++level)
        to.set_group_index(from.grouped_item(level), level);
    std::vector<std::pair<int, int>> sorted; // (sort index, item)
    for (int item = 0; item < from_data.item_count(); ++item) {
        const int sort_index = from.sort_index(item);
        if (sort_index >= 0)
            sorted.emplace_back(sort_index, item);
    }
    // Sort orders are applied in ascending sort index, so the sort priorities come out as in the
    // source.
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [sort_index, item] : sorted)
        to.set_sort_order(item, from.sort_order(item));

    for (int i = 0; i < from.footer_summary_count(); ++i) {
        const SummaryItem& summary = from.footer_summary(i);
        // Summaries and filter conditions name items by id; ids the source's data cannot map to an
        // index (-1) are dropped.
        const int item = from_data.item_index_of(summary.item);
        if (item >= 0)
            to.add_footer_summary(item, summary.kind, summary.format);
    }
    for (int i = 0; i < from.group_summary_count(); ++i) {
        const SummaryItem& summary = from.group_summary(i);
        const int item = from_data.item_index_of(summary.item);
        if (item >= 0)
            to.add_group_summary(item, summary.kind, summary.format);
    }

    for (const FilterCondition& condition : from.filter().conditions()) {
        const int item = from_data.item_index_of(condition.item);
        if (item < 0)
            continue;
        if (condition.op == FilterOperator::Like)
            to.add_like_condition(item, condition.value.is_null() ? std::string() : condition.value.to_text(),
                condition.display_text);
        else
            to.add_between_condition(item, condition.value, condition.upper, condition.display_text);
    }
    to.set_filter_active(from.filter().active());
    to.set_always_expanded(from.always_expanded());
}

void BandedTableView::assign(const BandedTableView& source, bool with_records)
{
    // Assigning a view to itself changes nothing; otherwise clearing first would destroy the
    // source.
    if (&source == this)
        return;
    begin_update();
    // Columns are cleared before the data is copied, so their data items are deleted first and
    // attach_column can bind one new column to each copied item.
    clear_columns();
    clear_bands();
    m_data->copy_from(source.data(), with_records);

    m_display_options = source.m_display_options;
    m_selection_options = source.m_selection_options;
    m_editing_options = source.m_editing_options;
    m_behavior_options = source.m_behavior_options;
    m_styles.assign(source.m_styles);

    for (const auto& from : source.m_bands) {
        m_bands.push_back(std::make_unique<Band>(*this));
        // The copy keeps the source's band index, so mapped can find a source band's copy by
        // index.
        m_bands.back()->m_index = from->m_index;
        copy_band_settings(*from, *m_bands.back());
    }
    auto mapped = [&](const Band* band) {
        return band ? m_bands[static_cast<std::size_t>(band->m_index)].get() : nullptr;
    };
    for (const Band* root : source.m_root_bands)
        m_root_bands.push_back(mapped(root));
    for (const auto& from : source.m_bands) {
        Band& to = *mapped(from.get());
        to.m_parent = mapped(from->m_parent);
        for (const Band* child : from->m_children)
            to.m_children.push_back(mapped(child));
    }

    for (const BandedColumn* from : source.m_columns) {
        BandedColumn& to = attach_column();
        copy_column_settings(*from, to);
        // The column's band is mapped to the copy of the source column's band, or stays null when
        // the source column was bandless.
        to.m_band = mapped(from->m_band);
    }
    copy_data_settings(source);

    m_focused_record = -1;
    m_focused_group_level = -1;
    m_focused_column = nullptr;
    m_selected_records.clear();
    m_selected_record_count = 0;
    m_selected_columns.clear();
    // Taken as known, so a view_changed with the same count does not reset the fresh state again.
    m_known_record_count = m_data->record_count();
    layout_changed();
    end_update();
}

} // namespace tavlo::grid
