/*
 * Implements the mask column-properties COM object over one MemberAccess bound to
 * MaskEditProperties. Alignment, ReadOnly and MaxLength go through the shared editor_members
 * helpers. HideSelection, UseLeftAlignmentOnEditing and ValidateOnEnter pass TextEditProperties
 * member pointers to get_flag and put_flag, which apply them to the mask settings. EditMask and
 * MaskKind are text: reads go through read_text, and writes convert the BSTR to UTF-8 and hand it
 * to a lambda run by write. MaskKind names go both ways through one local table.
 */
#include "gerlo/columns/t_x_mask_column_properties.h"

#include <optional>
#include <string_view>

#include "gerlo/columns/editor_members.h"
#include "platform/com/bstr.h"
#include "platform/text/ascii_case.h"

namespace tavlo::gerlo {

using grid::MaskEditProperties;
using grid::TextEditProperties;
using namespace editor_members;
using MaskKind = MaskEditProperties::MaskKind;

namespace {

// One row of the MaskKind name table, pairing an enumerator with the text that COM callers see.
struct MaskKindName {
    MaskKind kind;
    std::string_view name;
};

// Each kind appears once, so the lookups in both directions find at most one row. A kind added to
// MaskKind but not to this table reads as an empty name and cannot be set by name.
constexpr MaskKindName mask_kind_names[] = {
    { MaskKind::Standard, "Standard" },
    { MaskKind::RegExpr, "RegExpr" },
    { MaskKind::RegExprEx, "RegExprEx" },
};

std::string_view mask_kind_name(MaskKind kind)
{
    for (const MaskKindName& entry : mask_kind_names)
        if (entry.kind == kind)
            return entry.name;
    // An empty view is returned for a kind not in the table, so get_MaskKind reports an empty name
    // for it.
    return {};
}

std::optional<MaskKind> mask_kind_of(std::string_view name)
{
    // Matching ignores case, so "regexpr" and "REGEXPR" both give MaskKind::RegExpr. The first
    // matching row wins.
    for (const MaskKindName& entry : mask_kind_names)
        if (text::same_text_ignoring_case(entry.name, name))
            return entry.kind;
    // nullopt tells put_MaskKind to leave the kind alone.
    return std::nullopt;
}

} // namespace

TXMaskColumnProperties::TXMaskColumnProperties()
    : m_editor("Gerlo.XMaskColumnProperties")
{ }

HRESULT TXMaskColumnProperties::get_AlignHorz(LONG* value)
{
    return get_align_horz(m_editor, value);
}

HRESULT TXMaskColumnProperties::put_AlignHorz(LONG value)
{
    return put_align_horz(m_editor, value);
}

HRESULT TXMaskColumnProperties::get_AlignVert(LONG* value)
{
    return get_align_vert(m_editor, value);
}

HRESULT TXMaskColumnProperties::put_AlignVert(LONG value)
{
    return put_align_vert(m_editor, value);
}

HRESULT TXMaskColumnProperties::get_AlwaysShowBlanksAndLiterals(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXMaskColumnProperties::put_AlwaysShowBlanksAndLiterals(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXMaskColumnProperties::get_CaseInsensitive(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXMaskColumnProperties::put_CaseInsensitive(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXMaskColumnProperties::get_EchoMode(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXMaskColumnProperties::put_EchoMode(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXMaskColumnProperties::get_EditMask(BSTR* value)
{
    // The mask is read from the bound settings on each call, so a value changed elsewhere is seen
    // at once.
    return m_editor.read_text(value, [](const MaskEditProperties& p) { return p.edit_mask(); });
}

HRESULT TXMaskColumnProperties::put_EditMask(BSTR value)
{
    // A mask that is not valid under the current kind fails and the old
    // mask stays.
    return m_editor.write([&](MaskEditProperties& p) { p.set_edit_mask(com::bstr_to_utf8(value)); });
}

HRESULT TXMaskColumnProperties::get_HideSelection(VARIANT_BOOL* value)
{
    // These are TextEditProperties member pointers, applied by the flag helpers to the mask
    // settings.
    return get_flag(m_editor, &TextEditProperties::hide_selection, value);
}

HRESULT TXMaskColumnProperties::put_HideSelection(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_hide_selection, value);
}

HRESULT TXMaskColumnProperties::get_IgnoreMaskBlank(VARIANT_BOOL* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXMaskColumnProperties::put_IgnoreMaskBlank(VARIANT_BOOL)
{
    return m_editor.inert_write();
}

HRESULT TXMaskColumnProperties::get_MaskKind(BSTR* value)
{
    return m_editor.read_text(
        value, [](const MaskEditProperties& p) { return mask_kind_name(p.mask_kind()); });
}

HRESULT TXMaskColumnProperties::put_MaskKind(BSTR value)
{
    // An unknown name is no error: the kind stays as it is.
    return m_editor.write([&](MaskEditProperties& p) {
        // Only the kind is set here; the stored mask is not touched. Because put_EditMask checks a
        // mask against the current kind, callers must set MaskKind before EditMask.
        if (const auto kind = mask_kind_of(com::bstr_to_utf8(value)))
            p.set_mask_kind(*kind);
    });
}

HRESULT TXMaskColumnProperties::get_MaxLength(LONG* value)
{
    return get_max_length(m_editor, value);
}

HRESULT TXMaskColumnProperties::put_MaxLength(LONG value)
{
    return put_max_length(m_editor, value);
}

// PasswordChar is inert, so no echo character is stored, and reading it gives an empty text.
HRESULT TXMaskColumnProperties::get_PasswordChar(BSTR* value)
{
    return m_editor.inert_read(value);
}

HRESULT TXMaskColumnProperties::put_PasswordChar(BSTR)
{
    return m_editor.inert_write();
}

HRESULT TXMaskColumnProperties::get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::use_left_alignment_on_editing, value);
}

HRESULT TXMaskColumnProperties::put_UseLeftAlignmentOnEditing(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_use_left_alignment_on_editing, value);
}

HRESULT TXMaskColumnProperties::get_ValidateOnEnter(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::validate_on_enter, value);
}

HRESULT TXMaskColumnProperties::put_ValidateOnEnter(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_validate_on_enter, value);
}

HRESULT TXMaskColumnProperties::get_ReadOnly(VARIANT_BOOL* value)
{
    return get_read_only(m_editor, value);
}

HRESULT TXMaskColumnProperties::put_ReadOnly(VARIANT_BOOL value)
{
    return put_read_only(m_editor, value);
}

} // namespace tavlo::gerlo
