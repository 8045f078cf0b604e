#pragma once
// The grid adapter: binds to one grid control (not owned), puts its banded
// view into the control's initial state, hooks the view's events and keeps
// what the view has no room for (per-column data, the update lock count,
// the changed flag). Operations that need a view do nothing, or return
// their neutral value, when there is none. Errors of the grid pack (index
// out of range, a value that does not convert) pass through as GridError.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gerlo/adapter/adapter_settings.h"
#include "gerlo/adapter/layout_snapshot.h"
#include "gerlo/adapter/record_field.h"
#include "gerlo/adapter/record_styles.h"
#include "gerlo/adapter/t_check_column_data.h"
#include "platform/com/variant.h"
#include "platform/grid/value.h"
#include "platform/grid/value_view.h"

namespace tavlo::grid {
class BandedColumn;
class BandedTableView;
class DataController;
class GridControl;
class GridPainter;
struct CellPaintContent;
struct GridHitTest;
struct PaintStyle;
struct RowViewInfo;
}

namespace tavlo::ui {
class Canvas;
struct Rect;
}

namespace tavlo::gerlo {

// Column tag bits.
enum TxColumnStatus : std::intptr_t {
    csVisible = 1, // hidden by the user
    csFiltering = 2, // filtered by a search
    csGroup = 8, // grouped
};

// Band property codes of the band setter.
enum TxBandProperty : int {
    bpCaption = 3,
    bpFixedKind = 4,
    bpHeaderAlignHorz = 5,
    bpHeaderAlignVert = 6,
    bpHoldOwnColumnOnly = 7,
    bpMoving = 8,
    bpSizing = 9,
    bpParentBandIndex = 10,
    bpColIndex = 11,
    bpVisible = 12,
    bpWidth = 13,
};

class TTavloAdapter {
public:
    using CellClickCallback = std::function<void(int record_index, int item_index)>;
    using CellDblClickCallback
        = std::function<void(grid::BandedTableView& view, int record_index, int visible_position)>;
    using NextPageCallback = std::function<void(int record_count)>;
    using BandValue = std::variant<bool, int, std::string>;

    struct ColumnHeader {
        std::string type;
        std::string caption;
        std::string align_data_horz = "left";
        std::string align_data_vert = "top";
        std::string align_header_horz = "left";
        std::string align_header_vert = "top";
        bool visible = true;
        bool sorting = true;
        bool sizing = true;
        bool ver_sizing = false;
        bool moving = false;
        bool cell_merging = false;
        bool disable_editor = false;
        int width = 0;
        int col_index = -1;
        int row_index = -1;
        int line_count = 1;
        int parent_band_index = 0;
        bool filtering = true;
    };

    struct BandHeader {
        std::string caption = "''";
        int header_align_horz = 0;
        int header_align_vert = 0;
        int width = 80;
        bool visible = true;
        bool moving = true;
        bool sizing = true;
        bool hold_own_column_only = false;
        std::string fixed_kind = "none";
        int col_index = -1;
        int parent_band_index = -1;
    };

    TTavloAdapter();
    ~TTavloAdapter();
    TTavloAdapter(const TTavloAdapter&) = delete;
    TTavloAdapter& operator=(const TTavloAdapter&) = delete;

    void AttachGrid(grid::GridControl* grid);
    void SetupView();

    grid::GridControl* grid() const { return m_grid; }
    grid::BandedTableView* view() const { return m_view; }
    AdapterSettings& settings() { return m_settings; }
    const AdapterSettings& settings() const { return m_settings; }

    // For automation objects a host may hold longer than the control (column
    // objects): expires when the adapter is destroyed, and never keeps the
    // adapter alive.
    std::weak_ptr<TTavloAdapter> weak_handle() const { return m_handle; }

    // A setter stores the callback; the control sets each once.
    void set_cell_click_callback(CellClickCallback callback) { m_cell_click = std::move(callback); }
    void set_cell_dbl_click_callback(CellDblClickCallback callback)
    {
        m_cell_dbl_click = std::move(callback);
    }
    void set_next_page_callback(NextPageCallback callback) { m_next_page = std::move(callback); }

    bool changed() const { return m_changed; }

    // --- searching and filtering (tavlo_adapter_find.cpp, search_filter.h)
    // On the focused column; nothing when it was created with filtering off.
    void AddContainsFilter(const std::string& pattern);
    void AddRangeFilter(const std::string& lower, const std::string& upper);
    void ClearSearchFilters();
    // record_search.h; -1 without a view.
    int SearchRecord(int item_index, const VARIANT& value, int first_record_index) const;
    // Kept for text columns only; any other column, or an index without a
    // column record, is ignored.
    void SetTextColumnSaveFielter(int column_index, const std::string& filter);

    // --- layouts (tavlo_adapter_layout.cpp, layout_snapshot.h, layout_file.h)
    // The snapshot holds the host's layout under "SaveStream"; the layout
    // file is DefaultPath\GridName\GridName.ini.
    void StoreSnapshot();
    void RestoreSnapshot();
    void LoadLayoutFile();
    void SaveLayoutFile();
    void DeleteLayoutFile();

    // --- columns and bands
    int AddColumnHeader(const ColumnHeader& header);
    int AddBandHeader(const BandHeader& header);
    // Does nothing for a band index out of range or an unknown code.
    void set_band_property(int band_index, int code, const BandValue& value);
    void set_column_caption(int item_index, const std::string& caption);
    void set_band_caption(int band_index, const std::string& caption);
    void delete_default_band();
    // Null when the column has no record.
    TCheckColumnData* column_data(int item_index) const;
    int item_index_from_caption(std::string_view caption, bool like, bool match_case) const;
    void hide_focused_column();
    void show_hidden_columns();
    void mark_hidden_columns();

    // --- records and values
    int AppendValues();
    void InsertValues(int record_index);
    void SetValue(int record_index, int item_index, const grid::Value& value);
    grid::Value GetValue(int record_index, int item_index) const;
    std::string GetText(int record_index, int item_index) const;
    // Records separated by code 2, fields by code 1 (UTF-8 text), each field
    // by its column's rule (record_field.h). A field that does not convert
    // ends the load there; the records appended so far stay and the error
    // passes on, naming the record index, the column and the text.
    void AddRecords(std::string_view text);
    void DeleteRecord(int record_index);
    void Clear();
    void ClearAllObj();
    void BeginUpdate();
    void EndUpdate();
    int update_lock_count() const { return m_update_lock_count; }
    int record_count() const;
    int row_count() const;
    int row_index_to_record_index(int row_index) const;
    int record_index_to_row_index(int record_index) const;

    const std::string& short_date_format() const { return m_short_date_format; }
    void set_short_date_format(const std::string& format);
    std::string date_separator() const;
    void set_date_separator(const std::string& text);

    // --- check columns and record colours (tavlo_adapter_checks.cpp)
    bool check_box_all() const { return m_check_box_all; }
    void set_check_box_all(bool on);
    // 0 / -1 without a view, for an item out of range or without a check box.
    int checked_record_count(int item_index) const;
    // The next ticked record after the cursor (shared by all columns); -1
    // once after the last, and the walk starts again.
    int next_checked_record(int item_index);
    void reset_checked_record_index() { m_checked_record_cursor = -1; }
    // A negative record index fails with the list's index error; one at or
    // beyond the last record does nothing.
    void set_record_color(int record_index, ui::Colour color);
    void set_record_text_color(int record_index, ui::Colour color);
    void set_record_default_color(int record_index);
    void set_cell_text_color(int record_index, int item_index, ui::Colour color);
    void set_cell_text_color_default(int record_index, int item_index);
    const RecordStyles& record_styles() const { return m_record_styles; }
    bool select_highlight() const;
    void set_select_highlight(bool on);
    bool invert_select() const;
    void set_invert_select(bool on);

    // --- styles and look (tavlo_adapter_look.cpp)
    // Unknown style kinds and properties read as empty and change nothing.
    void set_style_property(int style, int property, const com::Variant& value);
    com::Variant style_property(int style, int property);
    void set_column_style_property(int item_index, int style, int property, const com::Variant& value);
    com::Variant column_style_property(int item_index, int style, int property);
    // "B" both, "N" none, "V" vertical, "H" horizontal; anything else does
    // nothing.
    void set_grid_lines(std::string_view letter);
    void set_indicator_select_color(ui::Colour color);

    // --- summaries, footers and grouping (tavlo_adapter_totals.cpp)
    void set_summary(int item_index, int kind, const std::string& format, bool footer_visible);
    void set_sub_summary(int item_index, int kind, const std::string& format, bool footer_visible);
    // The column becomes the outermost grouping level; an index out of range
    // fails with the grid pack's error after the snapshot is stored.
    void add_group_item(int item_index);
    // Ungroups only the columns add_group_item grouped.
    void sub_summary_cancel();
    void group_expand();
    bool footer() const;
    void set_footer(bool visible);
    // The snapshot is stored after each change it keeps (footer summaries,
    // grouping, the footer's visibility); this is told after each store.
    void set_snapshot_store(std::function<void()> store) { m_snapshot_store = std::move(store); }

private:
    // --- check columns and record colours
    void hook_look_events();
    // Header-box click: true when the point was on a check column's box.
    bool header_box_click(grid::BandedColumn& column, const grid::GridHitTest& hit, int x, int y);
    void load_header_glyph(grid::BandedColumn& column, bool checked);
    void refresh_header_box(int item_index);
    void focused_record_changed(int previous_record, int record);
    void content_style(int record_index, int item_index, grid::PaintStyle& style) const;
    bool is_check_column(int item_index) const;
    // Throws the list's index error for a negative index; false beyond the
    // last record.
    bool colourable(int record_index) const;
    void refresh();
    // --- look
    bool draw_indicator_cell(ui::Canvas& canvas, grid::GridPainter& painter, const grid::RowViewInfo* row,
        const ui::Rect& bounds, grid::PaintStyle& style);
    bool draw_footer_cell(ui::Canvas& canvas, grid::GridPainter& painter, int item_index,
        const ui::Rect& bounds, grid::CellPaintContent& content);
    void store_snapshot();

    void hook_events();
    void header_mouse_down(int x, int y, bool ctrl);
    void cell_click(int item_index, bool left_button, bool& handled);
    void cell_dbl_click(bool& handled);
    void top_record_changed();
    // The header style request of filtered columns (tavlo_adapter_find.cpp).
    void hook_search_events();
    void delete_all_records();
    void clear_filters_and_sorting();
    bool is_radio(const grid::BandedColumn& column) const;
    grid::Value date_value(const grid::Value& value) const;
    FieldRule field_rule(const grid::BandedColumn& column) const;
    // Appends the record in m_fields through the bulk loader under the
    // column rules of the load; false, with nothing appended, when a date
    // field reads as no date.
    bool append_by_rules(grid::DataController& data);
    // Stores field `item_index` of m_fields; a failure names its place.
    void store_field(grid::DataController& data, int record_index, int item_index);
    std::string place_of(int record_index, int item_index) const;
    void apply_column_type(grid::BandedColumn& column, TCheckColumnData& data, std::string_view type);

    // Owns nothing: the handle's only job is to expire with the adapter.
    std::shared_ptr<TTavloAdapter> m_handle { this, [](TTavloAdapter*) {} };
    grid::GridControl* m_grid = nullptr;
    grid::BandedTableView* m_view = nullptr;
    AdapterSettings m_settings;
    bool m_changed = false;
    LayoutSnapshot m_snapshot;
    std::vector<std::unique_ptr<TCheckColumnData>> m_column_data;
    int m_checked_record_cursor = -1;
    RecordStyles m_record_styles;
    std::function<void()> m_snapshot_store;
    bool m_selection_overrides_content = true;
    int m_update_lock_count = 0;
    bool m_check_box_all = false;
    std::string m_short_date_format;
    CellClickCallback m_cell_click;
    CellDblClickCallback m_cell_dbl_click;
    NextPageCallback m_next_page;
    // Scratch of AddRecords, kept so a big load reuses its capacity.
    std::vector<std::string_view> m_fields;
    std::vector<FieldRule> m_field_rules;
    std::vector<grid::ValueView> m_field_values;
};

} // namespace tavlo::gerlo
