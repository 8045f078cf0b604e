/*
 * Implements the date column-properties COM object by forwarding each getter and setter to one
 * MemberAccess over DateEditProperties. ReadOnly goes through the shared editor_members helpers
 * both ways. The alignment getters use those helpers too, and ArrowForYear and ClearButton read
 * their flag through read_bool with a lambda naming the DateEditProperties accessor. Every other
 * member hands its out pointer to inert_read or returns inert_write, so no setting beyond those is
 * reached. Until bind has run, the same paths give the defaults of an unbound object.
 */
#include "gerlo/columns/t_x_date_column_properties.h"

#include "gerlo/columns/editor_members.h"

namespace tavlo::gerlo {

using grid::DateEditProperties;
using namespace editor_members;

// The text given to m_editor is the object's name as the class comment shows it. The column comes
// later through bind, so until then m_editor has nothing to reach.
TXDateColumnProperties::TXDateColumnProperties()
    : m_editor("Gerlo.XDateColumnProperties")
{ }

// The alignments, ArrowForYear and ClearButton show the editor's settings
// but a write leaves them as they are.

HRESULT TXDateColumnProperties::get_AlignHorz(LONG* value)
{
    // The matching put below drops its value, so a write followed by this read still returns the
    // editor's setting, not the value written.
    return get_align_horz(m_editor, value);
}

HRESULT TXDateColumnProperties::put_AlignHorz(LONG)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_AlignVert(LONG* value)
{
    return get_align_vert(m_editor, value);
}

HRESULT TXDateColumnProperties::put_AlignVert(LONG)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_ReadOnly(VARIANT_BOOL* value)
{
    return get_read_only(m_editor, value);
}

HRESULT TXDateColumnProperties::put_ReadOnly(VARIANT_BOOL value)
{
    // ReadOnly is the only member in this object whose write reaches the editor settings; every
    // other setter returns inert_write.
    return put_read_only(m_editor, value);
}

HRESULT TXDateColumnProperties::get_ArrowForYear(VARIANT_BOOL* value)
{
    // read_bool gets the flag by applying the lambda to the bound DateEditProperties. The lambda
    // only names the accessor, so ClearButton below follows the same pattern with a different
    // accessor.
    return m_editor.read_bool(value, [](const DateEditProperties& p) { return p.arrows_for_year(); });
}

HRESULT TXDateColumnProperties::put_ArrowForYear(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_ClearButton(VARIANT_BOOL* value)
{
    return m_editor.read_bool(value, [](const DateEditProperties& p) { return p.clear_button(); });
}

HRESULT TXDateColumnProperties::put_ClearButton(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_NowButton(VARIANT_BOOL* value)
{
    // NowButton through YearsInMonthList are connected to nothing. Each getter passes its out
    // pointer to inert_read, which fills it according to its type, and each setter ignores its
    // argument.
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_NowButton(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_TodayButton(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_TodayButton(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

// BSTR getters such as this one go to the inert_read overload for text, so a caller reads an empty
// text and never a date, whatever the column holds.
HRESULT TXDateColumnProperties::get_DateOnError(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_DateOnError(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_InputKind(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_InputKind(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_Kind(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_Kind(BSTR)
{
    return m_editor.inert_write();
}

// Neither MaxDate nor MinDate is stored, so a bound written here is not kept and does not limit
// what the column accepts.
HRESULT TXDateColumnProperties::get_MaxDate(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_MaxDate(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_MinDate(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_MinDate(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_PostPopupValeOnTab(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_PostPopupValeOnTab(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_SaveTime(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_SaveTime(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_ShowTime(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_ShowTime(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_UseLeftAlignmentOnEditing(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_ValidateOnError(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_ValidateOnError(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXDateColumnProperties::get_YearsInMonthList(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXDateColumnProperties::put_YearsInMonthList(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

} // namespace tavlo::gerlo
