/*
 * Serves the type information of one coclass from its CoclassInfo, which it refers to and which
 * must outlive it. The attributes are filled once in the constructor. The index of an implemented
 * interface doubles as its reference handle, so GetRefTypeOfImplType(i) followed by GetRefTypeInfo
 * reaches the i-th interface's dispatch type information. All other ITypeInfo members come from
 * TypeInfoDefaults.
 */
#include "platform/com/coclass_type_info.h"

#include "platform/com/api.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

ITypeInfo* CoclassTypeInfo::create(const CoclassInfo& coclass)
{
    return make_object<CoclassTypeInfo>(coclass);
}

CoclassTypeInfo::CoclassTypeInfo(const CoclassInfo& coclass)
    : m_coclass(coclass)
{
    m_attr.guid = coclass.clsid();
    // No constructor or destructor members; -1 is the "none" member ID.
    m_attr.memidConstructor = -1;
    m_attr.memidDestructor = -1;
    m_attr.cbSizeInstance = sizeof(void*);
    m_attr.typekind = TKIND_COCLASS;
    m_attr.cImplTypes = static_cast<WORD>(coclass.interfaces().size());
    m_attr.cbAlignment = sizeof(void*);
    m_attr.wTypeFlags = coclass.type_flags();
}

HRESULT CoclassTypeInfo::GetTypeAttr(TYPEATTR** attr)
{
    // Hands out a pointer into this object, not an allocated copy, so the attributes live exactly
    // as long as this type information.
    if (!attr)
        return E_INVALIDARG;
    *attr = &m_attr;
    return S_OK;
}

HRESULT CoclassTypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE* ref)
{
    if (!ref)
        return E_INVALIDARG;
    // The handle is the index itself: index 1 yields handle 1, which GetRefTypeInfo maps back to
    // interfaces()[1].
    if (index >= m_coclass.interfaces().size())
        return TYPE_E_ELEMENTNOTFOUND;
    *ref = index;
    return S_OK;
}

HRESULT CoclassTypeInfo::GetImplTypeFlags(UINT index, INT* flags)
{
    if (!flags)
        return E_INVALIDARG;
    if (index >= m_coclass.interfaces().size())
        return TYPE_E_ELEMENTNOTFOUND;
    *flags = m_coclass.interfaces()[index].flags;
    return S_OK;
}

HRESULT CoclassTypeInfo::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info)
{
    if (!info)
        return E_INVALIDARG;
    *info = nullptr;
    // Each valid handle returns a new reference from the interface table's dispatch type
    // information.
    if (ref >= m_coclass.interfaces().size())
        return TYPE_E_ELEMENTNOTFOUND;
    *info = m_coclass.interfaces()[ref].table->dispatch_type_info();
    return S_OK;
}

HRESULT CoclassTypeInfo::GetDocumentation(
    MEMBERID id, BSTR* name, BSTR* doc, DWORD* help_context, BSTR* help_file)
{
    // Only the class itself (MEMBERID -1) is documented; any member ID fails.
    if (id != -1)
        return TYPE_E_ELEMENTNOTFOUND;
    if (name)
        *name = SysAllocStringLen(
            m_coclass.wide_name().data(), static_cast<UINT>(m_coclass.wide_name().size()));
    if (doc) {
        // An empty help string yields a null BSTR, which automation reads as empty.
        const std::u16string help = utf8_to_utf16(m_coclass.help());
        *doc = help.empty() ? nullptr : SysAllocStringLen(help.data(), static_cast<UINT>(help.size()));
    }
    if (help_context)
        *help_context = 0;
    if (help_file)
        *help_file = nullptr;
    return S_OK;
}

HRESULT CoclassTypeInfo::CreateInstance(IUnknown* outer, REFIID riid, PVOID* object)
{
    // Creation goes through CoCreateInstance for the class's CLSID, in-process only.
    return CoCreateInstance(m_coclass.clsid(), outer, CLSCTX_INPROC_SERVER, riid, object);
}

} // namespace tavlo::com
