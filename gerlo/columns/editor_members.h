#pragma once
// The members several column-properties objects share, written once: the
// alignments and read-only state every editor has, and the settings of the
// editors that edit text in the cell (text, mask, currency). Each class's
// member is one call to these.

#include "gerlo/columns/member_access.h"
#include "gerlo/columns/tx_codes.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/text_edit_properties.h"

namespace tavlo::gerlo::editor_members {

template <class P> HRESULT get_align_horz(const MemberAccess<P>& editor, LONG* value)
{
    return editor.read(value, LONG { ahLeft }, [](const P& p) { return align_code(p.alignment_horz()); });
}

template <class P> HRESULT put_align_horz(const MemberAccess<P>& editor, LONG value)
{
    return editor.write([&](P& p) { p.set_alignment_horz(editor_align_horz_of(value)); });
}

template <class P> HRESULT get_align_vert(const MemberAccess<P>& editor, LONG* value)
{
    return editor.read(value, LONG { avTop }, [](const P& p) { return align_code(p.alignment_vert()); });
}

template <class P> HRESULT put_align_vert(const MemberAccess<P>& editor, LONG value)
{
    return editor.write([&](P& p) { p.set_alignment_vert(editor_align_vert_of(value)); });
}

template <class P> HRESULT get_read_only(const MemberAccess<P>& editor, VARIANT_BOOL* value)
{
    return editor.read_bool(value, [](const P& p) { return p.read_only(); });
}

template <class P> HRESULT put_read_only(const MemberAccess<P>& editor, VARIANT_BOOL value)
{
    return editor.write([&](P& p) { p.set_read_only(value != 0); });
}

// A Boolean setting of a text editor, by its getter and setter.
template <class P>
HRESULT get_flag(
    const MemberAccess<P>& editor, bool (grid::TextEditProperties::*get)() const, VARIANT_BOOL* value)
{
    return editor.read_bool(value, [&](const P& p) { return (p.*get)(); });
}

template <class P>
HRESULT put_flag(
    const MemberAccess<P>& editor, void (grid::TextEditProperties::*set)(bool), VARIANT_BOOL value)
{
    return editor.write([&](P& p) { (p.*set)(value != 0); });
}

template <class P> HRESULT get_max_length(const MemberAccess<P>& editor, LONG* value)
{
    return editor.read(value, LONG { 0 }, [](const P& p) { return p.max_length(); });
}

template <class P> HRESULT put_max_length(const MemberAccess<P>& editor, LONG value)
{
    return editor.write([&](P& p) { p.set_max_length(value); });
}

} // namespace tavlo::gerlo::editor_members
