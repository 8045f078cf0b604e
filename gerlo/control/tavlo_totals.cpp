// Totals: footer and group summaries, grouping, and the footer's look.

#include "gerlo/control/tavlo_impl.h"

#include <functional>

#include "gerlo/adapter/shared_look.h"
#include "gerlo/control/condition_text.h"
#include "gerlo/control/tavlo_members.h"

namespace tavlo::gerlo {

using namespace members;

namespace {

// The process-wide footer values never fail.
HRESULT change_look(const std::function<void(SharedLook&)>& change)
{
    // The guard result is discarded, so these setters return S_OK even when change_shared_look
    // throws. put_HeaderBorderColor, by contrast, reports such a failure.
    guard([&] { change_shared_look(change); });
    return S_OK;
}

} // namespace

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::SetSummary(LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible) { return guard([&] { m_adapter->set_summary(item_index, kind, text_of(format), footer_visible != 0); }); }
// Like SetSummary, any nonzero footer_visible counts as true, and the format text goes to the
// adapter as UTF-8.
HRESULT TavloImpl::SetSubSummary(LONG item_index, LONG kind, BSTR format, VARIANT_BOOL footer_visible) { return guard([&] { m_adapter->set_sub_summary(item_index, kind, text_of(format), footer_visible != 0); }); }
HRESULT TavloImpl::SubSummaryCancel() { return guard([&] { m_adapter->sub_summary_cancel(); }); }
HRESULT TavloImpl::AddGroupItem(LONG item_index) { return guard([&] { m_adapter->add_group_item(item_index); }); }
HRESULT TavloImpl::GroupExpand() { return guard([&] { m_adapter->group_expand(); }); }
HRESULT TavloImpl::get_Footer(VARIANT_BOOL* result) { return get_bool(m_adapter->footer(), result); }
// The footer switch is held by the adapter, and a failure there is reported.
HRESULT TavloImpl::put_Footer(VARIANT_BOOL value) { return guard([&] { m_adapter->set_footer(value != 0); }); }
HRESULT TavloImpl::get_FooterLineColor(LONG* result) { return get_long(static_cast<std::int32_t>(shared_look().footer_line_color), result); }
// put_HeaderBorderColor also writes this colour, so whichever member runs last decides it.
HRESULT TavloImpl::put_FooterLineColor(LONG value) { return change_look([&](SharedLook& l) { l.footer_line_color = static_cast<ui::Colour>(value); }); }
HRESULT TavloImpl::get_FooterFrameStyle(LONG* result) { return get_long(shared_look().footer_frame_style, result); }
HRESULT TavloImpl::put_FooterFrameStyle(LONG value) { return change_look([&](SharedLook& l) { l.footer_frame_style = value; }); }
HRESULT TavloImpl::get_FooterSeparatorColor(LONG* result) { return get_long(static_cast<std::int32_t>(shared_look().footer_separator_color), result); }
HRESULT TavloImpl::put_FooterSeparatorColor(LONG value) { return change_look([&](SharedLook& l) { l.footer_separator_color = static_cast<ui::Colour>(value); }); }
// The border colour can be set here but has no getter.
HRESULT TavloImpl::put_FooterBorderColor(LONG value) { return change_look([&](SharedLook& l) { l.footer_border_color = static_cast<ui::Colour>(value); }); }
// The text read back is the cleaned form stored by the setter, not the host's original text.
HRESULT TavloImpl::get_FooterContents(BSTR* value) { return get_text(m_footer_contents, value); }
// clang-format on

HRESULT TavloImpl::put_FooterContents(BSTR value)
{
    // CleanConditionText runs on write, so every later read and use sees only the cleaned text.
    return guard([&] { m_footer_contents = CleanConditionText(text_of(value)); });
}

} // namespace tavlo::gerlo
