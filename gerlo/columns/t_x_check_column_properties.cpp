/*
 * Implements the check column-properties members by handing each to its MemberAccess field, either
 * with a lambda over CheckBoxProperties or through the shared editor_members helpers for alignment
 * and read-only.
 */
#include "gerlo/columns/t_x_check_column_properties.h"

#include "gerlo/columns/editor_members.h"

namespace tavlo::gerlo {

using grid::CheckBoxProperties;
using namespace editor_members;

TXCheckColumnProperties::TXCheckColumnProperties()
    : m_editor("Gerlo.XCheckColumnProperties")
{ }

HRESULT TXCheckColumnProperties::get_NullStyle(LONG* value)
{
    // Without bound editor settings the read gives nsUnchecked; otherwise null_style_code turns
    // the grid's style into the interface's number.
    return m_editor.read(value, LONG { nsUnchecked },
        [](const CheckBoxProperties& p) { return null_style_code(p.null_style()); });
}

HRESULT TXCheckColumnProperties::put_NullStyle(LONG value)
{
    // Unlike the alignments, a number outside the enumeration changes nothing.
    return m_editor.write([&](CheckBoxProperties& p) {
        if (const auto style = null_style_of(value))
            p.set_null_style(*style);
    });
}

HRESULT TXCheckColumnProperties::get_AlignHorz(LONG* value)
{
    return get_align_horz(m_editor, value);
}

HRESULT TXCheckColumnProperties::put_AlignHorz(LONG value)
{
    return put_align_horz(m_editor, value);
}

HRESULT TXCheckColumnProperties::get_ReadOnly(VARIANT_BOOL* value)
{
    return get_read_only(m_editor, value);
}

HRESULT TXCheckColumnProperties::put_ReadOnly(VARIANT_BOOL value)
{
    return put_read_only(m_editor, value);
}

} // namespace tavlo::gerlo
