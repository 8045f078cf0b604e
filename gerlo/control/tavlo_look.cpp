// The look of the view: styles, fonts, heights, grid lines, the detail frame
// and the indicator column.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/adapter/shared_look.h"
#include "gerlo/control/tavlo_members.h"
#include "platform/com/api.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"

namespace tavlo::gerlo {

using namespace members;

namespace {

// The member reads or changes the view's display options; without a view
// it reads the neutral value and changes nothing.
template <class Read> HRESULT get_display(grid::BandedTableView* view, LONG* result, Read read)
{
    // require_result checks the result pointer before the view is tested, so a missing pointer
    // fails the call even when there is no view. The read lambda picks one field from the options,
    // which is then narrowed to LONG.
    return guard([&] {
        require_result(result);
        *result = view ? static_cast<LONG>(read(view->display_options())) : 0;
    });
}

// The setter silently does nothing without a view, so a value set before the view exists is not
// kept anywhere and is lost.
template <class Change> HRESULT put_display(grid::BandedTableView* view, Change change)
{
    return guard([&] {
        if (!view)
            return;
        // The options are copied, edited by the lambda and handed back in one set_display_options
        // call, so fields the lambda does not touch keep their current values. A change made only
        // to the copy would never reach the view.
        grid::ViewDisplayOptions options = view->display_options();
        change(options);
        view->set_display_options(options);
    });
}

} // namespace

HRESULT TavloImpl::SetStyleProperty(LONG style, LONG property, VARIANT value)
{
    return guard([&] { m_adapter->set_style_property(style, property, com::Variant(value)); });
}

HRESULT TavloImpl::GetStyleProperty(LONG style, LONG property, VARIANT* result)
{
    // VariantInit runs before guard, so the caller gets VT_EMPTY instead of stale contents when
    // the lookup throws.
    if (result)
        VariantInit(result);
    return guard([&] {
        require_result(result);
        *result = m_adapter->style_property(style, property).detach();
    });
}

HRESULT TavloImpl::SetColumStyleProperty(LONG item_index, LONG style, LONG property, VARIANT value)
{
    return guard(
        [&] { m_adapter->set_column_style_property(item_index, style, property, com::Variant(value)); });
}

HRESULT TavloImpl::GetColumStyleProperty(LONG item_index, LONG style, LONG property, VARIANT* result)
{
    if (result)
        VariantInit(result);
    return guard([&] {
        require_result(result);
        *result = m_adapter->column_style_property(item_index, style, property).detach();
    });
}

// clang-format off
HRESULT TavloImpl::get_GridLineColor(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.grid_line_color; }); }
// The LONG is cast to ui::Colour without any range check.
HRESULT TavloImpl::put_GridLineColor(LONG value) { return put_display(view(), [&](auto& o) { o.grid_line_color = static_cast<ui::Colour>(value); }); }
// Unlike the other grid-line members, this one takes text and hands it to the adapter, so it works
// without a view.
HRESULT TavloImpl::put_GridLine_set(BSTR value) { return guard([&] { m_adapter->set_grid_lines(text_of(value)); }); }
HRESULT TavloImpl::get_CellHeight(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.data_row_height; }); }
HRESULT TavloImpl::put_CellHeight(LONG value) { return put_display(view(), [&](auto& o) { o.data_row_height = value; }); }
HRESULT TavloImpl::get_HeaderHeight(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.header_height; }); }
HRESULT TavloImpl::put_HeaderHeight(LONG value) { return put_display(view(), [&](auto& o) { o.header_height = value; }); }
HRESULT TavloImpl::get_BandHeaderHeight(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.band_header_height; }); }
HRESULT TavloImpl::put_BandHeaderHeight(LONG value) { return put_display(view(), [&](auto& o) { o.band_header_height = value; }); }
HRESULT TavloImpl::get_BandHeaderLineCount(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.band_header_line_count; }); }
HRESULT TavloImpl::put_BandHeaderLineCount(LONG value) { return put_display(view(), [&](auto& o) { o.band_header_line_count = value; }); }
// The && stops before view() is used when there is no view, so the member then reads false.
HRESULT TavloImpl::get_Indicator(VARIANT_BOOL* result) { return get_bool(view() && view()->display_options().indicator, result); }
HRESULT TavloImpl::put_Indicator(VARIANT_BOOL value) { return put_display(view(), [&](auto& o) { o.indicator = value != 0; }); }
HRESULT TavloImpl::get_IndicatorWidth(LONG* result) { return get_display(view(), result, [](const auto& o) { return o.indicator_width; }); }
HRESULT TavloImpl::put_IndicatorWidth(LONG value) { return put_display(view(), [&](auto& o) { o.indicator_width = value; }); }
// The colour goes to the adapter, not the view options, so it is accepted even when there is no
// view.
HRESULT TavloImpl::put_IndicatorSelectColor(LONG value) { return guard([&] { m_adapter->set_indicator_select_color(static_cast<ui::Colour>(value)); }); }
// The colour comes from the shared look, the same store the footer members change, and not from
// this control's view.
HRESULT TavloImpl::get_HeaderBorderColor(LONG* result) { return get_long(static_cast<std::int32_t>(shared_look().header_border_color), result); }
// clang-format on

HRESULT TavloImpl::put_HeaderBorderColor(LONG value)
{
    // Unlike the footer setters, a failure here is reported to the host.
    return guard([&] {
        change_shared_look([&](SharedLook& look) {
            look.header_border_color = static_cast<ui::Colour>(value);
            // The footer line colour follows the header border colour. For example,
            // put_HeaderBorderColor(255) followed by get_FooterLineColor reads 255, until
            // put_FooterLineColor sets it apart.
            look.footer_line_color = static_cast<ui::Colour>(value);
        });
    });
}

HRESULT TavloImpl::get_DetailFrameColor(LONG* result)
{
    // Only the root level's options are read, and the member reads 0 when there is no grid.
    return get_long(
        m_grid ? static_cast<std::int32_t>(m_grid->root_level_options().detail_frame_color) : 0, result);
}

HRESULT TavloImpl::put_DetailFrameColor(LONG value)
{
    return guard([&] {
        if (!m_grid)
            return;
        // The same copy, edit and write-back as put_display, on the root level options. Without
        // set_root_level_options the change would stay in the copy.
        grid::GridLevelOptions options = m_grid->root_level_options();
        options.detail_frame_color = static_cast<ui::Colour>(value);
        m_grid->set_root_level_options(options);
    });
}

HRESULT TavloImpl::get_DetailFrameWidth(LONG* result)
{
    return get_long(m_grid ? m_grid->root_level_options().detail_frame_width : 0, result);
}

HRESULT TavloImpl::put_DetailFrameWidth(LONG value)
{
    return guard([&] {
        if (!m_grid)
            return;
        grid::GridLevelOptions options = m_grid->root_level_options();
        options.detail_frame_width = value;
        m_grid->set_root_level_options(options);
    });
}

// The grid component's own font.
HRESULT TavloImpl::get_GridFontName(BSTR* result)
{
    // Without a grid the name reads as an empty text rather than failing.
    return get_text(m_grid ? m_grid->font().name() : std::string(), result);
}

HRESULT TavloImpl::put_GridFontName(BSTR value)
{
    return guard([&] {
        // Font changes go straight to the grid's font object, and setting one with no grid does
        // nothing.
        if (m_grid)
            m_grid->font().set_name(text_of(value));
    });
}

HRESULT TavloImpl::get_GridFontSize(LONG* result)
{
    return get_long(m_grid ? m_grid->font().size() : 0, result);
}

HRESULT TavloImpl::put_GridFontSize(LONG value)
{
    return guard([&] {
        if (m_grid)
            m_grid->font().set_size(value);
    });
}

HRESULT TavloImpl::get_GridFontColor(LONG* result)
{
    return get_long(m_grid ? static_cast<std::int32_t>(m_grid->font().color()) : 0, result);
}

HRESULT TavloImpl::put_GridFontColor(LONG value)
{
    return guard([&] {
        if (m_grid)
            m_grid->font().set_color(static_cast<ui::Colour>(value));
    });
}

HRESULT TavloImpl::get_GridFontStyle(LONG* result)
{
    return get_long(m_grid ? static_cast<std::int32_t>(m_grid->font().style()) : 0, result);
}

HRESULT TavloImpl::put_GridFontStyle(LONG value)
{
    return guard([&] {
        // Only the low four bits are kept. For example, 19 (0x13) is stored as 3, so reading the
        // style back returns 3.
        if (m_grid)
            m_grid->font().set_style(static_cast<unsigned>(value) & 0xFu);
    });
}

HRESULT TavloImpl::get_IndicatorShowSeq(VARIANT_BOOL* value)
{
    // This flag and DefaultSeq only live in the adapter's settings; nothing here applies them to
    // the view.
    return get_bool(m_adapter->settings().indicator_shows_sequence, value);
}

HRESULT TavloImpl::put_IndicatorShowSeq(VARIANT_BOOL value)
{
    return put_bool(m_adapter->settings().indicator_shows_sequence, value);
}

HRESULT TavloImpl::get_DefaultSeq(LONG* value)
{
    return get_long(m_adapter->settings().first_sequence_number, value);
}

HRESULT TavloImpl::put_DefaultSeq(LONG value)
{
    return put_long(m_adapter->settings().first_sequence_number, value);
}

} // namespace tavlo::gerlo
