/*
 * Finds the interface an object raises its events on. It goes from the object to its class type
 * information, then to the implemented interface flagged default and source but not restricted. It
 * reads that interface's IID and the names of its functions, keyed by dispatch id. Each step that
 * fails throws ComError with the failing code, or with a substitute code when the call succeeded
 * but gave nothing back.
 */
#include "platform/com/event_interface.h"

#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"

namespace tavlo::com {

namespace {

// The class's default, unrestricted source interface.
ComPtr<ITypeInfo> default_source(ITypeInfo& coclass)
{
    TYPEATTR* attr = nullptr;
    HRESULT hr = coclass.GetTypeAttr(&attr);
    if (FAILED(hr) || attr == nullptr)
        throw ComError(FAILED(hr) ? hr : E_UNEXPECTED, "its class information cannot be read");
    // The count is copied before ReleaseTypeAttr because attr must not be read after it is
    // released.
    const WORD implemented = attr->cImplTypes;
    coclass.ReleaseTypeAttr(attr);

    ComPtr<ITypeInfo> source;
    // The loop stops at the first match; a row whose flags or reference cannot be read is skipped
    // rather than ending the search.
    for (UINT i = 0; i < implemented && !source; ++i) {
        INT flags = 0;
        if (FAILED(coclass.GetImplTypeFlags(i, &flags)))
            continue;
        // For example, FDEFAULT|FSOURCE is taken, while FSOURCE alone or
        // FDEFAULT|FSOURCE|FRESTRICTED is skipped.
        if ((flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE))
                != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)
            || (flags & IMPLTYPEFLAG_FRESTRICTED))
            continue;
        HREFTYPE reference = 0;
        if (SUCCEEDED(coclass.GetRefTypeOfImplType(i, &reference)))
            coclass.GetRefTypeInfo(reference, source.put());
    }
    if (!source)
        throw ComError(CONNECT_E_NOCONNECTION, "it has no default event interface");
    return source;
}

} // namespace

EventInterface default_event_interface(IDispatch* object)
{
    ComPtr<IProvideClassInfo> provider;
    HRESULT hr = object->QueryInterface(IID_IProvideClassInfo, provider.put_void());
    if (FAILED(hr) || !provider)
        throw ComError(FAILED(hr) ? hr : E_NOINTERFACE, "it does not describe its class");
    ComPtr<ITypeInfo> coclass;
    hr = provider->GetClassInfo(coclass.put());
    if (FAILED(hr) || !coclass)
        throw ComError(FAILED(hr) ? hr : E_UNEXPECTED, "its class information cannot be read");
    const ComPtr<ITypeInfo> source = default_source(*coclass);

    TYPEATTR* attr = nullptr;
    hr = source->GetTypeAttr(&attr);
    if (FAILED(hr) || attr == nullptr)
        throw ComError(FAILED(hr) ? hr : E_UNEXPECTED, "its event interface cannot be read");
    EventInterface result;
    result.iid = attr->guid;
    const WORD functions = attr->cFuncs;
    source->ReleaseTypeAttr(attr);
    for (UINT i = 0; i < functions; ++i) {
        FUNCDESC* desc = nullptr;
        if (FAILED(source->GetFuncDesc(i, &desc)) || desc == nullptr)
            continue;
        const MEMBERID id = desc->memid;
        source->ReleaseFuncDesc(desc);
        Bstr name;
        UINT count = 0;
        // Only the first name is asked for, which is the function's own name. Unnamed functions
        // are left out, and a repeated member id keeps its first name because emplace does not
        // overwrite.
        if (SUCCEEDED(source->GetNames(id, name.put(), 1, &count)) && count > 0)
            result.names.emplace(id, name.str());
    }
    return result;
}

} // namespace tavlo::com
