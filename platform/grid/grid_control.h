#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/persistent.h"
#include "platform/grid/banded_table_view_listener.h"
#include "platform/grid/banded_view_info_input.h"
#include "platform/grid/banded_view_paint_source.h"
#include "platform/grid/data_view_listener.h"
#include "platform/grid/grid_cell_event.h"
#include "platform/grid/grid_editing.h"
#include "platform/grid/grid_hit_test.h"
#include "platform/grid/grid_level_options.h"
#include "platform/grid/grid_painter.h"
#include "platform/grid/grid_view_info.h"
#include "platform/grid/header_moving.h"
#include "platform/grid/header_sizing.h"
#include "platform/ui/control.h"

namespace tavlo::grid {

class BandedTableView;
class BandedColumn;
class GridInplaceEdit;
struct KeyMove;
struct KeyPosition;

// The grid control ("TcxGrid"): a control of the UI kit that shows a banded
// table view, paints it with a look-and-feel painter and lets the user work
// with it — focus and selection by mouse and keyboard, header clicks that
// sort, column headers dragged to other places, column and band widths
// dragged at their headers' right edges (a
// double click on a column's edge fits it to its texts; Escape or a lost
// capture puts a drag's widths back), check boxes, in-place editing of text, currency, mask and date
// cells, groups expanded and collapsed, scrolling by wheel, keys and scroll
// bars.
//
// The control owns its view (when it has one). Layout is recomputed lazily
// after any change of the view, its data or the control's size, and costs
// the rows in view; so does painting.
//
// Events are plain callables; an error one throws goes to the application's
// error handler. The owner's mouse-down handler (on_mouse_down) runs before
// the grid acts on the press; on_key_press may change or swallow a key;
// on_context_popup answers right clicks (set handled to keep any popup menu
// closed).
class GridControl : public ui::Control,
                    public base::Persistent,
                    private BandedTableViewListener,
                    private DataViewListener {
public:
    GridControl();
    ~GridControl() override;

    // The class name hosts and the report library check for.
    std::string_view class_name() const override { return "TcxGrid"; }

    // --- view
    // The view shown; null when the control has none.
    BandedTableView* view() const { return m_view.get(); }
    // A new empty view that the control shows from now on (the old one goes).
    BandedTableView& create_view();
    void set_view(std::unique_ptr<BandedTableView> view);

    // --- look
    GridPainter& painter() { return *m_painter; }
    // A look of one's own; null restores the standard one.
    void set_painter(std::unique_ptr<GridPainter> painter);
    // A one-pixel frame around the grid.
    bool border() const { return m_border; }
    void set_border(bool border);
    // The root level's settings (kept for the host; a grid of one level
    // shows no detail frame).
    const GridLevelOptions& root_level_options() const { return m_root_level; }
    void set_root_level_options(const GridLevelOptions& options) { m_root_level = options; }

    // --- geometry (control coordinates)
    const GridViewInfo& view_info();
    GridHitTest hit_test(ui::Point p);
    // Rows wholly shown from the top row.
    int visible_row_count();
    int top_row();
    // Scrolls; tells on_top_record_changed when the top row moves.
    void set_top_row(int row);
    void scroll_rows(int delta);
    int left_pos() const { return m_left_pos; }
    void set_left_pos(int left_pos);

    // --- focus and selection, as the user changes them
    // Focuses a row (data or group row), selects as a click with `shift`
    // would and scrolls it into view.
    void focus_row(int row, ui::ShiftState shift = 0);
    // Focuses the column at a visible position (-1: none).
    void focus_visible_column(int position);
    int focused_row();
    void toggle_expanded(int row);

    // --- editing
    bool editing() const { return m_edit.active(); }
    // Opens the editor on the focused cell; with `initial_text` the editor
    // starts with that text (typing into a cell), otherwise with the cell's
    // text selected. False when the cell cannot be edited.
    bool show_editor(std::string_view initial_text = {}, bool replace = false);
    // Stores the edited text through the column's editor settings. A text
    // they refuse leaves the editor open and reports the error to the
    // application's error handler; then false.
    bool post_editor();
    void cancel_editor();
    GridInplaceEdit* editor() const { return m_edit.editor(); }
    // Whether the user may change a column's cells.
    bool can_edit(int item_index) const;

    // --- sizing
    // A header edge is being dragged.
    bool sizing() const { return m_sizing.active(); }
    // A column header is being dragged to another place.
    bool moving() const { return m_moving.dragging(); }
    // Where the dragged header would land; empty when not dragging or
    // over no place it may go.
    ui::Rect drop_marker() const { return m_moving.dragging() ? m_moving.marker() : ui::Rect {}; }
    // Sizes a column to its caption and the texts of the rows in view, by
    // the rules of a drag on its header's edge; false when it cannot be sized.
    bool best_fit(int item_index);

    // --- events
    // The focused record changed (by the user or the program): the previous
    // and the new record index (-1: none).
    std::function<void(GridControl&, int previous_record, int record)> on_focused_record_changed;
    // The first row shown changed by scrolling.
    std::function<void(GridControl&, int top_row)> on_top_record_changed;
    // The user changed a value (a posted edit, a toggled check box).
    std::function<void(GridControl&, int record_index, int item_index)> on_edit_value_changed;
    // A left click on a data cell (after it took the focus); handled keeps
    // the grid from going on (toggling a check box, opening the editor).
    std::function<void(GridControl&, const GridCellEvent&, bool& handled)> on_cell_click;
    std::function<void(GridControl&, const GridCellEvent&, bool& handled)> on_cell_dbl_click;
    // A left click on a column header; handled replaces the sort cycle.
    std::function<void(GridControl&, int item_index, ui::ShiftState shift, bool& handled)> on_header_click;
    // Style requests: the style the grid would use, to adjust.
    std::function<void(GridControl&, int record_index, int item_index, PaintStyle& style)>
        on_get_content_style;
    std::function<void(GridControl&, int item_index, PaintStyle& style)> on_get_header_style;
    // Custom drawing: draw the cell and set done, or leave it to the grid.
    // `row` is null for the footer's indicator cell.
    std::function<void(GridControl&, ui::Canvas&, GridPainter&, const RowViewInfo* row,
        const ui::Rect& bounds, PaintStyle& style, bool& done)>
        on_custom_draw_indicator_cell;
    std::function<void(GridControl&, ui::Canvas&, GridPainter&, int item_index, const ui::Rect& bounds,
        CellPaintContent& content, bool& done)>
        on_custom_draw_footer_cell;

    // --- ui::Control
    bool can_focus() const override { return true; }
    bool wants_key(std::uint16_t key, ui::ShiftState shift) const override;
    void paint(ui::Canvas& canvas) override;
    void mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void capture_lost() override;
    // A hyperlink cell opens its address on a single or a double click, as
    // its editor says; true when the cell is such a link (it then takes no
    // editor on that click).
    bool open_link(int record_index, int item_index, bool single_click);
    void mouse_move(ui::ShiftState shift, ui::Point p) override;
    bool mouse_wheel(ui::ShiftState shift, int delta, ui::Point p) override;
    void mouse_leave() override;
    void dbl_click() override;
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;
    void key_press(char32_t& key) override;
    void focus_changed(bool gained) override;

protected:
    void bounds_changed() override;
    void font_changed() override;

private:
    // Lines one wheel notch scrolls, as the desktop's default.
    static constexpr int wheel_lines = 3;
    static constexpr int wheel_delta = 120;
    // Pixels one arrow click scrolls sideways.
    static constexpr int horizontal_line = 20;

    friend class GridEditing;

    void view_layout_changed(BandedTableView& view) override;
    void view_changed(DataView& view) override;

    void attach(std::unique_ptr<BandedTableView> view);
    void detach();
    void layout_dirty();
    void ensure_info();
    ui::Rect grid_rect() const;
    BandedViewPaintSource::State paint_state();
    BandedViewPaintSource::Hooks paint_hooks();
    // Tells the focus and scroll events when they changed.
    void report_changes();

    // The focus and the options the keys read.
    KeyPosition key_position();
    void apply_move(const KeyMove& move, const KeyPosition& at);
    void move_focus_column(int delta, bool cycle);
    void make_row_visible(int row);
    void select_for_focus(int row, ui::ShiftState shift);
    void header_click(int item_index, ui::ShiftState shift);
    void cell_click(const GridHitTest& hit, ui::MouseButton button, ui::ShiftState shift);
    void cell_dbl_click(int record_index, int item_index);
    void toggle_check(int record_index, int item_index);
    void scroll_bar_press(const GridHitTest& hit, ui::Point p);
    bool grid_focused() const;
    // Shows the sizing cursor over a sizable edge (and while dragging one).
    void update_cursor(const GridHitTest& hit);
    int fit_width(int item_index);

    std::unique_ptr<BandedTableView> m_view;
    std::unique_ptr<BandedViewInfoInput> m_input;
    std::unique_ptr<GridPainter> m_painter;
    GridViewInfo m_info;
    bool m_info_valid = false;
    bool m_border = true;
    GridLevelOptions m_root_level;
    int m_left_pos = 0;

    // Last reported state, for the change events.
    int m_reported_record = -1;
    int m_reported_top = 0;
    int m_reporting = 0;
    // The focused row, known until the next change (finding a focused group
    // row walks the records).
    int m_focused_row = -1;
    bool m_focused_row_valid = false;
    // The row a Shift selection extends from.
    int m_anchor_row = -1;

    // Mouse state.
    GridHitTest m_down_hit;
    bool m_down_on_focused_cell = false;
    int m_pressed_column = -1;
    bool m_thumb_drag = false;
    bool m_thumb_vertical = true;
    int m_thumb_grab = 0;
    ScrollBarPart m_pressed_part = ScrollBarPart::None;
    bool m_pressed_vertical = true;
    ScrollBarPart m_hot_part = ScrollBarPart::None;
    HeaderSizing m_sizing;
    HeaderMoving m_moving;
    bool m_hot_vertical = true;

    GridEditing m_edit { *this };
    bool m_destroying = false;
};

} // namespace tavlo::grid
