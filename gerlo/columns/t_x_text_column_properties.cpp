/*
 * Implements the text column-properties COM object, with every member connected to the editor
 * settings. Alignment, ReadOnly and MaxLength go through the shared editor_members helpers.
 * AutoSelect, HideSelection, UseLeftAlignmentOnEditing and ValidateOnEnter go through get_flag and
 * put_flag, each given a TextEditProperties getter or setter pointer. Each call goes through the
 * one MemberAccess, so none works on a column until bind has run.
 */
#include "gerlo/columns/t_x_text_column_properties.h"

#include "gerlo/columns/editor_members.h"

namespace tavlo::gerlo {

using grid::TextEditProperties;
using namespace editor_members;

TXTextColumnProperties::TXTextColumnProperties()
    : m_editor("Gerlo.XTextColumnProperties")
{ }

HRESULT TXTextColumnProperties::get_AlignHorz(LONG* value)
{
    return get_align_horz(m_editor, value);
}

HRESULT TXTextColumnProperties::put_AlignHorz(LONG value)
{
    return put_align_horz(m_editor, value);
}

HRESULT TXTextColumnProperties::get_AlignVert(LONG* value)
{
    return get_align_vert(m_editor, value);
}

HRESULT TXTextColumnProperties::put_AlignVert(LONG value)
{
    return put_align_vert(m_editor, value);
}

HRESULT TXTextColumnProperties::get_ReadOnly(VARIANT_BOOL* value)
{
    return get_read_only(m_editor, value);
}

HRESULT TXTextColumnProperties::put_ReadOnly(VARIANT_BOOL value)
{
    return put_read_only(m_editor, value);
}

HRESULT TXTextColumnProperties::get_AutoSelect(VARIANT_BOOL* value)
{
    // Each flag pair names the getter for reads and the matching set_ function for writes. Pairing
    // them wrongly would read one flag and write another.
    return get_flag(m_editor, &TextEditProperties::auto_select, value);
}

HRESULT TXTextColumnProperties::put_AutoSelect(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_auto_select, value);
}

HRESULT TXTextColumnProperties::get_HideSelection(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::hide_selection, value);
}

HRESULT TXTextColumnProperties::put_HideSelection(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_hide_selection, value);
}

HRESULT TXTextColumnProperties::get_MaxLength(LONG* value)
{
    // MaxLength is a LONG both ways, and the same helpers serve the mask object, so both columns
    // handle the length alike.
    return get_max_length(m_editor, value);
}

HRESULT TXTextColumnProperties::put_MaxLength(LONG value)
{
    return put_max_length(m_editor, value);
}

HRESULT TXTextColumnProperties::get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::use_left_alignment_on_editing, value);
}

HRESULT TXTextColumnProperties::put_UseLeftAlignmentOnEditing(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_use_left_alignment_on_editing, value);
}

HRESULT TXTextColumnProperties::get_ValidateOnEnter(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::validate_on_enter, value);
}

HRESULT TXTextColumnProperties::put_ValidateOnEnter(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_validate_on_enter, value);
}

} // namespace tavlo::gerlo
