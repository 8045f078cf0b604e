#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_controller_listener.h"
#include "platform/grid/data_group.h"
#include "platform/grid/data_row.h"
#include "platform/grid/data_view_listener.h"
#include "platform/grid/filter_criteria.h"
#include "platform/grid/listener_list.h"
#include "platform/grid/sort_buffers.h"
#include "platform/grid/sort_order.h"
#include "platform/grid/summary_calculator.h"
#include "platform/grid/summary_item.h"
#include "platform/grid/value.h"

namespace tavlo::grid {

struct GroupStart;

// The rows a grid shows over a data controller: filtered, sorted, grouped and
// totalled. The painter and the exporters only read it.
//
// Stages: the filter keeps the records that meet every condition; the sort
// orders them (grouped items first, each ascending unless sorted otherwise,
// then the sorted items in the order their sorting was set; stable, so equal
// records keep storage order; nulls first when ascending; numbers and
// currency numerically, dates by serial, Booleans false first, texts by the
// bytes of their UTF-8, which is code point order and case-sensitive);
// grouping cuts the order into nested groups of equal values;
// summaries total the filtered records (footer) and each group's records
// (group footers); the rows are the group rows and the data rows of expanded
// groups.
//
// Everything is recomputed at most once per change of the data or of these
// settings, on the first read after it, in O(n log n); reads in between cost
// O(1). Settings name items by identity, so they follow an item when other
// items are inserted or deleted, and drop out when it is deleted.
//
// Item indexes out of range raise "ItemIndex out of range", record indexes
// "RecordIndex out of range", row indexes "RowIndex out of range", group
// numbers "GroupIndex out of range", summary indexes "SummaryIndex out of
// range".
class DataView final : private DataControllerListener {
public:
    // The controller is borrowed and must outlive the view.
    explicit DataView(DataController& controller);
    ~DataView();
    DataView(const DataView&) = delete;
    DataView& operator=(const DataView&) = delete;

    DataController& controller() { return m_controller; }
    const DataController& controller() const { return m_controller; }

    // Update bracket of the view and its data: listeners hear once at the end.
    void begin_update();
    void end_update();

    // Listeners are borrowed: remove one before it dies.
    void add_listener(DataViewListener& listener);
    void remove_listener(DataViewListener& listener);

    // Filter. Conditions join by "and"; adding one does not activate the
    // filter. A between bound is converted to the item's value type here, so
    // a bound that does not convert raises the converter's error and nothing
    // is added. An empty (null) bound leaves its side open.
    const FilterCriteria& filter() const { return m_filter; }
    void add_like_condition(int item_index, const std::string& pattern, const std::string& display_text = {});
    void add_between_condition(
        int item_index, const Value& lower, const Value& upper, const std::string& display_text = {});
    void set_filter_active(bool active);
    // Removes every condition and deactivates the filter.
    void clear_filter();

    // Sorting. Setting an order on an unsorted item appends it to the sort
    // items; None removes it.
    void set_sort_order(int item_index, SortOrder order);
    SortOrder sort_order(int item_index) const;
    // Position among the sort items, -1 when unsorted.
    int sort_index(int item_index) const;
    void clear_sorting();

    // Grouping. The item moves to `level` (0 = outermost; items at and after
    // it move one level in; beyond the last level it is appended); a negative
    // level ungroups it.
    void set_group_index(int item_index, int level);
    int group_index(int item_index) const;
    int grouping_level_count() const;
    int grouped_item(int level) const;
    void clear_grouping();

    // Expanded state. Groups start collapsed; the state of a group is kept by
    // its values, so it survives recomputing. With "always expanded" every
    // group shows expanded whatever its state.
    bool is_expanded(int row_index) const;
    void set_expanded(int row_index, bool expanded);
    void expand_all();
    void collapse_all();
    void set_always_expanded(bool always);
    bool always_expanded() const { return m_always_expanded; }
    // Expands the record's groups; the record's row, -1 when it is filtered out.
    int make_record_visible(int record_index);

    // Summaries; `format` is kept for the view.
    int add_footer_summary(int item_index, SummaryKind kind, const std::string& format = {});
    // Changes a summary's kind and format in place (it keeps its item and
    // its position among the summaries).
    void set_footer_summary(int summary_index, SummaryKind kind, const std::string& format);
    void remove_footer_summary(int summary_index);
    void clear_footer_summaries();
    int footer_summary_count() const;
    // The item index it totals is item_index_of(summary.item).
    const SummaryItem& footer_summary(int summary_index) const;
    Value footer_summary_value(int summary_index) const;

    int add_group_summary(int item_index, SummaryKind kind, const std::string& format = {});
    void set_group_summary(int summary_index, SummaryKind kind, const std::string& format);
    void remove_group_summary(int summary_index);
    void clear_group_summaries();
    int group_summary_count() const;
    const SummaryItem& group_summary(int summary_index) const;
    Value group_summary_value(int group, int summary_index) const;

    // Rows.
    int row_count() const;
    DataRow row(int row_index) const;
    int row_to_record(int row_index) const;
    // -1 when the record is filtered out or inside a collapsed group.
    int record_to_row(int record_index) const;
    // The records that pass the filter, in view order (also those inside
    // collapsed groups).
    std::span<const std::uint32_t> view_order() const;

    // Groups.
    int group_count() const;
    const DataGroup& group(int group) const;
    // The group of `level` that holds the row (a group row of that level is
    // its own group); -1 when the level is out of the row's reach.
    int group_of_row(int row_index, int level) const;

    // Scroll state kept for the view: clamped to the rows on every read.
    void set_top_row(int row_index);
    int top_row() const;
    void set_rows_in_view(int rows);
    int rows_in_view() const { return m_rows_in_view; }

private:
    struct SortItem {
        ItemId item;
        SortOrder order;
    };

    void data_changed(DataController& controller) override;

    void check_item(int item_index) const;
    void check_row(int row_index) const;
    void settings_changed();
    void rows_changed();

    void ensure_current() const;
    void recompute() const;
    void build_groups(std::span<const GroupStart> starts) const;
    int innermost_group_at(std::size_t position) const;
    void build_rows() const;
    void compute_summaries() const;
    std::string group_path(int group) const;
    bool default_expanded_state(int group) const;

    DataController& m_controller;
    ListenerList<DataViewListener, DataView> m_listeners { *this, &DataViewListener::view_changed };

    // Settings.
    FilterCriteria m_filter;
    std::vector<SortItem> m_sort_items;
    std::vector<ItemId> m_group_items;
    std::vector<SummaryItem> m_footer_summaries;
    std::vector<SummaryItem> m_group_summaries;
    bool m_expand_by_default = false;
    // Paths of the groups whose state differs from the default.
    std::unordered_set<std::string> m_expand_exceptions;
    bool m_always_expanded = false;
    int m_top_row = 0;
    int m_rows_in_view = 0;

    // Computed state.
    mutable std::uint64_t m_computed_revision = 0;
    mutable bool m_settings_dirty = true;
    mutable bool m_rows_dirty = true;
    mutable std::vector<std::uint32_t> m_order;
    mutable std::vector<int> m_group_item_indexes;
    mutable std::vector<DataGroup> m_groups;
    mutable std::vector<DataRow> m_rows;
    mutable std::vector<std::int32_t> m_row_of_record;
    mutable std::vector<SummaryResult> m_footer_results;
    mutable std::vector<SummaryResult> m_group_results;
    mutable SortBuffers m_sort_buffers;
};

} // namespace tavlo::grid
