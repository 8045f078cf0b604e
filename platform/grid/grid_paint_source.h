#pragma once

#include "platform/grid/cell_paint_content.h"
#include "platform/grid/column_view_info.h"
#include "platform/grid/grid_paint_settings.h"
#include "platform/grid/header_paint_content.h"
#include "platform/grid/indicator_kind.h"
#include "platform/grid/row_view_info.h"
#include "platform/ui/canvas.h"

namespace tavlo::grid {

class GridPainter;

// What the painter paints: the grid control (or a test) answers for texts,
// values, states and styles. Every content arrives filled with the
// painter's defaults for its part; a source fills in the text and overrides
// what its styles and its owner's style requests set. Calls come only for
// the cells in view.
class GridPaintSource {
public:
    virtual ~GridPaintSource() = default;

    virtual GridPaintSettings paint_settings() const = 0;
    // Background of the empty areas.
    virtual void background(PaintStyle& style) = 0;
    virtual void band_header(int band, HeaderPaintContent& content) = 0;
    virtual void column_header(int column, HeaderPaintContent& content) = 0;
    virtual void data_cell(const RowViewInfo& row, const ColumnViewInfo& column, CellPaintContent& content)
        = 0;
    // The caption of a group row (its value and summaries).
    virtual void group_row(const RowViewInfo& row, CellPaintContent& content) = 0;
    // False when the column has no footer (group footer) cell.
    virtual bool footer_cell(const ColumnViewInfo& column, CellPaintContent& content) = 0;
    virtual bool group_footer_cell(
        const RowViewInfo& row, const ColumnViewInfo& column, CellPaintContent& content)
        = 0;
    // The footer's panel around its cells.
    virtual void footer_panel(PaintStyle& style) { (void)style; }
    // A row's indicator cell; the mark it shows.
    virtual IndicatorKind indicator_cell(const RowViewInfo& row, PaintStyle& style) = 0;

    // Custom drawing: return true when the cell is drawn (the painter then
    // draws nothing of it). `row` is null for the footer's indicator cell.
    virtual bool custom_draw_indicator_cell(ui::Canvas& canvas, GridPainter& painter, const RowViewInfo* row,
        const ui::Rect& bounds, PaintStyle& style)
    {
        (void)canvas, (void)painter, (void)row, (void)bounds, (void)style;
        return false;
    }
    virtual bool custom_draw_footer_cell(ui::Canvas& canvas, GridPainter& painter,
        const ColumnViewInfo& column, const ui::Rect& bounds, CellPaintContent& content)
    {
        (void)canvas, (void)painter, (void)column, (void)bounds, (void)content;
        return false;
    }
};

} // namespace tavlo::grid
