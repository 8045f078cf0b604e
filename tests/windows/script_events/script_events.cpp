/*
 * Implements ConnectObject and DisconnectObject, keeping one Connection per advised sink in
 * m_connections, matched by the object's IUnknown identity. Errors are thrown as ComError inside
 * guard, and each method returns guard's result. Events, and handlers that disconnect, may run
 * during Advise or Unadvise. So the list is changed before those calls and searched again after
 * them.
 */
#include "tests/windows/script_events/script_events.h"

#include <algorithm>

#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/event_interface.h"
#include "platform/com/guard.h"

using tavlo::com::ComError;
using tavlo::com::ComPtr;
using tavlo::com::guard;

namespace {

constexpr const char* source = "Tavlo.ScriptEvents";

ComPtr<IUnknown> identity_of(IDispatch* object)
{
    ComPtr<IUnknown> identity;
    // Equal IUnknown pointers are COM's identity test, so different interface pointers of one
    // object match. A failed query leaves the identity empty.
    object->QueryInterface(IID_IUnknown, identity.put_void());
    return identity;
}

} // namespace

ScriptEvents::~ScriptEvents()
{
    for (Connection& connection : m_connections)
        close(connection);
}

void ScriptEvents::close(Connection& connection)
{
    // Detached first so no event reaches the script during or after closing. A zero cookie means
    // Advise never returned one.
    connection.sink->detach();
    if (connection.cookie != 0)
        connection.point->Unadvise(connection.cookie);
}

HRESULT ScriptEvents::ConnectObject(IDispatch* object, BSTR prefix, IDispatch* script)
{
    return guard(source, [&] {
        if (!object || !script)
            throw ComError(E_POINTER, "AObject and AScript must be objects");
        tavlo::com::EventInterface events;
        try {
            events = tavlo::com::default_event_interface(object);
        } catch (const ComError& error) {
            // Keeps the original code and adds context to the message the script sees.
            throw ComError(
                error.code(), std::string("The object's events cannot be connected: ") + error.what());
        }
        ComPtr<IConnectionPointContainer> container;
        HRESULT hr = object->QueryInterface(IID_IConnectionPointContainer, container.put_void());
        if (FAILED(hr) || !container)
            throw ComError(FAILED(hr) ? hr : E_NOINTERFACE, "The object has no connection points");
        Connection connection;
        hr = container->FindConnectionPoint(events.iid, connection.point.put());
        if (FAILED(hr) || !connection.point)
            throw ComError(FAILED(hr) ? hr : CONNECT_E_NOCONNECTION,
                "The object has no connection point for its events");
        connection.identity = identity_of(object);
        connection.sink = ComPtr<EventForwarder>::adopt(tavlo::com::make_object<EventForwarder>(
            events.iid, std::move(events.names), std::u16string(tavlo::com::bstr_view(prefix)), script));
        // Listed before Advise: the object may raise its first event from
        // inside Advise, and that handler may already disconnect the object.
        const ComPtr<EventForwarder> sink = connection.sink;
        const ComPtr<IConnectionPoint> point = connection.point;
        m_connections.push_back(std::move(connection));
        DWORD cookie = 0;
        hr = point->Advise(sink.get(), &cookie);
        // Searched again because a handler run inside Advise may have erased the entry, or
        // push_back may have moved it.
        auto listed = std::find_if(m_connections.begin(), m_connections.end(),
            [&](const Connection& entry) { return entry.sink == sink; });
        if (FAILED(hr)) {
            sink->detach();
            if (listed != m_connections.end())
                m_connections.erase(listed);
            throw ComError(hr, "The object refused the connection");
        }
        // A missing entry means the script disconnected during Advise, so the new connection is
        // undone at once.
        if (listed != m_connections.end()) {
            listed->cookie = cookie;
        } else {
            sink->detach();
            point->Unadvise(cookie);
        }
    });
}

HRESULT ScriptEvents::DisconnectObject(IDispatch* object)
{
    return guard(source, [&] {
        // A null object is ignored, not treated as an error.
        if (!object)
            return;
        const ComPtr<IUnknown> identity = identity_of(object);
        // Entries are moved out before they are closed, so callbacks from Unadvise already see a
        // list without them.
        std::vector<Connection> closing;
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if (it->identity == identity) {
                closing.push_back(std::move(*it));
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
        // Closed once the list is settled: Unadvise may call back into scripts.
        for (Connection& connection : closing)
            close(connection);
    });
}
