// The look of the view: styles, fonts, heights, grid lines, the detail frame
// and the indicator column.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/tavlo_members.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::SetStyleProperty(LONG, LONG, VARIANT) { return pending("SetStyleProperty"); }
HRESULT TavloImpl::GetStyleProperty(LONG, LONG, VARIANT* result) { return pending("GetStyleProperty", result); }
HRESULT TavloImpl::SetColumStyleProperty(LONG, LONG, LONG, VARIANT) { return pending("SetColumStyleProperty"); }
HRESULT TavloImpl::get_GridLineColor(LONG* result) { return pending("GridLineColor", result); }
HRESULT TavloImpl::put_GridLineColor(LONG) { return pending("GridLineColor"); }
HRESULT TavloImpl::put_GridLine_set(BSTR) { return pending("GridLine_set"); }
HRESULT TavloImpl::get_DetailFrameColor(LONG* result) { return pending("DetailFrameColor", result); }
HRESULT TavloImpl::put_DetailFrameColor(LONG) { return pending("DetailFrameColor"); }
HRESULT TavloImpl::get_DetailFrameWidth(LONG* result) { return pending("DetailFrameWidth", result); }
HRESULT TavloImpl::put_DetailFrameWidth(LONG) { return pending("DetailFrameWidth"); }
HRESULT TavloImpl::get_HeaderBorderColor(LONG* result) { return pending("HeaderBorderColor", result); }
HRESULT TavloImpl::put_HeaderBorderColor(LONG) { return pending("HeaderBorderColor"); }
HRESULT TavloImpl::get_GridFontSize(LONG* result) { return pending("GridFontSize", result); }
HRESULT TavloImpl::put_GridFontSize(LONG) { return pending("GridFontSize"); }
HRESULT TavloImpl::get_GridFontName(BSTR* result) { return pending("GridFontName", result); }
HRESULT TavloImpl::put_GridFontName(BSTR) { return pending("GridFontName"); }
HRESULT TavloImpl::get_GridFontColor(LONG* result) { return pending("GridFontColor", result); }
HRESULT TavloImpl::put_GridFontColor(LONG) { return pending("GridFontColor"); }
HRESULT TavloImpl::get_GridFontStyle(LONG* result) { return pending("GridFontStyle", result); }
HRESULT TavloImpl::put_GridFontStyle(LONG) { return pending("GridFontStyle"); }
HRESULT TavloImpl::get_CellHeight(LONG* result) { return pending("CellHeight", result); }
HRESULT TavloImpl::put_CellHeight(LONG) { return pending("CellHeight"); }
HRESULT TavloImpl::get_HeaderHeight(LONG* result) { return pending("HeaderHeight", result); }
HRESULT TavloImpl::put_HeaderHeight(LONG) { return pending("HeaderHeight"); }
HRESULT TavloImpl::get_BandHeaderHeight(LONG* result) { return pending("BandHeaderHeight", result); }
HRESULT TavloImpl::put_BandHeaderHeight(LONG) { return pending("BandHeaderHeight"); }
HRESULT TavloImpl::get_BandHeaderLineCount(LONG* result) { return pending("BandHeaderLineCount", result); }
HRESULT TavloImpl::put_BandHeaderLineCount(LONG) { return pending("BandHeaderLineCount"); }
HRESULT TavloImpl::get_Indicator(VARIANT_BOOL* result) { return pending("Indicator", result); }
HRESULT TavloImpl::put_Indicator(VARIANT_BOOL) { return pending("Indicator"); }
HRESULT TavloImpl::put_IndicatorSelectColor(LONG) { return pending("IndicatorSelectColor"); }
HRESULT TavloImpl::get_IndicatorWidth(LONG* result) { return pending("IndicatorWidth", result); }
HRESULT TavloImpl::put_IndicatorWidth(LONG) { return pending("IndicatorWidth"); }
// clang-format on

HRESULT TavloImpl::GetColumStyleProperty(LONG, LONG, LONG, VARIANT* result)
{
    return pending("GetColumStyleProperty", result);
}

HRESULT TavloImpl::get_IndicatorShowSeq(VARIANT_BOOL* value)
{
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
