/*
 * Answers the painter's questions for one paint of a banded table view: looks, texts, check
 * states, summaries, focus marks and custom drawing. The view, painter, control state and hooks
 * are all borrowed for the paint. view_style() builds each part's base look from the painter
 * default and the style sheet. The per-part methods then layer the band's or column's own style,
 * selection (decided by row_selected()) and finally the owner's hooks. Footer and group footer
 * cells find their summary by matching the column's item id.
 */
#include "platform/grid/banded_view_paint_source.h"

#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/grid_painter.h"

namespace tavlo::grid {

BandedViewPaintSource::BandedViewPaintSource(
    const BandedTableView& view, const GridPainter& painter, const State& state, const Hooks& hooks)
    : m_view(view)
    , m_painter(painter)
    , m_state(state)
    , m_hooks(hooks)
{ }

void BandedViewPaintSource::apply_sheet(StyleKind kind, PaintStyle& style) const
{
    // A kind the sheet does not define leaves the style unchanged.
    if (const Style* s = m_view.styles().style(kind))
        apply_style(*s, style);
}

PaintStyle BandedViewPaintSource::view_style(PaintPart part) const
{
    // The painter's default look, but always in the control's base font.
    PaintStyle style = m_painter.default_style(part);
    style.font = m_state.base_font;
    // Texts take the grid's font colour, except where the look has its own.
    if (part != PaintPart::Selection && part != PaintPart::InactiveSelection && part != PaintPart::Group)
        style.text_color = m_state.base_font.color();
    switch (part) {
    case PaintPart::Background:
        apply_sheet(StyleKind::Background, style);
        break;
    case PaintPart::Content:
        apply_sheet(StyleKind::Content, style);
        break;
    // Content is applied first and the even or odd style on top of it.
    case PaintPart::ContentEven:
        apply_sheet(StyleKind::Content, style);
        apply_sheet(StyleKind::ContentEven, style);
        break;
    case PaintPart::ContentOdd:
        apply_sheet(StyleKind::Content, style);
        apply_sheet(StyleKind::ContentOdd, style);
        break;
    case PaintPart::Selection:
        apply_sheet(StyleKind::Selection, style);
        break;
    case PaintPart::InactiveSelection:
        // The unfocused selection uses the sheet's Inactive style.
        apply_sheet(StyleKind::Inactive, style);
        break;
    case PaintPart::Header:
        apply_sheet(StyleKind::Header, style);
        break;
    case PaintPart::BandHeader:
        apply_sheet(StyleKind::BandHeader, style);
        break;
    case PaintPart::Indicator:
        apply_sheet(StyleKind::Indicator, style);
        break;
    case PaintPart::Group:
        apply_sheet(StyleKind::Group, style);
        break;
    // Grid footers and group footers share the Footer style.
    case PaintPart::Footer:
    case PaintPart::GroupFooter:
        apply_sheet(StyleKind::Footer, style);
        break;
    }
    return style;
}

PaintStyle BandedViewPaintSource::selection_style() const
{
    // The active look only while the control has keyboard focus.
    return view_style(m_state.focused ? PaintPart::Selection : PaintPart::InactiveSelection);
}

bool BandedViewPaintSource::row_selected(const RowViewInfo& row) const
{
    // Group footers never show as selected.
    if (row.kind == RowViewKind::GroupFooter)
        return false;
    const bool focused_row = row.row == m_state.focused_row;
    // A group row shows selected only when it is the focused row, whatever the record selection
    // holds.
    if (row.kind == RowViewKind::Group)
        return focused_row;
    // Without multi_select the focused row shows selected even if its record is not in the
    // selection; with multi_select only the record selection counts.
    if (!m_view.selection_options().multi_select && focused_row)
        return true;
    return m_view.is_record_selected(row.record);
}

GridPaintSettings BandedViewPaintSource::paint_settings() const
{
    GridPaintSettings settings;
    settings.grid_lines = m_view.display_options().grid_lines;
    settings.grid_line_color = m_view.display_options().grid_line_color;
    settings.focused = m_state.focused;
    settings.hot_part = m_state.hot_part;
    settings.hot_vertical = m_state.hot_vertical;
    settings.pressed_part = m_state.pressed_part;
    settings.pressed_vertical = m_state.pressed_vertical;
    return settings;
}

void BandedViewPaintSource::background(PaintStyle& style)
{
    style = view_style(PaintPart::Background);
}

void BandedViewPaintSource::band_header(int band_index, HeaderPaintContent& content)
{
    const Band& band = m_view.band(band_index);
    content.style = view_style(PaintPart::BandHeader);
    // The band's own style goes over the sheet's band header style.
    if (const Style* own = band.header_style())
        apply_style(*own, content.style);
    content.text = band.caption();
    content.align_horz = band.header_align_horz();
    content.align_vert = band.header_align_vert();
}

void BandedViewPaintSource::column_header(int item_index, HeaderPaintContent& content)
{
    const BandedColumn& column = m_view.column(item_index);
    content.style = view_style(PaintPart::Header);
    if (const Style* own = column.header_style())
        apply_style(*own, content.style);
    // The hook runs last, so it can override every earlier style.
    if (m_hooks.header_style)
        m_hooks.header_style(item_index, content.style);
    content.text = column.caption();
    content.align_horz = column.header_align_horz();
    content.align_vert = column.header_align_vert();
    if (!column.header_glyph().empty())
        content.glyph = &column.header_glyph();
    content.sort = column.sort_order();
    content.pressed = m_state.pressed_column == item_index;
}

void BandedViewPaintSource::data_cell(
    const RowViewInfo& row, const ColumnViewInfo& info, CellPaintContent& content)
{
    const BandedColumn& column = m_view.column(info.column);
    const ViewSelectionOptions& selection = m_view.selection_options();
    // Stripes follow row indexes, not records: rows 0 and 2 take ContentEven, row 1 takes
    // ContentOdd, and their records change with sorting.
    PaintStyle style = view_style(row.row % 2 == 0 ? PaintPart::ContentEven : PaintPart::ContentOdd);
    if (const Style* own = column.content_style())
        apply_style(*own, style);

    const bool focused_row = row.row == m_state.focused_row;
    const bool focused_cell = focused_row && m_view.focused_item_index() == info.column;
    // When the control lacks keyboard focus, selection is hidden only if hide_selection is set.
    const bool show_selection = m_state.focused || !selection.hide_selection;
    // The focused cell keeps its own look unless the whole row is inverted.
    const bool plain_focused_cell = focused_cell && selection.cell_select && !selection.invert_select;
    // Example: with cell_select on and invert_select off, the focused cell of a selected row keeps
    // its content look while the rest of the row turns to the selection look.
    if (show_selection && row_selected(row) && !plain_focused_cell)
        style = selection_style();
    // The hook runs after selection, so it sees and can change the selected look.
    if (m_hooks.content_style)
        m_hooks.content_style(row.record, info.column, style);
    content.style = style;

    const EditProperties* props = column.properties();
    // Alignment comes only from the editor properties; a column without them keeps the content's
    // defaults.
    if (props) {
        content.align_horz = props->alignment_horz();
        content.align_vert = props->alignment_vert();
    }
    if (props && props->kind() == EditorKind::CheckBox) {
        const auto& check = static_cast<const CheckBoxProperties&>(*props);
        content.check_box = true;
        // The check state comes from the stored value for this record and item, as the check box
        // properties interpret it.
        switch (check.state_of(m_view.data().value(row.record, info.column))) {
        case CheckBoxProperties::State::Unchecked:
            content.check = CheckState::Unchecked;
            break;
        case CheckBoxProperties::State::Checked:
            content.check = CheckState::Checked;
            break;
        case CheckBoxProperties::State::Grayed:
            content.check = CheckState::Grayed;
            break;
        }
        // The glyph stays owned by the properties; glyph fields are set only when they have one.
        if (check.has_glyph()) {
            content.check_glyphs = &check.glyph();
            content.check_glyph_count = check.glyph_count();
        }
    } else {
        // Any other editor shows the same text as display_text on the view.
        content.text = column.display_text(row.record);
    }
    // No focus rectangle while the cell is being edited or when hide_focus_rect is set.
    content.focused = focused_cell && !selection.hide_focus_rect && !m_state.editing;
}

void BandedViewPaintSource::group_row(const RowViewInfo& row, CellPaintContent& content)
{
    const DataView& data = m_view.data_view();
    // Group rows follow the same show-selection rule but take no column style and no hook.
    content.style = row_selected(row) && (m_state.focused || !m_view.selection_options().hide_selection)
        ? selection_style()
        : view_style(PaintPart::Group);
    // A level beyond the grouping levels leaves the text empty.
    if (row.level < data.grouping_level_count()) {
        const BandedColumn& column = m_view.column(data.grouped_item(row.level));
        // For example "City : Paris": the grouped column's caption and its display text for the
        // row's record.
        content.text = column.caption() + " : " + column.display_text(row.record);
    }
    content.focused = row.row == m_state.focused_row && !m_view.selection_options().hide_focus_rect;
}

bool BandedViewPaintSource::footer_cell(const ColumnViewInfo& info, CellPaintContent& content)
{
    const BandedColumn& column = m_view.column(info.column);
    const DataView& data = m_view.data_view();
    for (int i = 0; i < data.footer_summary_count(); ++i) {
        // The first footer summary bound to this column's item wins; any later one for the same
        // column is not shown. False means no summary, with content untouched.
        if (data.footer_summary(i).item != column.item_id())
            continue;
        content.style = view_style(PaintPart::Footer);
        if (const Style* own = column.footer_style())
            apply_style(*own, content.style);
        content.text = m_view.footer_summary_text(i);
        content.align_horz = column.footer_align_horz();
        content.align_vert = column.footer_align_vert();
        return true;
    }
    return false;
}

bool BandedViewPaintSource::group_footer_cell(
    const RowViewInfo& row, const ColumnViewInfo& info, CellPaintContent& content)
{
    const BandedColumn& column = m_view.column(info.column);
    const DataView& data = m_view.data_view();
    for (int i = 0; i < data.group_summary_count(); ++i) {
        if (data.group_summary(i).item != column.item_id())
            continue;
        // The group holding this row at the row's level; a negative result ends the search with no
        // cell.
        const int group = data.group_of_row(row.row, row.level);
        if (group < 0)
            return false;
        content.style = view_style(PaintPart::Footer);
        if (const Style* own = column.footer_style())
            apply_style(*own, content.style);
        content.text = m_view.group_summary_text(group, i);
        content.align_horz = column.footer_align_horz();
        content.align_vert = column.footer_align_vert();
        return true;
    }
    return false;
}

void BandedViewPaintSource::footer_panel(PaintStyle& style)
{
    // The footer's sheet look, but the background colour is reset to the painter's group-footer
    // default.
    style = view_style(PaintPart::GroupFooter);
    style.color = m_painter.default_style(PaintPart::GroupFooter).color;
}

IndicatorKind BandedViewPaintSource::indicator_cell(const RowViewInfo& row, PaintStyle& style)
{
    style = view_style(PaintPart::Indicator);
    // Only the focused row gets a mark, and it shows editing while a cell is edited.
    if (row.row != m_state.focused_row)
        return IndicatorKind::None;
    return m_state.editing ? IndicatorKind::Editing : IndicatorKind::Focused;
}

bool BandedViewPaintSource::custom_draw_indicator_cell(ui::Canvas& canvas, GridPainter& painter,
    const RowViewInfo* row, const ui::Rect& bounds, PaintStyle& style)
{
    // An empty hook counts as not drawn; true means the hook drew the cell itself.
    return m_hooks.indicator_cell && m_hooks.indicator_cell(canvas, painter, row, bounds, style);
}

bool BandedViewPaintSource::custom_draw_footer_cell(ui::Canvas& canvas, GridPainter& painter,
    const ColumnViewInfo& column, const ui::Rect& bounds, CellPaintContent& content)
{
    // Same as the indicator: an empty hook returns false.
    return m_hooks.footer_cell && m_hooks.footer_cell(canvas, painter, column, bounds, content);
}

} // namespace tavlo::grid
