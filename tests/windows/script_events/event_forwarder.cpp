/*
 * Implements the event sink as an IDispatch whose only working member is Invoke. Invoke maps the
 * event's DISPID to its name, looks up prefix plus that name on the script's dispatch, and calls
 * it with copies of the arguments. The sink reports no type info and no names of its own.
 */
#include "tests/windows/script_events/event_forwarder.h"

#include <vector>

#include "platform/com/api.h"
#include "platform/com/variant.h"

EventForwarder::EventForwarder(const IID& events, std::unordered_map<DISPID, std::u16string> names,
    std::u16string prefix, IDispatch* script)
    : m_events(events)
    , m_names(std::move(names))
    , m_prefix(std::move(prefix))
    , m_script(script)
{ }

IUnknown* EventForwarder::query_more(REFIID riid)
{
    // The connection point asks for the event interface's IID; here only that IID maps to this
    // IDispatch.
    return riid == m_events ? static_cast<IDispatch*>(this) : nullptr;
}

HRESULT EventForwarder::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EventForwarder::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT EventForwarder::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return DISP_E_UNKNOWNNAME;
}

HRESULT EventForwarder::Invoke(
    DISPID id, REFIID, LCID lcid, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* arg_err)
{
    const auto name = m_names.find(id);
    if (name == m_names.end())
        return DISP_E_MEMBERNOTFOUND;
    // Held for the call: the handler may disconnect this very sink.
    const tavlo::com::ComPtr<IDispatch> script = m_script;
    if (!script)
        return S_OK;
    std::u16string handler = m_prefix + name->second;
    LPOLESTR names[] = { handler.data() };
    DISPID handler_id = DISPID_UNKNOWN;
    // A missing handler is not an error: the event is dropped with S_OK.
    if (FAILED(script->GetIDsOfNames(IID_NULL, names, 1, lcid, &handler_id)))
        return S_OK;

    const UINT count = params ? params->cArgs : 0;
    std::vector<tavlo::com::Variant> values(count);
    for (UINT i = 0; i < count; ++i) {
        // VariantCopyInd dereferences by-reference arguments into owned values. Copying index by
        // index keeps rgvarg's order unchanged.
        const HRESULT hr = VariantCopyInd(values[i].put(), &params->rgvarg[i]);
        if (FAILED(hr))
            return hr;
    }
    std::vector<VARIANT> arguments;
    for (const tavlo::com::Variant& value : values)
        arguments.push_back(value.value());
    // The VARIANTs are shallow copies of values, which stays alive until Invoke returns.
    DISPPARAMS forwarded { arguments.data(), nullptr, count, 0 };
    return script->Invoke(handler_id, IID_NULL, lcid, DISPATCH_METHOD, &forwarded, result, excep, arg_err);
}
