// Totals: footer and group summaries, grouping, and the footer's look.

#include "gerlo/control/tavlo_impl.h"

#include "gerlo/control/condition_text.h"
#include "gerlo/control/tavlo_members.h"

namespace tavlo::gerlo {

using namespace members;

// Members that read a value or keep a field, one line each.
// clang-format off
HRESULT TavloImpl::SetSummary(LONG, LONG, BSTR, VARIANT_BOOL) { return pending("SetSummary"); }
HRESULT TavloImpl::SetSubSummary(LONG, LONG, BSTR, VARIANT_BOOL) { return pending("SetSubSummary"); }
HRESULT TavloImpl::SubSummaryCancel() { return pending("SubSummaryCancel"); }
HRESULT TavloImpl::AddGroupItem(LONG) { return pending("AddGroupItem"); }
HRESULT TavloImpl::GroupExpand() { return pending("GroupExpand"); }
HRESULT TavloImpl::get_Footer(VARIANT_BOOL* result) { return pending("Footer", result); }
HRESULT TavloImpl::put_Footer(VARIANT_BOOL) { return pending("Footer"); }
HRESULT TavloImpl::get_FooterLineColor(LONG* result) { return pending("FooterLineColor", result); }
HRESULT TavloImpl::put_FooterLineColor(LONG) { return pending("FooterLineColor"); }
HRESULT TavloImpl::get_FooterFrameStyle(LONG* result) { return pending("FooterFrameStyle", result); }
HRESULT TavloImpl::put_FooterFrameStyle(LONG) { return pending("FooterFrameStyle"); }
HRESULT TavloImpl::get_FooterSeparatorColor(LONG* result) { return pending("FooterSeparatorColor", result); }
HRESULT TavloImpl::put_FooterSeparatorColor(LONG) { return pending("FooterSeparatorColor"); }
HRESULT TavloImpl::put_FooterBorderColor(LONG) { return pending("FooterBorderColor"); }
HRESULT TavloImpl::get_FooterContents(BSTR* value) { return get_text(m_footer_contents, value); }
// clang-format on

HRESULT TavloImpl::put_FooterContents(BSTR value)
{
    return guard([&] { m_footer_contents = CleanConditionText(text_of(value)); });
}

} // namespace tavlo::gerlo
