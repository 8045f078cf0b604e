#pragma once
// The sink ScriptEvents advises on an object's connection point: event E
// calls the script's function prefix + E through the script's IDispatch,
// with the event's arguments in order. A by-reference argument is handed
// over as its value, as script hosts do for JScript handlers, which cannot
// write one back. An event without a handler is ignored.

#include <string>
#include <unordered_map>

#include "platform/com/com_ptr.h"
#include "platform/com/object.h"

class EventForwarder final : public tavlo::com::Object<IDispatch> {
public:
    EventForwarder(const IID& events, std::unordered_map<DISPID, std::u16string> names, std::u16string prefix,
        IDispatch* script);

    // Calls nothing more (its connection is closing).
    void detach() { m_script.reset(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* excep, UINT* arg_err) override;

protected:
    IUnknown* query_more(REFIID riid) override;

private:
    IID m_events;
    std::unordered_map<DISPID, std::u16string> m_names;
    std::u16string m_prefix;
    tavlo::com::ComPtr<IDispatch> m_script;
};
