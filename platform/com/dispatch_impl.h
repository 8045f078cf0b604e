#pragma once
// IDispatch for interface I from its table. Table is the function that
// returns the interface's table (a function-local static).

#include "platform/com/dispatch_invoker.h"
#include "platform/com/interface_table.h"

namespace tavlo::com {

template <class I, const InterfaceTable& (*Table)()> class DispatchImpl : public I {
public:
    IUnknown* interface_for(REFIID riid)
    {
        if (riid == IID_IDispatch || riid == Table().iid())
            return static_cast<I*>(this);
        return nullptr;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        // Only one type description is offered: index 0 gives the table's dispatch type info, and
        // any other index fails with DISP_E_BADINDEX.
        if (index != 0)
            return DISP_E_BADINDEX;
        *info = Table().dispatch_type_info();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return ids_of_names(Table(), riid, names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* excep, UINT* arg_err) override
    {
        return invoke_member(Table(), static_cast<I*>(this), id, riid, flags, params, result, excep, arg_err);
    }
};

} // namespace tavlo::com
