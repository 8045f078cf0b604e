/*
 * Supplies fallback answers for the ITypeInfo members a concrete type information does not
 * override. Each returns a not-implemented or no-such-element status, except GetMops, which
 * succeeds. Where a member clears its out-pointers first, it does so only when they are non-null,
 * so a host that ignores the status still reads null or zero.
 */
#include "platform/com/type_info_defaults.h"

namespace tavlo::com {

HRESULT TypeInfoDefaults::GetTypeComp(ITypeComp** comp)
{
    if (comp)
        *comp = nullptr;
    return E_NOTIMPL;
}

HRESULT TypeInfoDefaults::GetFuncDesc(UINT, FUNCDESC** desc)
{
    if (desc)
        *desc = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetVarDesc(UINT, VARDESC** desc)
{
    if (desc)
        *desc = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetNames(MEMBERID, BSTR*, UINT, UINT* count)
{
    if (count)
        *count = 0;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetRefTypeOfImplType(UINT, HREFTYPE*)
{
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetImplTypeFlags(UINT, INT*)
{
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetIDsOfNames(LPOLESTR*, UINT count, MEMBERID* ids)
{
    // Every requested name is marked DISPID_UNKNOWN and the whole batch fails; ids must hold count
    // entries.
    if (ids)
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

HRESULT TypeInfoDefaults::Invoke(PVOID, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT TypeInfoDefaults::GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*)
{
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::GetRefTypeInfo(HREFTYPE, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::AddressOfMember(MEMBERID, INVOKEKIND, PVOID* address)
{
    if (address)
        *address = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoDefaults::CreateInstance(IUnknown*, REFIID, PVOID* object)
{
    if (object)
        *object = nullptr;
    return E_NOTIMPL;
}

// Unlike its siblings this succeeds, giving a null string for every member.
HRESULT TypeInfoDefaults::GetMops(MEMBERID, BSTR* mops)
{
    if (mops)
        *mops = nullptr;
    return S_OK;
}

// Both outputs are reset, so index reads as 0 even though no library comes back.
HRESULT TypeInfoDefaults::GetContainingTypeLib(ITypeLib** lib, UINT* index)
{
    if (lib)
        *lib = nullptr;
    if (index)
        *index = 0;
    return E_NOTIMPL;
}

void TypeInfoDefaults::ReleaseTypeAttr(TYPEATTR*)
{ }

void TypeInfoDefaults::ReleaseFuncDesc(FUNCDESC*)
{ }

void TypeInfoDefaults::ReleaseVarDesc(VARDESC*)
{ }

} // namespace tavlo::com
