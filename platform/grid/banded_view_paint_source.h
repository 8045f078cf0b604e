#pragma once

#include <functional>

#include "platform/grid/grid_paint_source.h"
#include "platform/grid/paint_part.h"
#include "platform/grid/style_kind.h"

namespace tavlo::grid {

class BandedTableView;

// What a banded table view shows, for the painter: captions, display texts,
// check states, summaries, focus and selection, and each part's look
// resolved in this order: the painter's default (in the base font), the
// view's style sheet, the band's or column's own style, selection, then the
// owner's style request.
class BandedViewPaintSource final : public GridPaintSource {
public:
    // The owner's style requests and custom drawing; any may be empty.
    struct Hooks {
        std::function<void(int record_index, int item_index, PaintStyle& style)> content_style;
        std::function<void(int item_index, PaintStyle& style)> header_style;
        std::function<bool(
            ui::Canvas&, GridPainter&, const RowViewInfo* row, const ui::Rect& bounds, PaintStyle&)>
            indicator_cell;
        std::function<bool(ui::Canvas&, GridPainter&, const ColumnViewInfo& column, const ui::Rect& bounds,
            CellPaintContent&)>
            footer_cell;
    };
    // The control's state for this paint.
    struct State {
        ui::Font base_font;
        // The control has the keyboard focus.
        bool focused = false;
        // The focused row (-1: none) and whether its cell is being edited.
        int focused_row = -1;
        bool editing = false;
        // The column whose header is held down, -1 for none.
        int pressed_column = -1;
        ScrollBarPart hot_part = ScrollBarPart::None;
        bool hot_vertical = true;
        ScrollBarPart pressed_part = ScrollBarPart::None;
        bool pressed_vertical = true;
    };

    // Everything is borrowed for the paint.
    BandedViewPaintSource(
        const BandedTableView& view, const GridPainter& painter, const State& state, const Hooks& hooks);

    GridPaintSettings paint_settings() const override;
    void background(PaintStyle& style) override;
    void band_header(int band, HeaderPaintContent& content) override;
    void column_header(int column, HeaderPaintContent& content) override;
    void data_cell(const RowViewInfo& row, const ColumnViewInfo& column, CellPaintContent& content) override;
    void group_row(const RowViewInfo& row, CellPaintContent& content) override;
    bool footer_cell(const ColumnViewInfo& column, CellPaintContent& content) override;
    bool group_footer_cell(
        const RowViewInfo& row, const ColumnViewInfo& column, CellPaintContent& content) override;
    void footer_panel(PaintStyle& style) override;
    IndicatorKind indicator_cell(const RowViewInfo& row, PaintStyle& style) override;
    bool custom_draw_indicator_cell(ui::Canvas& canvas, GridPainter& painter, const RowViewInfo* row,
        const ui::Rect& bounds, PaintStyle& style) override;
    bool custom_draw_footer_cell(ui::Canvas& canvas, GridPainter& painter, const ColumnViewInfo& column,
        const ui::Rect& bounds, CellPaintContent& content) override;

    // The look of a part before band, column and selection styles: the
    // painter's default in the base font, then the view's style of that kind.
    PaintStyle view_style(PaintPart part) const;
    // The selection's look (active or inactive as the control's focus says).
    PaintStyle selection_style() const;
    // Whether a row shows selected: a selected record, or the focused row
    // while only one record can be selected.
    bool row_selected(const RowViewInfo& row) const;

private:
    void apply_sheet(StyleKind kind, PaintStyle& style) const;

    const BandedTableView& m_view;
    const GridPainter& m_painter;
    const State& m_state;
    const Hooks& m_hooks;
};

} // namespace tavlo::grid
