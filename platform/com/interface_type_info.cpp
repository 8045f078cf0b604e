/*
 * Builds the descriptors that type information hands out from one InterfaceTable, and answers the
 * ITypeInfo calls that are implemented from them. The constructor picks the members that are not
 * late-bound, builds one parameter array and one FUNCDESC for each, and then fills in a TYPEATTR
 * for the chosen view. Every descriptor and TYPEATTR returned is a pointer into this object, so it
 * stays valid only while the object lives. Name lookup and invocation go through ids_of_names and
 * invoke_member with the same table. The object keeps a reference to the table and pointers into
 * its members, so the table must outlive it.
 */
#include "platform/com/interface_type_info.h"

#include <algorithm>

#include "platform/com/api.h"
#include "platform/com/dispatch_invoker.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

namespace {

// Used as the constructor and destructor id, and by GetDocumentation as the id that asks about the
// interface itself.
constexpr MEMBERID member_nil = -1;
// The reference a dual interface's dispatch view gives for its other view.
constexpr HREFTYPE vtable_view_ref = 1;
// QueryInterface, AddRef, Release, then IDispatch's four members.
constexpr int dispatch_slots = 7;

// Allocates with an explicit length, so embedded null characters are kept; the caller owns the
// BSTR and must free it.
BSTR wide(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

BSTR wide_from_utf8(const std::string& text)
{
    return wide(utf8_to_utf16(text));
}

} // namespace

ITypeInfo* InterfaceTypeInfo::create(const InterfaceTable& table, bool vtable_view)
{
    return make_object<InterfaceTypeInfo>(table, vtable_view);
}

InterfaceTypeInfo::InterfaceTypeInfo(const InterfaceTable& table, bool vtable_view)
    : m_table(table)
    , m_vtable_view(vtable_view)
{
    // Late-bound members get no FUNCDESC, so function indexes count only the remaining members, in
    // table order.
    for (const MemberInfo& member : table.members())
        if (!member.late_bound)
            m_members.push_back(&member);

    // Starts at the last IDispatch slot, so an interface whose members all lack an explicit slot
    // still ends up with a vtable of at least seven entries.
    int last_slot = dispatch_slots - 1;
    m_params.reserve(m_members.size());
    for (std::size_t index = 0; index < m_members.size(); ++index) {
        const MemberInfo& member = *m_members[index];
        std::vector<ELEMDESC> params;
        SHORT optional_without_default = 0;
        for (const ParamInfo& param : member.params) {
            // By-reference parameters are marked in and out; all others are in only.
            USHORT flags = (param.vt & VT_BYREF) ? USHORT(PARAMFLAG_FIN | PARAMFLAG_FOUT) : PARAMFLAG_FIN;
            if (param.optional)
                flags |= PARAMFLAG_FOPT;
            // cParamsOpt counts only optional parameters that have no default; a parameter with a
            // default is marked by FHASDEFAULT instead.
            if (param.default_value)
                flags |= PARAMFLAG_FHASDEFAULT;
            else if (param.optional)
                ++optional_without_default;
            // element may append to m_pointees and m_defaults, and the returned ELEMDESC points
            // into them.
            params.push_back(element(param.vt, flags, &param));
        }
        // In the function-table view a non-empty result becomes a trailing [out, retval] pointer.
        // For example, a VT_BSTR result with two parameters gives three entries, the last a VT_PTR
        // to VT_BSTR.
        if (vtable_view && member.result_vt != VT_EMPTY)
            params.push_back(element(static_cast<VARTYPE>(VT_BYREF | member.result_vt),
                PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, nullptr));
        m_params.push_back(std::move(params));

        FUNCDESC desc {};
        desc.memid = member.dispid;
        desc.funckind = vtable_view ? FUNC_PUREVIRTUAL : FUNC_DISPATCH;
        // The member's kind is taken as INVOKEKIND values unchanged (1 method, 2 get, 4 put, 8
        // putref).
        desc.invkind = static_cast<INVOKEKIND>(member.kind);
        desc.callconv = CC_STDCALL;
        desc.cParams = static_cast<SHORT>(m_params.back().size());
        desc.cParamsOpt = optional_without_default;
        // Without an explicit slot, the member's position among non-late members follows the seven
        // IDispatch slots: index 2 gives slot 9, which is offset 72 with 8-byte pointers.
        const int slot = member.slot >= 0 ? member.slot : dispatch_slots + static_cast<int>(index);
        last_slot = std::max(last_slot, slot);
        desc.oVft = vtable_view ? static_cast<SHORT>(slot * sizeof(void*)) : 0;
        if (vtable_view)
            desc.elemdescFunc.tdesc.vt = VT_HRESULT;
        else
            desc.elemdescFunc.tdesc.vt = member.result_vt == VT_EMPTY ? VARTYPE(VT_VOID) : member.result_vt;
        m_funcs.push_back(desc);
    }
    // The array pointers are set only after every parameter vector is in place; a member without
    // parameters gets a null array.
    for (std::size_t i = 0; i < m_funcs.size(); ++i)
        m_funcs[i].lprgelemdescParam = m_params[i].empty() ? nullptr : m_params[i].data();

    m_attr.guid = table.iid();
    m_attr.memidConstructor = member_nil;
    m_attr.memidDestructor = member_nil;
    m_attr.cbSizeInstance = sizeof(void*);
    m_attr.typekind = vtable_view ? TKIND_INTERFACE : TKIND_DISPATCH;
    m_attr.cFuncs = static_cast<WORD>(m_funcs.size());
    // For example, members in slots 7 to 9 give 10 slots, which is 80 bytes with 8-byte pointers;
    // the dispatch view always reports the seven IDispatch slots.
    m_attr.cbSizeVft = static_cast<WORD>((vtable_view ? last_slot + 1 : dispatch_slots) * sizeof(void*));
    m_attr.cbAlignment = sizeof(void*);
    m_attr.wTypeFlags = table.kind() == InterfaceKind::Dual
        ? WORD(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE)
        : TYPEFLAG_FDISPATCHABLE;
}

// Pointee and default storage are deques because push_back on a deque keeps earlier elements in
// place, so the lptdesc and pparamdescex pointers handed out before stay valid.
ELEMDESC InterfaceTypeInfo::element(VARTYPE vt, USHORT flags, const ParamInfo* param)
{
    ELEMDESC desc {};
    if (vt & VT_BYREF) {
        m_pointees.push_back(TYPEDESC {});
        m_pointees.back().vt = static_cast<VARTYPE>(vt & ~VT_BYREF);
        desc.tdesc.vt = VT_PTR;
        desc.tdesc.lptdesc = &m_pointees.back();
    } else {
        desc.tdesc.vt = vt;
    }
    desc.paramdesc.wParamFlags = flags;
    if (param && param->default_value) {
        m_defaults.push_back(PARAMDESCEX { sizeof(PARAMDESCEX), *param->default_value });
        desc.paramdesc.pparamdescex = &m_defaults.back();
    }
    return desc;
}

// Linear search that returns the first row with the id, so when a get and a put share a dispatch
// id, GetNames and GetDocumentation describe whichever one comes first.
const MemberInfo* InterfaceTypeInfo::member_with_id(MEMBERID id) const
{
    for (const MemberInfo* member : m_members)
        if (member->dispid == id)
            return member;
    return nullptr;
}

HRESULT InterfaceTypeInfo::GetTypeAttr(TYPEATTR** attr)
{
    if (!attr)
        return E_INVALIDARG;
    *attr = &m_attr;
    return S_OK;
}

HRESULT InterfaceTypeInfo::GetFuncDesc(UINT index, FUNCDESC** desc)
{
    if (!desc)
        return E_INVALIDARG;
    *desc = nullptr;
    if (index >= m_funcs.size())
        return TYPE_E_ELEMENTNOTFOUND;
    *desc = &m_funcs[index];
    return S_OK;
}

// Writes the member name first and then parameter names until max_names is reached; the retval
// parameter of the function-table view has no name. The caller frees every BSTR counted.
HRESULT InterfaceTypeInfo::GetNames(MEMBERID id, BSTR* names, UINT max_names, UINT* count)
{
    if (!names || !count)
        return E_INVALIDARG;
    *count = 0;
    const MemberInfo* member = member_with_id(id);
    if (!member)
        return TYPE_E_ELEMENTNOTFOUND;
    if (max_names == 0)
        return S_OK;
    names[(*count)++] = wide(member->wide_name);
    for (const ParamInfo& param : member->params) {
        if (*count == max_names)
            break;
        names[(*count)++] = wide(param.wide_name);
    }
    return S_OK;
}

// Only the dispatch view of a dual interface answers, and only for index -1, which leads to the
// function-table view; every other request is not found.
HRESULT InterfaceTypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE* ref)
{
    if (!ref)
        return E_INVALIDARG;
    if (!m_vtable_view && m_table.kind() == InterfaceKind::Dual && index == static_cast<UINT>(-1)) {
        *ref = vtable_view_ref;
        return S_OK;
    }
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT InterfaceTypeInfo::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info)
{
    if (!info)
        return E_INVALIDARG;
    *info = nullptr;
    if (!m_vtable_view && m_table.kind() == InterfaceKind::Dual && ref == vtable_view_ref) {
        *info = m_table.vtable_type_info();
        return S_OK;
    }
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT InterfaceTypeInfo::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids)
{
    return ids_of_names(m_table, IID_NULL, names, count, ids, false);
}

HRESULT InterfaceTypeInfo::Invoke(PVOID instance, MEMBERID id, WORD flags, DISPPARAMS* params,
    VARIANT* result, EXCEPINFO* excep, UINT* arg_err)
{
    if (!instance)
        return E_INVALIDARG;
    // The instance is the interface pointer, which is its IDispatch as well.
    return invoke_member(m_table, static_cast<IDispatch*>(instance), id, IID_NULL, flags, params, result,
        excep, arg_err, false);
}

// Each output pointer may be null and is then skipped. An empty help string yields a null doc, and
// there is never a help context or help file.
HRESULT InterfaceTypeInfo::GetDocumentation(
    MEMBERID id, BSTR* name, BSTR* doc, DWORD* help_context, BSTR* help_file)
{
    const std::u16string* member_name = nullptr;
    const std::string* help = nullptr;
    if (id == member_nil) {
        member_name = &m_table.wide_name();
        help = &m_table.help();
    } else if (const MemberInfo* member = member_with_id(id)) {
        member_name = &member->wide_name;
        help = &member->help;
    } else {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    if (name)
        *name = wide(*member_name);
    if (doc)
        *doc = help->empty() ? nullptr : wide_from_utf8(*help);
    if (help_context)
        *help_context = 0;
    if (help_file)
        *help_file = nullptr;
    return S_OK;
}

} // namespace tavlo::com
