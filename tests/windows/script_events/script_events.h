/*
 * Declares the COM class behind "Tavlo.ScriptEvents", built from the dispatch, error-info and
 * class-info helpers over the script-events table. Its destructor closes every connection still in
 * its list.
 */
#pragma once

#include <vector>

#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "tests/windows/script_events/event_forwarder.h"
#include "tests/windows/script_events/script_events_interface.h"
#include "tests/windows/script_events/script_events_server.h"

// "Tavlo.ScriptEvents": keeps the connections it made until they are dropped
// or it goes away.
class ScriptEvents final
    : public tavlo::com::Object<tavlo::com::DispatchImpl<IScriptEvents, &script_events_table>,
          tavlo::com::SupportErrorInfoImpl, tavlo::com::ProvideClassInfoImpl<&script_events_class>> {
public:
    ~ScriptEvents() override;

    HRESULT STDMETHODCALLTYPE ConnectObject(IDispatch* object, BSTR prefix, IDispatch* script) override;
    HRESULT STDMETHODCALLTYPE DisconnectObject(IDispatch* object) override;

private:
    struct Connection {
        // The connected object's IUnknown, used by DisconnectObject to find its entries.
        tavlo::com::ComPtr<IUnknown> identity;
        tavlo::com::ComPtr<IConnectionPoint> point;
        // Stays 0 until Advise succeeds and the entry is still listed.
        DWORD cookie = 0;
        tavlo::com::ComPtr<EventForwarder> sink;
    };

    static void close(Connection& connection);

    // Holds one entry per successful ConnectObject, including repeats for the same object.
    std::vector<Connection> m_connections;
};
