#pragma once
// The type information of a class (TKIND_COCLASS): the interfaces it
// implements and raises with their flags, each reachable as type information,
// so a host can find the default source interface and its event names.

#include "platform/com/coclass_info.h"
#include "platform/com/object.h"
#include "platform/com/type_info_defaults.h"

namespace tavlo::com {

class CoclassTypeInfo final : public Object<TypeInfoDefaults> {
public:
    // A new type information, one reference owned by the caller.
    static ITypeInfo* create(const CoclassInfo& coclass);

    explicit CoclassTypeInfo(const CoclassInfo& coclass);

    HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attr) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetDocumentation(
        MEMBERID id, BSTR* name, BSTR* doc, DWORD* help_context, BSTR* help_file) override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, PVOID* object) override;

private:
    const CoclassInfo& m_coclass;
    TYPEATTR m_attr {};
};

} // namespace tavlo::com
