/*
 * Implements the hyperlink column-properties COM object with every member inert. Each getter hands
 * its out pointer to m_editor.inert_read, and each setter drops its argument and returns
 * m_editor.inert_write. The MemberAccess over HyperLinkEditProperties is still bound by bind, but
 * no member here reads or writes through that binding, so bound and unbound objects answer alike.
 */
#include "gerlo/columns/t_x_hyperlink_column_properties.h"

namespace tavlo::gerlo {

// No editor_members helper is used in this file, because no member reaches a setting.
TXHyperlinkColumnProperties::TXHyperlinkColumnProperties()
    : m_editor("Gerlo.XHyperlinkColumnProperties")
{ }

HRESULT TXHyperlinkColumnProperties::get_AlignHorz(LONG* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_AlignHorz(LONG)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_AlignVert(LONG* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_AlignVert(LONG)
{
    return m_editor.inert_write();
}

// ReadOnly is inert here as well, unlike in the date, mask and text objects, so a hyperlink column
// cannot be made read-only through this object.
HRESULT TXHyperlinkColumnProperties::get_ReadOnly(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_ReadOnly(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_AutoComplete(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_AutoComplete(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_AutoSelect(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_AutoSelect(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

// LinkColor reads as a LONG through inert_read, so callers see 0 rather than a colour taken from
// the column.
HRESULT TXHyperlinkColumnProperties::get_LinkColor(LONG* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_LinkColor(LONG)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_Prefix(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_Prefix(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_SingleClick(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_SingleClick(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_UseLeftAlignmentOnEditing(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXHyperlinkColumnProperties::get_ValidateOnEnter(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXHyperlinkColumnProperties::put_ValidateOnEnter(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

} // namespace tavlo::gerlo
