#pragma once
// The sink a connected object calls for its events. An event named E calls
// the script's global function prefix + E, if there is one, with the event's
// arguments in order; a by-reference argument arrives as a box
// { value: ... } whose value, as the handler leaves it, goes back to the
// object. An uncaught error in a handler ends the script (exit code 1) and
// the object gets DISP_E_EXCEPTION.

#include <atomic>
#include <string>
#include <unordered_map>

#include "platform/com/com.h"
#include "platform/com/com_ptr.h"

namespace tavlo::script {

class ScriptHost;

class EventSink final : public IDispatch {
public:
    // Event names by dispatch id, as engine text.
    using Names = std::unordered_map<DISPID, std::string>;

    static com::ComPtr<EventSink> create(
        ScriptHost& host, const IID& events, Names names, std::string prefix);

    // After this the sink ignores every event (the object may still hold it).
    void detach() { m_host = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* excep, UINT* arg_err) override;

private:
    EventSink(ScriptHost& host, const IID& events, Names names, std::string prefix);
    ~EventSink() = default;

    HRESULT fire(const std::string& event, DISPPARAMS* params, VARIANT* result, UINT* arg_err);

    std::atomic<ULONG> m_references { 1 };
    ScriptHost* m_host;
    IID m_events;
    Names m_names;
    std::string m_prefix;
};

} // namespace tavlo::script
