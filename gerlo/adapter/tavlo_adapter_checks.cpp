// Check columns (the header check box, counting and walking ticked records,
// radio columns that follow the focus) and the colours of records and cells.

#include <stdexcept>
#include <string>

#include "gerlo/adapter/check_values.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/control_resource_module.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_hit_test.h"
#include "platform/grid/grid_painter.h"
#include "platform/grid/paint_style.h"
#include "platform/grid/style.h"
#include "platform/ui/picture.h"

namespace tavlo::gerlo {

using grid::BandedColumn;
using grid::EditorKind;

namespace {

// True only when the column has an editor-properties object whose kind is CheckBox; a column
// without properties gives false.
bool has_check_box_editor(const BandedColumn& column)
{
    const grid::EditProperties* properties = column.properties();
    return properties && properties->kind() == EditorKind::CheckBox;
}

// Strictly inside: a point on the glyph's edge does not count.
bool strictly_inside(const ui::Rect& r, int x, int y)
{
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

} // namespace

// Each handler holds a raw `this`, so it may run only while this adapter exists; the index
// arguments come straight from the grid and are range-checked by the methods they reach.
void TTavloAdapter::hook_look_events()
{
    m_grid->on_edit_value_changed = [this](grid::GridControl&, int, int item_index) {
        // The header box only follows the cells; a failure here must not
        // disturb the edit.
        try {
            refresh_header_box(item_index);
        } catch (const std::exception&) { }
    };
    m_grid->on_focused_record_changed
        = [this](grid::GridControl&, int previous, int record) { focused_record_changed(previous, record); };
    m_grid->on_get_content_style
        = [this](grid::GridControl&, int record_index, int item_index, grid::PaintStyle& style) {
              // `style` may be replaced wholesale by `content_style`, or left as the grid chose
              // it.
              content_style(record_index, item_index, style);
          };
    m_grid->on_custom_draw_indicator_cell
        = [this](grid::GridControl&, ui::Canvas& canvas, grid::GridPainter& painter,
              const grid::RowViewInfo* row, const ui::Rect& bounds, grid::PaintStyle& style,
              bool& done) { done = draw_indicator_cell(canvas, painter, row, bounds, style); };
    m_grid->on_custom_draw_footer_cell
        = [this](grid::GridControl&, ui::Canvas& canvas, grid::GridPainter& painter, int item_index,
              const ui::Rect& bounds, grid::CellPaintContent& content,
              bool& done) { done = draw_footer_cell(canvas, painter, item_index, bounds, content); };
}

// Only `apply_column_type` sets the type name "Check", so radio columns (type "Boolean") never
// count, and an index with no column data gives false.
bool TTavloAdapter::is_check_column(int item_index) const
{
    const TCheckColumnData* data = column_data(item_index);
    return data && data->type_name == "Check";
}

void TTavloAdapter::load_header_glyph(BandedColumn& column, bool checked)
{
    ui::Picture glyph;
    // The glyph comes from the control's bitmap resources, one picture for each state.
    load_control_bitmap(glyph, checked ? "CHECKED" : "UNCHECKED");
    column.set_header_glyph(glyph);
}

void TTavloAdapter::set_check_box_all(bool on)
{
    // An unchanged value returns early, so glyphs and cached states are not reloaded. The flag is
    // stored even without a view, but the glyphs are applied only when a view exists.
    if (on == m_check_box_all)
        return;
    m_check_box_all = on;
    if (!m_view)
        return;
    for (int i = 0; i < m_view->column_count(); ++i) {
        if (!is_check_column(i))
            continue;
        BandedColumn& column = m_view->column(i);
        if (on) {
            // The cached `all_checked` is recomputed from the data so that the next header click
            // toggles from the real state. Turning the box off clears only the glyph and leaves
            // the cache as it was.
            const bool all = all_ticked(m_view->data(), i);
            load_header_glyph(column, all);
            column_data(i)->all_checked = all;
        } else {
            column.clear_header_glyph();
        }
    }
}

// Runs after each cell edit. It redraws the glyph from the data but does not change the cached
// `all_checked`.
void TTavloAdapter::refresh_header_box(int item_index)
{
    if (!m_check_box_all || !m_view || item_index < 0 || item_index >= m_view->column_count())
        return;
    BandedColumn& column = m_view->column(item_index);
    // Radio columns also use a CheckBox editor; the type check leaves them out.
    if (has_check_box_editor(column) && is_check_column(item_index))
        load_header_glyph(column, all_ticked(m_view->data(), item_index));
}

// Returns true only when the header box is on, the column is a check column and the click lands
// strictly inside its glyph; every record of the column then gets the new value. Example:
// `all_checked` false gives tick true, the glyph becomes CHECKED, every record becomes true, and
// the cache becomes true.
bool TTavloAdapter::header_box_click(BandedColumn& column, const grid::GridHitTest& hit, int x, int y)
{
    const int item = column.item_index();
    if (!m_check_box_all || !is_check_column(item) || hit.glyph_bounds.empty()
        || !strictly_inside(hit.glyph_bounds, x, y))
        return false;
    // Not null here, since `is_check_column` already found the data.
    TCheckColumnData& data = *column_data(item);
    data.header_toggled = true;
    // The toggle follows the cached state, not a fresh count of the data.
    const bool tick = !data.all_checked;
    load_header_glyph(column, tick);
    grid::DataController& values = m_view->data();
    const grid::ValueView value = grid::ValueView::boolean(tick);
    values.begin_update();
    // `end_update` runs on both paths, so the update bracket stays balanced. On a throw, the cache
    // and `m_changed` keep their old values, while records set before the failure keep their new
    // value.
    try {
        for (int r = 0; r < values.record_count(); ++r)
            values.set_value(r, item, value);
    } catch (...) {
        values.end_update();
        throw;
    }
    values.end_update();
    data.all_checked = tick;
    m_changed = true;
    return true;
}

int TTavloAdapter::checked_record_count(int item_index) const
{
    // Gives 0 without a view, for an out-of-range index, or for a column without a check-box
    // editor. Radio columns pass the test.
    if (!m_view || item_index < 0 || item_index >= m_view->column_count()
        || !has_check_box_editor(m_view->column(item_index)))
        return 0;
    return ticked_count(m_view->data(), item_index);
}

int TTavloAdapter::next_checked_record(int item_index)
{
    if (!m_view || item_index < 0 || item_index >= m_view->column_count()
        || !has_check_box_editor(m_view->column(item_index)))
        return -1;
    // The search starts one past the last result. Example: cursor -1 starts at record 0, a find at
    // 3 stores 3, and the next call starts at 4. A result of -1 would restart the next search at
    // 0. The one cursor is shared by all columns, and a rejected call leaves it unchanged.
    const int found = next_ticked(m_view->data(), item_index, m_checked_record_cursor + 1);
    m_checked_record_cursor = found;
    return found;
}

// For every radio column, clears the previous record and ticks the new one. Each side is skipped
// on its own when out of range, such as -1 when nothing had focus. Clearing comes first, so equal
// indexes end ticked.
void TTavloAdapter::focused_record_changed(int previous_record, int record)
{
    if (!m_view)
        return;
    grid::DataController& data = m_view->data();
    for (int i = 0; i < m_view->column_count(); ++i) {
        if (!is_radio(m_view->column(i)))
            continue;
        if (previous_record >= 0 && previous_record < data.record_count())
            data.set_value(previous_record, i, grid::ValueView::boolean(false));
        if (record >= 0 && record < data.record_count())
            data.set_value(record, i, grid::ValueView::boolean(true));
    }
}

// --- record colours

bool TTavloAdapter::colourable(int record_index) const
{
    // A negative index throws `std::out_of_range`. A missing view, or an index at or past the
    // record count, gives false, which the setters treat as a silent no-op. Example: record 10 of
    // 5 returns false.
    if (record_index < 0)
        throw std::out_of_range("List index out of bounds (" + std::to_string(record_index) + ")");
    return m_view && record_index < m_view->data().record_count();
}

void TTavloAdapter::refresh()
{
    // Invalidating makes the grid repaint, so a changed colour shows. Without a grid this does
    // nothing.
    if (m_grid)
        m_grid->invalidate();
}

void TTavloAdapter::set_record_color(int record_index, ui::Colour color)
{
    if (!colourable(record_index))
        return;
    m_record_styles.set_color(record_index, m_view->column_count(), color);
    refresh();
}

void TTavloAdapter::set_record_text_color(int record_index, ui::Colour color)
{
    if (!colourable(record_index))
        return;
    m_record_styles.set_text_color(record_index, m_view->column_count(), color);
    refresh();
}

void TTavloAdapter::set_record_default_color(int record_index)
{
    if (!colourable(record_index))
        return;
    // Shows at the next repaint, which the caller brings about.
    m_record_styles.reset_color(record_index, m_view->column_count());
}

void TTavloAdapter::set_cell_text_color(int record_index, int item_index, ui::Colour color)
{
    if (!colourable(record_index))
        return;
    m_record_styles.set_cell_text_color(record_index, m_view->column_count(), item_index, color);
    refresh();
}

void TTavloAdapter::set_cell_text_color_default(int record_index, int item_index)
{
    if (!colourable(record_index))
        return;
    m_record_styles.reset_cell_text_color(record_index, m_view->column_count(), item_index);
    refresh();
}

void TTavloAdapter::content_style(int record_index, int item_index, grid::PaintStyle& style) const
{
    // The grid's style stays untouched unless the record or cell has a stored colour. Example: a
    // stored text colour of red alone keeps the background from the layers below and paints red
    // text.
    if (!m_view || !m_grid || record_index < 0 || item_index < 0)
        return;
    const CellColours colours = m_record_styles.cell(record_index, item_index);
    if (!colours.any())
        return;
    // The record's own style replaces whatever the grid chose, the selection
    // included: what it leaves unset is the plain content look.
    grid::PaintStyle own = m_grid->painter().default_style(grid::PaintPart::Content);
    own.font = style.font;
    own.text_color = m_grid->font().color();
    if (const grid::Style* sheet = m_view->styles().style(grid::StyleKind::Content))
        grid::apply_style(*sheet, own);
    if (item_index < m_view->column_count())
        if (const grid::Style* column = m_view->column(item_index).content_style())
            grid::apply_style(*column, own);
    // Set again because the sheets applied above may change the font, and only colours should
    // differ from the grid's choice.
    own.font = style.font;
    if (colours.has_color)
        own.color = colours.color;
    if (colours.has_text_color)
        own.text_color = colours.text_color;
    style = own;
}

bool TTavloAdapter::select_highlight() const
{
    // Reports false without a view.
    return m_view && !m_view->selection_options().hide_selection;
}

void TTavloAdapter::set_select_highlight(bool on)
{
    if (!m_view)
        return;
    // The options are copied, one field is changed, and the copy is written back, so the other
    // selection options are kept.
    grid::ViewSelectionOptions options = m_view->selection_options();
    options.hide_selection = !on;
    m_view->set_selection_options(options);
}

bool TTavloAdapter::invert_select() const
{
    // Unlike `select_highlight`, this reports true when there is no view.
    return !m_view || m_view->selection_options().invert_select;
}

void TTavloAdapter::set_invert_select(bool on)
{
    if (!m_view)
        return;
    grid::ViewSelectionOptions options = m_view->selection_options();
    options.invert_select = on;
    m_view->set_selection_options(options);
}

} // namespace tavlo::gerlo
