/*
 * Turns the controller's records into the rows the grid shows, applying the filter, the sort
 * order, the grouping, the footer and group summaries, and each group's expanded state. Changes to
 * settings and to data only mark the view stale; every reader calls ensure_current(), which
 * recomputes lazily in a fixed order: filter into m_order, sort (group items first), build groups
 * from the sort's group starts, compute summaries, then build rows. A change to expanded state
 * only rebuilds the rows. Settings name items by ItemId, so a deleted item is skipped rather than
 * shifting the others. Expanded state outlives a recompute because it is stored as a default plus
 * a set of group paths that are exceptions to it.
 */
#include "platform/grid/data_view.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/grid/grid_error.h"
#include "platform/grid/record_filter.h"
#include "platform/grid/value_converter.h"
#include "platform/grid/view_sort.h"

namespace tavlo::grid {

namespace {

// A value's bytes, unambiguous when concatenated: kind, then the payload.
void append_key_bytes(const ValueView& v, std::string& out)
{
    // The kind byte comes first, so values of different kinds never give equal bytes, such as a
    // null and an empty text.
    out.push_back(static_cast<char>(v.kind));
    switch (v.kind) {
    case ValueKind::Null:
        break;
    case ValueKind::Text: {
        // Texts carry a 32-bit length prefix, so "ab" then "c" gives different bytes from "a" then
        // "bc".
        auto length = static_cast<std::uint32_t>(v.text.size());
        out.append(reinterpret_cast<const char*>(&length), sizeof length);
        out.append(v.text);
        break;
    }
    case ValueKind::Float:
    case ValueKind::Date: {
        // -0.0 compares equal to 0.0, so both are written as +0.0 and give one path.
        double d = v.real == 0.0 ? 0.0 : v.real;
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
        break;
    }
    default:
        // Every other kind writes its integer payload.
        out.append(reinterpret_cast<const char*>(&v.integer), sizeof v.integer);
        break;
    }
}

} // namespace

DataView::DataView(DataController& controller)
    : m_controller(controller)
{
    // The destructor removes this listener again, so the controller must outlive the view.
    m_controller.add_listener(*this);
}

DataView::~DataView()
{
    m_controller.remove_listener(*this);
}

void DataView::begin_update()
{
    // Brackets both this view's listeners and the controller, so data changes made inside the
    // bracket are also held back until its end.
    m_listeners.begin_update();
    m_controller.begin_update();
}

void DataView::end_update()
{
    // An end without a begin is ignored, so it also leaves the controller's bracket count alone.
    if (m_listeners.update_count() == 0)
        return;
    // The data's notice comes first, so this bracket still holds it back.
    m_controller.end_update();
    m_listeners.end_update();
}

void DataView::add_listener(DataViewListener& listener)
{
    m_listeners.add(listener);
}

void DataView::remove_listener(DataViewListener& listener)
{
    m_listeners.remove(listener);
}

void DataView::data_changed(DataController&)
{
    // Nothing is marked stale here: ensure_current() notices a data change by comparing revisions,
    // so this only hands the notice on to the view's listeners.
    m_listeners.changed();
}

void DataView::settings_changed()
{
    // Forces a full recompute, while rows_changed() only asks for the rows to be rebuilt.
    m_settings_dirty = true;
    data_changed(m_controller);
}

void DataView::rows_changed()
{
    m_rows_dirty = true;
    data_changed(m_controller);
}

void DataView::check_item(int item_index) const
{
    if (item_index < 0 || item_index >= m_controller.item_count())
        throw GridError("ItemIndex out of range");
}

void DataView::check_row(int row_index) const
{
    if (row_index < 0 || row_index >= static_cast<int>(m_rows.size()))
        throw GridError("RowIndex out of range");
}

// Filter

void DataView::add_like_condition(int item_index, const std::string& pattern, const std::string& display_text)
{
    check_item(item_index);
    FilterCondition condition;
    // The condition names the item by identity, so it keeps following that item when other items
    // are inserted or deleted.
    condition.item = m_controller.item_id(item_index);
    condition.op = FilterOperator::Like;
    condition.value = Value::from_text(pattern);
    condition.display_text = display_text;
    m_filter.add(std::move(condition));
    // An inactive filter does not change the view, so no notice is needed; the condition still
    // applies once the filter is activated.
    if (m_filter.active())
        settings_changed();
}

void DataView::add_between_condition(
    int item_index, const Value& lower, const Value& upper, const std::string& display_text)
{
    check_item(item_index);
    ValueType type = m_controller.value_type(item_index);
    std::string scratch;
    // Refuse a bound that does not convert now rather than filter out
    // everything later without a word.
    ValueConverter::convert(lower.view(), type, scratch);
    // If either bound throws, the condition is never added and the filter stays as it was.
    ValueConverter::convert(upper.view(), type, scratch);
    FilterCondition condition;
    condition.item = m_controller.item_id(item_index);
    condition.op = FilterOperator::Between;
    condition.value = lower;
    condition.upper = upper;
    condition.display_text = display_text;
    m_filter.add(std::move(condition));
    if (m_filter.active())
        settings_changed();
}

void DataView::set_filter_active(bool active)
{
    // Setting the current state again sends no notice.
    if (m_filter.active() == active)
        return;
    m_filter.set_active(active);
    settings_changed();
}

void DataView::clear_filter()
{
    // Clearing conditions from an inactive or empty filter changes nothing visible, so it sends no
    // notice.
    bool mattered = m_filter.active() && !m_filter.conditions().empty();
    m_filter.clear();
    if (mattered)
        settings_changed();
}

// Sorting

void DataView::set_sort_order(int item_index, SortOrder order)
{
    check_item(item_index);
    ItemId id = m_controller.item_id(item_index);
    auto it = std::find_if(
        m_sort_items.begin(), m_sort_items.end(), [&](const SortItem& s) { return s.item == id; });
    // A sort item's priority is its position in m_sort_items: a new item is appended as the least
    // significant key, while changing the order of an existing item keeps its place.
    if (order == SortOrder::None) {
        if (it == m_sort_items.end())
            return;
        m_sort_items.erase(it);
    } else if (it != m_sort_items.end()) {
        if (it->order == order)
            return;
        it->order = order;
    } else {
        m_sort_items.push_back({ id, order });
    }
    settings_changed();
}

SortOrder DataView::sort_order(int item_index) const
{
    check_item(item_index);
    ItemId id = m_controller.item_id(item_index);
    for (const SortItem& s : m_sort_items) {
        if (s.item == id)
            return s.order;
    }
    return SortOrder::None;
}

int DataView::sort_index(int item_index) const
{
    check_item(item_index);
    ItemId id = m_controller.item_id(item_index);
    int position = 0;
    for (const SortItem& s : m_sort_items) {
        // Deleted items are skipped, so positions count only live items: with sort items [A
        // (deleted), B, C], C reports 1.
        if (m_controller.item_index_of(s.item) < 0)
            continue;
        if (s.item == id)
            return position;
        ++position;
    }
    return -1;
}

void DataView::clear_sorting()
{
    if (m_sort_items.empty())
        return;
    m_sort_items.clear();
    settings_changed();
}

// Grouping

void DataView::set_group_index(int item_index, int level)
{
    check_item(item_index);
    ItemId id = m_controller.item_id(item_index);
    // Drops this item's old level and prunes deleted items, then inserts it at the level, clamped
    // to the list's length: with [A, B], level 5 for C gives [A, B, C], at level 2. A negative
    // level only removes the item from grouping.
    std::erase_if(m_group_items, [&](ItemId g) { return g == id || m_controller.item_index_of(g) < 0; });
    if (level >= 0) {
        auto at = std::min<std::size_t>(static_cast<std::size_t>(level), m_group_items.size());
        m_group_items.insert(m_group_items.begin() + static_cast<std::ptrdiff_t>(at), id);
    }
    // Notifies even when the grouping is unchanged.
    settings_changed();
}

int DataView::group_index(int item_index) const
{
    check_item(item_index);
    ItemId id = m_controller.item_id(item_index);
    int level = 0;
    for (ItemId g : m_group_items) {
        if (m_controller.item_index_of(g) < 0)
            continue;
        if (g == id)
            return level;
        ++level;
    }
    return -1;
}

int DataView::grouping_level_count() const
{
    int levels = 0;
    for (ItemId g : m_group_items) {
        // Only live items count as levels, matching the levels recompute() builds.
        if (m_controller.item_index_of(g) >= 0)
            ++levels;
    }
    return levels;
}

int DataView::grouped_item(int level) const
{
    int current = 0;
    for (ItemId g : m_group_items) {
        int index = m_controller.item_index_of(g);
        // Levels are counted over live items only, so a level maps to the item's current index.
        if (index < 0)
            continue;
        if (current == level)
            return index;
        ++current;
    }
    throw GridError("GroupIndex out of range");
}

void DataView::clear_grouping()
{
    if (m_group_items.empty())
        return;
    m_group_items.clear();
    settings_changed();
}

// Expanded state

bool DataView::is_expanded(int row_index) const
{
    ensure_current();
    check_row(row_index);
    const DataRow& r = m_rows[static_cast<std::size_t>(row_index)];
    // Data rows are never expanded; always-expanded overrides each group's own flag.
    return r.is_group && (m_always_expanded || m_groups[static_cast<std::size_t>(r.group)].expanded);
}

void DataView::set_expanded(int row_index, bool expanded)
{
    ensure_current();
    check_row(row_index);
    const DataRow& r = m_rows[static_cast<std::size_t>(row_index)];
    if (!r.is_group)
        return;
    DataGroup& g = m_groups[static_cast<std::size_t>(r.group)];
    if (g.expanded == expanded)
        return;
    g.expanded = expanded;
    // The group's flag is reset by the next recompute, so the state is kept as its path: recorded
    // as an exception when it differs from the default, forgotten when it matches.
    std::string path = group_path(r.group);
    if (expanded == m_expand_by_default)
        m_expand_exceptions.erase(path);
    else
        m_expand_exceptions.insert(std::move(path));
    rows_changed();
}

void DataView::expand_all()
{
    // Resets both the default and the exceptions, so groups created later also start expanded;
    // grouping is unchanged, so only the rows are rebuilt.
    m_expand_by_default = true;
    m_expand_exceptions.clear();
    for (DataGroup& g : m_groups)
        g.expanded = true;
    rows_changed();
}

void DataView::collapse_all()
{
    m_expand_by_default = false;
    m_expand_exceptions.clear();
    for (DataGroup& g : m_groups)
        g.expanded = false;
    rows_changed();
}

void DataView::set_always_expanded(bool always)
{
    if (m_always_expanded == always)
        return;
    m_always_expanded = always;
    rows_changed();
}

int DataView::make_record_visible(int record_index)
{
    // Checked before recomputing, against the controller's record count, not the view's.
    if (record_index < 0 || record_index >= m_controller.record_count())
        throw GridError("RecordIndex out of range");
    ensure_current();
    // A linear search once per call, rather than one more array the size of
    // the records kept up to date on every recompute.
    auto found = std::find(m_order.begin(), m_order.end(), static_cast<std::uint32_t>(record_index));
    // A record the filter drops has no row to show.
    if (found == m_order.end())
        return -1;
    auto position = static_cast<std::size_t>(found - m_order.begin());
    // Walks from the record's innermost group out through its parents, expanding each collapsed
    // one and recording it the way set_expanded() does.
    if (!m_groups.empty() && !m_always_expanded) {
        bool changed = false;
        for (int g = innermost_group_at(position); g >= 0; g = m_groups[static_cast<std::size_t>(g)].parent) {
            DataGroup& group = m_groups[static_cast<std::size_t>(g)];
            if (group.expanded)
                continue;
            group.expanded = true;
            std::string path = group_path(g);
            if (m_expand_by_default)
                m_expand_exceptions.erase(path);
            else
                m_expand_exceptions.insert(std::move(path));
            changed = true;
        }
        if (changed)
            rows_changed();
    }
    // Rebuilds the rows if groups were expanded above, so the lookup sees the new rows.
    ensure_current();
    return m_row_of_record[static_cast<std::size_t>(record_index)];
}

int DataView::innermost_group_at(std::size_t position) const
{
    // Groups are numbered in order of their first position, so the last
    // that begins at or before it is the innermost group holding it.
    auto after = std::upper_bound(m_groups.begin(), m_groups.end(), position,
        [](std::size_t p, const DataGroup& g) { return p < static_cast<std::size_t>(g.begin); });
    // Precondition: the record's position lies inside some group. For groups beginning at 0 (level
    // 0), 0 (level 1) and 3 (level 1), position 4 gives group 2 and position 2 gives group 1.
    return static_cast<int>(after - m_groups.begin()) - 1;
}

// Summaries

int DataView::add_footer_summary(int item_index, SummaryKind kind, const std::string& format)
{
    check_item(item_index);
    m_footer_summaries.push_back({ m_controller.item_id(item_index), kind, format });
    settings_changed();
    return static_cast<int>(m_footer_summaries.size()) - 1;
}

void DataView::set_footer_summary(int summary_index, SummaryKind kind, const std::string& format)
{
    // Called only for its range check.
    footer_summary(summary_index);
    SummaryItem& summary = m_footer_summaries[static_cast<std::size_t>(summary_index)];
    summary.kind = kind;
    summary.format = format;
    settings_changed();
}

void DataView::remove_footer_summary(int summary_index)
{
    footer_summary(summary_index);
    // Later summaries move down by one index.
    m_footer_summaries.erase(m_footer_summaries.begin() + summary_index);
    settings_changed();
}

void DataView::clear_footer_summaries()
{
    m_footer_summaries.clear();
    settings_changed();
}

int DataView::footer_summary_count() const
{
    return static_cast<int>(m_footer_summaries.size());
}

const SummaryItem& DataView::footer_summary(int summary_index) const
{
    if (summary_index < 0 || summary_index >= footer_summary_count())
        throw GridError("SummaryIndex out of range");
    return m_footer_summaries[static_cast<std::size_t>(summary_index)];
}

Value DataView::footer_summary_value(int summary_index) const
{
    const SummaryItem& summary = footer_summary(summary_index);
    ensure_current();
    int item = m_controller.item_index_of(summary.item);
    // A summary whose item was deleted yields a null value.
    if (item < 0)
        return {};
    return SummaryCalculator::to_value(
        m_footer_results[static_cast<std::size_t>(summary_index)], m_controller.storage(item));
}

int DataView::add_group_summary(int item_index, SummaryKind kind, const std::string& format)
{
    check_item(item_index);
    m_group_summaries.push_back({ m_controller.item_id(item_index), kind, format });
    settings_changed();
    return static_cast<int>(m_group_summaries.size()) - 1;
}

void DataView::set_group_summary(int summary_index, SummaryKind kind, const std::string& format)
{
    group_summary(summary_index);
    SummaryItem& summary = m_group_summaries[static_cast<std::size_t>(summary_index)];
    summary.kind = kind;
    summary.format = format;
    settings_changed();
}

void DataView::remove_group_summary(int summary_index)
{
    group_summary(summary_index);
    m_group_summaries.erase(m_group_summaries.begin() + summary_index);
    settings_changed();
}

void DataView::clear_group_summaries()
{
    m_group_summaries.clear();
    settings_changed();
}

int DataView::group_summary_count() const
{
    return static_cast<int>(m_group_summaries.size());
}

const SummaryItem& DataView::group_summary(int summary_index) const
{
    if (summary_index < 0 || summary_index >= group_summary_count())
        throw GridError("SummaryIndex out of range");
    return m_group_summaries[static_cast<std::size_t>(summary_index)];
}

Value DataView::group_summary_value(int group_number, int summary_index) const
{
    const SummaryItem& summary = group_summary(summary_index);
    ensure_current();
    // Called only for its range check, after recomputing so the group count is current.
    group(group_number);
    int item = m_controller.item_index_of(summary.item);
    if (item < 0)
        return {};
    // Results are stored group by group: with 3 group summaries, group 2's summary 1 is at slot 7.
    std::size_t slot = static_cast<std::size_t>(group_number) * m_group_summaries.size()
        + static_cast<std::size_t>(summary_index);
    return SummaryCalculator::to_value(m_group_results[slot], m_controller.storage(item));
}

// Rows and groups

int DataView::row_count() const
{
    ensure_current();
    return static_cast<int>(m_rows.size());
}

DataRow DataView::row(int row_index) const
{
    ensure_current();
    check_row(row_index);
    return m_rows[static_cast<std::size_t>(row_index)];
}

int DataView::row_to_record(int row_index) const
{
    // row() recomputes if needed and checks the range.
    return row(row_index).record;
}

int DataView::record_to_row(int record_index) const
{
    if (record_index < 0 || record_index >= m_controller.record_count())
        throw GridError("RecordIndex out of range");
    ensure_current();
    // -1 for a record the filter drops or one inside a collapsed group.
    return m_row_of_record[static_cast<std::size_t>(record_index)];
}

std::span<const std::uint32_t> DataView::view_order() const
{
    ensure_current();
    return m_order;
}

int DataView::group_count() const
{
    ensure_current();
    return static_cast<int>(m_groups.size());
}

const DataGroup& DataView::group(int group_number) const
{
    ensure_current();
    if (group_number < 0 || group_number >= static_cast<int>(m_groups.size()))
        throw GridError("GroupIndex out of range");
    return m_groups[static_cast<std::size_t>(group_number)];
}

int DataView::group_of_row(int row_index, int level) const
{
    const DataRow r = row(row_index);
    int g = r.group;
    // Climbs parents to the asked level; -1 when the row has no group there, for example asking
    // level 1 of a level-0 group row.
    while (g >= 0 && m_groups[static_cast<std::size_t>(g)].level > level)
        g = m_groups[static_cast<std::size_t>(g)].parent;
    return g >= 0 && m_groups[static_cast<std::size_t>(g)].level == level ? g : -1;
}

void DataView::set_top_row(int row_index)
{
    // Not clamped to the row count here: top_row() clamps on reading, since the row count may
    // change in between.
    m_top_row = std::max(0, row_index);
}

int DataView::top_row() const
{
    int rows = row_count();
    // With m_top_row 50 and 10 rows this gives 9; with no rows, 0.
    return rows == 0 ? 0 : std::min(m_top_row, rows - 1);
}

void DataView::set_rows_in_view(int rows)
{
    m_rows_in_view = std::max(0, rows);
}

// Recomputing

void DataView::ensure_current() const
{
    // Data changes and settings changes need a full recompute; a change of expanded state alone
    // only needs the rows rebuilt.
    if (m_settings_dirty || m_computed_revision != m_controller.revision())
        recompute();
    else if (m_rows_dirty)
        build_rows();
}

void DataView::recompute() const
{
    const std::size_t record_count = static_cast<std::size_t>(m_controller.record_count());
    // m_order receives the indexes of the records that pass the filter; everything after this
    // works on m_order only.
    RecordFilter::apply(m_controller, m_filter, m_order);

    m_group_item_indexes.clear();
    // Group levels are resolved to current item indexes, dropping deleted items; every later step
    // indexes levels through m_group_item_indexes.
    for (ItemId id : m_group_items) {
        int index = m_controller.item_index_of(id);
        if (index >= 0)
            m_group_item_indexes.push_back(index);
    }

    struct Key {
        int item;
        bool descending;
    };
    std::vector<Key> keys;
    auto order_of = [&](ItemId id) {
        for (const SortItem& s : m_sort_items) {
            if (s.item == id)
                return s.order;
        }
        // A group item with no sort setting of its own sorts ascending.
        return SortOrder::Ascending;
    };
    // Group items are the most significant keys, outermost first, so each group's records end up
    // contiguous; the other sort items follow, minus any that are already grouped.
    for (int index : m_group_item_indexes)
        keys.push_back({ index, order_of(m_controller.item_id(index)) == SortOrder::Descending });
    for (const SortItem& s : m_sort_items) {
        int index = m_controller.item_index_of(s.item);
        if (index < 0
            || std::find(m_group_item_indexes.begin(), m_group_item_indexes.end(), index)
                != m_group_item_indexes.end())
            continue;
        keys.push_back({ index, s.order == SortOrder::Descending });
    }
    // With nothing to sort, the sort buffers' memory is given back.
    if (keys.empty())
        m_sort_buffers.release();

    std::vector<ViewSortKey> sort_keys;
    for (const Key& key : keys)
        sort_keys.push_back({ &m_controller.storage(key.item), key.descending });
    // Besides sorting m_order, this returns where groups begin: a position and the outermost level
    // at which the key values change.
    const std::vector<GroupStart> starts
        = sort_view_order(sort_keys, m_group_item_indexes.size(), record_count, m_order, m_sort_buffers);
    build_groups(starts);
    compute_summaries();

    // Recorded before build_rows(), which also clears the rows-dirty flag.
    m_computed_revision = m_controller.revision();
    m_settings_dirty = false;
    build_rows();
}

void DataView::build_groups(std::span<const GroupStart> starts) const
{
    m_groups.clear();
    const std::size_t levels = m_group_item_indexes.size();
    if (levels == 0)
        return;
    // open[l] is the number of the group currently open at level l, or -1.
    std::vector<int> open(levels, -1);
    // Every group created after the one at open[l] is one of its descendants, so the current group
    // count is its subtree_end.
    auto close_from = [&](std::size_t level, std::size_t end) {
        for (std::size_t l = level; l < levels; ++l) {
            if (open[l] < 0)
                continue;
            DataGroup& g = m_groups[static_cast<std::size_t>(open[l])];
            g.end = static_cast<int>(end);
            g.subtree_end = static_cast<int>(m_groups.size());
        }
    };
    for (const GroupStart& start : starts) {
        // A start at level L ends the open groups at L and deeper, then opens one new group at
        // each of those levels, all beginning at the same position. With 2 levels and a level-0
        // start at position 5, two groups end at 5 and two new ones, a parent and its child, begin
        // there.
        close_from(start.level, start.position);
        for (std::size_t l = start.level; l < levels; ++l) {
            DataGroup g;
            g.level = static_cast<int>(l);
            g.parent = l > 0 ? open[l - 1] : -1;
            g.begin = static_cast<int>(start.position);
            g.first_record = static_cast<int>(m_order[start.position]);
            open[l] = static_cast<int>(m_groups.size());
            m_groups.push_back(g);
        }
    }
    // Closes every group still open at the end of the view order.
    close_from(0, m_order.size());
    // Groups are rebuilt from scratch, so each one's expanded state comes from the default and the
    // exceptions.
    for (std::size_t g = 0; g < m_groups.size(); ++g)
        m_groups[g].expanded = default_expanded_state(static_cast<int>(g));
}

bool DataView::default_expanded_state(int group_number) const
{
    // Skips building a path when there are no exceptions.
    if (m_expand_exceptions.empty())
        return m_expand_by_default;
    bool toggled = m_expand_exceptions.count(group_path(group_number)) > 0;
    return toggled ? !m_expand_by_default : m_expand_by_default;
}

std::string DataView::group_path(int group_number) const
{
    // The path joins the group values from the outermost level down to this group, so a value
    // under one parent and the same value under another parent give different paths.
    std::vector<int> chain;
    for (int g = group_number; g >= 0; g = m_groups[static_cast<std::size_t>(g)].parent)
        chain.push_back(g);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DataGroup& g = m_groups[static_cast<std::size_t>(*it)];
        int item = m_group_item_indexes[static_cast<std::size_t>(g.level)];
        append_key_bytes(m_controller.value_view(g.first_record, item), path);
    }
    return path;
}

void DataView::compute_summaries() const
{
    // Footer summaries cover every record in view order, that is, only those that pass the filter.
    m_footer_results.assign(m_footer_summaries.size(), SummaryResult {});
    for (std::size_t f = 0; f < m_footer_summaries.size(); ++f) {
        int item = m_controller.item_index_of(m_footer_summaries[f].item);
        if (item >= 0)
            m_footer_results[f]
                = SummaryCalculator::compute(m_controller.storage(item), m_footer_summaries[f].kind, m_order);
    }
    const std::size_t per_group = m_group_summaries.size();
    m_group_results.assign(m_groups.size() * per_group, SummaryResult {});
    // With no grouping this is -1, but then there are no groups to visit.
    const int innermost = static_cast<int>(m_group_item_indexes.size()) - 1;
    std::vector<SummaryCalculator::Part> parts(m_groups.size());
    for (std::size_t s = 0; s < per_group; ++s) {
        int item = m_controller.item_index_of(m_group_summaries[s].item);
        if (item < 0)
            continue;
        const ItemStorage& storage = m_controller.storage(item);
        const SummaryKind kind = m_group_summaries[s].kind;
        // Innermost groups read their records; each outer group adds up its
        // subgroups, in order, so that every record is read once.
        for (std::size_t g = m_groups.size(); g-- > 0;) {
            // Groups are visited from the highest number down, so every subgroup's part is ready
            // before its parent merges it.
            const DataGroup& group = m_groups[g];
            if (group.level == innermost) {
                std::span<const std::uint32_t> records(
                    m_order.data() + group.begin, static_cast<std::size_t>(group.end - group.begin));
                parts[g] = SummaryCalculator::compute_part(storage, kind, records);
            } else {
                parts[g] = {};
                // Visits only the direct subgroups, jumping over each one's own subtree by its
                // subtree_end.
                for (auto child = g + 1; child < static_cast<std::size_t>(group.subtree_end);
                     child = static_cast<std::size_t>(m_groups[child].subtree_end))
                    SummaryCalculator::merge(parts[g], parts[child], storage, kind);
            }
            // Each group's part stays in parts[g] for its parent to merge, while its finished
            // result goes to its slot.
            m_group_results[g * per_group + s] = SummaryCalculator::finish(parts[g], storage, kind);
        }
    }
}

void DataView::build_rows() const
{
    m_rows.clear();
    // Records with no row, whether filtered out or hidden in a collapsed group, stay -1.
    m_row_of_record.assign(static_cast<std::size_t>(m_controller.record_count()), -1);
    const int levels = static_cast<int>(m_group_item_indexes.size());
    auto add_data_row = [&](std::uint32_t record, int group) {
        m_row_of_record[record] = static_cast<std::int32_t>(m_rows.size());
        m_rows.push_back({ static_cast<int>(record), levels, group, false });
    };
    // Some room to spare, so that grouping a view that shows every record
    // does not move all its rows to fresh memory.
    const std::size_t needed = m_order.size() + m_groups.size();
    if (m_rows.capacity() < needed)
        m_rows.reserve(needed + needed / 16);
    if (m_groups.empty()) {
        for (std::uint32_t record : m_order)
            add_data_row(record, -1);
    } else {
        std::size_t g = 0;
        while (g < m_groups.size()) {
            DataGroup& group = m_groups[g];
            group.row = static_cast<int>(m_rows.size());
            // A group row shows the group's first record, the record whose value names the group.
            m_rows.push_back({ group.first_record, group.level, static_cast<int>(g), true });
            if (m_always_expanded || group.expanded) {
                // Only innermost groups add data rows; an outer group's records appear through its
                // subgroups' rows.
                if (group.level == levels - 1) {
                    for (int pos = group.begin; pos < group.end; ++pos)
                        add_data_row(m_order[static_cast<std::size_t>(pos)], static_cast<int>(g));
                }
                ++g;
            } else {
                // A collapsed group's descendants have no rows, so their row numbers are reset and
                // the whole subtree is skipped.
                for (std::size_t d = g + 1; d < static_cast<std::size_t>(group.subtree_end); ++d)
                    m_groups[d].row = -1;
                g = static_cast<std::size_t>(group.subtree_end);
            }
        }
    }
    // Cleared here rather than in ensure_current(), because recompute() also ends with a call to
    // this method.
    m_rows_dirty = false;
}

} // namespace tavlo::grid
