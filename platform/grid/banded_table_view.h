#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/component.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view_listener.h"
#include "platform/grid/bit_vector.h"
#include "platform/grid/data_controller.h"
#include "platform/grid/data_view.h"
#include "platform/grid/data_view_listener.h"
#include "platform/grid/listener_list.h"
#include "platform/grid/style_sheet.h"
#include "platform/grid/view_behavior_options.h"
#include "platform/grid/view_display_options.h"
#include "platform/grid/view_editing_options.h"
#include "platform/grid/view_selection_options.h"

namespace tavlo::grid {

// The banded table view ("TcxGridBandedTableView"): the model a grid shows.
// It owns its data (a DataController and the DataView over it), its bands,
// its columns (one per data item, same index), its options, its style sheet,
// and the focus and selection. Painting, view info and hit testing read it;
// nothing here paints.
//
// Indexes: band indexes and item indexes count in the order bands and
// columns were added; record indexes are storage positions and row indexes
// positions among the DataView's rows. Out-of-range indexes raise GridError:
// "BandIndex out of range", "ItemIndex out of range", "RecordIndex out of
// range", "RowIndex out of range"; nothing changes then.
//
// Items must be added and deleted through the view (add_column,
// delete_column), never on the data controller directly, so that column i
// stays bound to item i.
//
// Visible column order (visible column positions): the shown bottom bands
// in display order, and within each band its rows top to bottom and each
// row's columns left to right. Display order of bands: top-level bands fixed
// left, then unfixed, then fixed right, each group by position; child bands
// by position below their parent.
class BandedTableView : public base::Component, private DataViewListener {
public:
    BandedTableView();
    ~BandedTableView() override;

    std::string_view class_name() const override;

    DataController& data() { return *m_data; }
    const DataController& data() const { return *m_data; }
    DataView& data_view() { return *m_data_view; }
    const DataView& data_view() const { return *m_data_view; }

    // Bands.
    int band_count() const { return static_cast<int>(m_bands.size()); }
    Band& band(int band_index) const;
    // A new top-level band after the others.
    Band& add_band();
    // Its child bands move up to its parent (in its place); its columns are
    // left without a band.
    void delete_band(int band_index);
    void clear_bands();
    int root_band_count() const { return static_cast<int>(m_root_bands.size()); }
    Band& root_band(int position) const;
    std::vector<Band*> bands_in_display_order() const;
    // Shown bands without child bands, in display order.
    std::vector<Band*> visible_bottom_bands() const;
    // The columns of a band, by row and then col index.
    std::vector<BandedColumn*> band_columns(const Band& band) const;

    // Columns.
    int column_count() const { return static_cast<int>(m_columns.size()); }
    BandedColumn& column(int item_index) const;
    // nullptr when no column has that name (ignoring case).
    BandedColumn* find_column(std::string_view name) const;
    // A new column and its data item, at the end of the first row of the
    // first bottom band (by index), or without a band when there is none.
    BandedColumn& add_column(ValueType type = ValueType::String);
    void delete_column(int item_index);
    void clear_columns();
    // Shown columns in visible column order.
    std::vector<BandedColumn*> visible_columns() const;
    int visible_column_count() const;
    // -1 when the column is not shown.
    int visible_column_position(const BandedColumn& column) const;

    // Values as the column's editor shows them.
    std::string display_text(int record_index, int item_index) const;
    // Summary texts (summary_display_text with the summary's format).
    std::string footer_summary_text(int summary_index) const;
    std::string group_summary_text(int group, int summary_index) const;

    // Options. Setters compare and notify.
    const ViewDisplayOptions& display_options() const { return m_display_options; }
    void set_display_options(const ViewDisplayOptions& options);
    const ViewSelectionOptions& selection_options() const { return m_selection_options; }
    void set_selection_options(const ViewSelectionOptions& options);
    const ViewEditingOptions& editing_options() const { return m_editing_options; }
    void set_editing_options(const ViewEditingOptions& options);
    const ViewBehaviorOptions& behavior_options() const { return m_behavior_options; }
    void set_behavior_options(const ViewBehaviorOptions& options);

    StyleSheet& styles() { return m_styles; }
    const StyleSheet& styles() const { return m_styles; }

    // Focus. The focused record follows its record through sorting and
    // filtering; a group row can be focused too. Setting the focused record
    // expands its groups and scrolls it into view; -1 removes the focus.
    int focused_record_index() const;
    void set_focused_record_index(int record_index);
    // -1 when nothing is focused or the focused record is not among the rows.
    int focused_row_index() const;
    void set_focused_row_index(int row_index);
    // The focused column's item index, -1 for none.
    int focused_item_index() const;
    void set_focused_item_index(int item_index);
    BandedColumn* focused_column() const;

    // Selection of records (by record index) and of columns. Changing the
    // number of records clears the record selection.
    bool is_record_selected(int record_index) const;
    void select_record(int record_index, bool selected = true);
    void clear_record_selection();
    int selected_record_count() const { return m_selected_record_count; }
    std::vector<int> selected_records() const;
    bool is_column_selected(int item_index) const;
    void select_column(int item_index, bool selected = true);
    void clear_column_selection();
    std::vector<int> selected_columns() const;

    // The first row shown (clamped to the rows, see DataView).
    int top_row_index() const { return m_data_view->top_row(); }
    void set_top_row_index(int row_index) { m_data_view->set_top_row(row_index); }

    // Update bracket of the view, its data view and data: listeners hear
    // once at the end of the outermost bracket.
    void begin_update();
    void end_update();
    int update_count() const { return m_listeners.update_count(); }

    // Listeners are borrowed: remove one before it dies.
    void add_listener(BandedTableViewListener& listener);
    void remove_listener(BandedTableViewListener& listener);

    // Copies another view's definition (options, styles, bands, columns with
    // their editor settings, sorting, grouping, summaries and filter) and,
    // when asked, its records; without records this view is left with none.
    // Focus, selection and listeners stay this view's own.
    void assign(const BandedTableView& source, bool with_records);

    // Told by bands and columns when their settings change.
    void layout_changed();

private:
    friend class Band;
    friend class BandedColumn;
    // Reads a checked layout into the view in one pass.
    friend class LayoutStorage;

    void view_changed(DataView& view) override;
    void notification(base::Component& component, base::Operation operation) override;

    // A column for the data item at the end (which must exist already).
    BandedColumn& attach_column();
    void column_removed(BandedColumn& column);
    void copy_band_settings(const Band& from, Band& to);
    void copy_column_settings(const BandedColumn& from, BandedColumn& to);
    void copy_data_settings(const BandedTableView& source);

    void check_band(int band_index) const;
    void check_item(int item_index) const;
    void renumber_bands();
    void renumber_columns();

    // Tree and position changes (validated by the callers).
    void move_band(Band& band, Band* parent);
    void move_band_to_position(Band& band, int position);
    std::vector<Band*>& siblings_of(const Band& band);
    const std::vector<Band*>& siblings_of(const Band& band) const;
    Band* first_bottom_band(Band& band) const;
    void hand_columns_to(Band& from, Band& to);
    void place_column(BandedColumn& column, Band* band, int row, int col);
    void renumber_row(Band* band, int row);

    std::unique_ptr<DataController> m_data;
    std::unique_ptr<DataView> m_data_view;
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<Band*> m_root_bands;
    std::vector<BandedColumn*> m_columns;

    ViewDisplayOptions m_display_options;
    ViewSelectionOptions m_selection_options;
    ViewEditingOptions m_editing_options;
    ViewBehaviorOptions m_behavior_options;
    StyleSheet m_styles;

    int m_focused_record = -1;
    // The focused row is a group row of this level that holds the record.
    int m_focused_group_level = -1;
    BandedColumn* m_focused_column = nullptr;
    BitVector m_selected_records;
    int m_selected_record_count = 0;
    std::vector<BandedColumn*> m_selected_columns;
    int m_known_record_count = 0;

    ListenerList<BandedTableViewListener, BandedTableView> m_listeners { *this,
        &BandedTableViewListener::view_layout_changed };
    bool m_tearing_down = false;
};

} // namespace tavlo::grid
