// Styles of the view and its columns, grid lines, and the indicator cells
// with sequence numbers.

#include <string>

#include "gerlo/adapter/style_property.h"
#include "gerlo/adapter/tavlo_adapter.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/cell_borders.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_painter.h"
#include "platform/grid/row_view_info.h"
#include "platform/grid/style_kind.h"

namespace tavlo::gerlo {

using grid::StyleKind;

namespace {

// Valid kinds run from 0 to style_kind_count - 1. Every caller checks this before casting the int
// to StyleKind.
bool is_style_kind(int style)
{
    return style >= 0 && style < grid::style_kind_count;
}

// A column's own style of a kind; null for kinds a column has none of. Made
// on first use.
grid::Style* column_style(grid::BandedColumn& column, int style)
{
    // The kind is not range-checked here. Any value other than Content, Footer or Header reaches
    // default and gives nullptr, so the caller does nothing.
    switch (static_cast<StyleKind>(style)) {
    case StyleKind::Content:
        return &column.ensure_content_style();
    case StyleKind::Footer:
        return &column.ensure_footer_style();
    case StyleKind::Header:
        return &column.ensure_header_style();
    default:
        return nullptr;
    }
}

} // namespace

// The view-wide style of the kind is created if it is missing, and then the property is written. A
// missing view, a bad kind or a bad property is ignored.
void TTavloAdapter::set_style_property(int style, int property, const com::Variant& value)
{
    if (!m_view || !is_style_kind(style) || !is_style_property(property))
        return;
    gerlo::set_style_property(m_view->styles().ensure(static_cast<StyleKind>(style)), property, value);
}

// Reading also creates the view-wide style when it is missing. An empty Variant answers a missing
// view, a bad kind or a bad property.
com::Variant TTavloAdapter::style_property(int style, int property)
{
    if (!m_view || !is_style_kind(style) || !is_style_property(property))
        return {};
    return gerlo::style_property(m_view->styles().ensure(static_cast<StyleKind>(style)), property);
}

// item_index must name an existing column. Only the kind is filtered, through column_style, so
// kinds a column has no style for change nothing.
void TTavloAdapter::set_column_style_property(
    int item_index, int style, int property, const com::Variant& value)
{
    if (!m_view || !is_style_property(property))
        return;
    if (grid::Style* target = column_style(m_view->column(item_index), style))
        gerlo::set_style_property(*target, property, value);
}

// As with the setter, an unusable kind gives an empty Variant. A usable kind creates the column's
// own style on its first read.
com::Variant TTavloAdapter::column_style_property(int item_index, int style, int property)
{
    if (!m_view || !is_style_property(property))
        return {};
    const grid::Style* target = column_style(m_view->column(item_index), style);
    return target ? gerlo::style_property(*target, property) : com::Variant();
}

// Only the exact letters B, N, V and H are accepted, matched case-sensitively; any other text
// leaves the lines unchanged. The display options are copied, changed and set back as a whole.
void TTavloAdapter::set_grid_lines(std::string_view letter)
{
    if (!m_view)
        return;
    grid::GridLines lines;
    if (letter == "B")
        lines = grid::GridLines::Both;
    else if (letter == "N")
        lines = grid::GridLines::None;
    else if (letter == "V")
        lines = grid::GridLines::Vertical;
    else if (letter == "H")
        lines = grid::GridLines::Horizontal;
    else
        return;
    grid::ViewDisplayOptions display = m_view->display_options();
    display.grid_lines = lines;
    m_view->set_display_options(display);
}

// Marking the colour as set makes draw_indicator_cell use it for the text of selected rows.
// refresh repaints so the change shows.
void TTavloAdapter::set_indicator_select_color(ui::Colour color)
{
    m_settings.indicator_select_color = color;
    m_settings.indicator_select_color_set = true;
    refresh();
}

// Returns true when it painted the cell itself. Returns false to leave the cell to default
// painting: with no view, with sequence numbers off, on a group footer row, or on the footer row
// when there is no footer style.
bool TTavloAdapter::draw_indicator_cell(ui::Canvas& canvas, grid::GridPainter& painter,
    const grid::RowViewInfo* row, const ui::Rect& bounds, grid::PaintStyle& style)
{
    if (!m_view || !m_settings.indicator_shows_sequence)
        return false;
    grid::HeaderPaintContent content;
    content.style = style;
    // A null row means the footer's indicator cell. It is painted with no text, in the footer
    // style's colour.
    if (!row) {
        const grid::Style* footer = m_view->styles().style(StyleKind::Footer);
        if (!footer)
            return false;
        content.style.color = footer->color();
        painter.draw_header_cell(canvas, bounds, bounds, grid::bdAll, content);
        return true;
    }
    // A group footer closes the row before it and has no number of its own.
    if (row->kind == grid::RowViewKind::GroupFooter)
        return false;
    // A row counts as selected when its record is selected. In single-select mode, the focused
    // record's data row also counts.
    const bool selected = row->record >= 0
        && (m_view->is_record_selected(row->record)
            || (!m_view->selection_options().multi_select && row->record == m_view->focused_record_index()
                && row->kind == grid::RowViewKind::Data));
    if (selected) {
        content.style.font.set_style(content.style.font.style() | ui::fsBold);
        if (m_settings.indicator_select_color_set)
            content.style.text_color = m_settings.indicator_select_color;
    }
    // The number shown is the row position plus first_sequence_number, so with 1 as the first
    // number, row 0 shows "1". Widening to long long keeps the sum from overflowing int.
    content.text = std::to_string(static_cast<long long>(row->row) + m_settings.first_sequence_number);
    content.align_horz = grid::AlignHorz::Center;
    content.align_vert = grid::AlignVert::Center;
    // The text area is inset 2 pixels left and right and 1 pixel top and bottom from the cell.
    const ui::Rect text { bounds.left + 2, bounds.top + 1, bounds.right - 2, bounds.bottom - 1 };
    painter.draw_header_cell(canvas, bounds, text, grid::bdAll, content);
    return true;
}

} // namespace tavlo::gerlo
