/*
 * Keeps the event connections the host makes. connect finds the object's default source interface,
 * creates a sink for it, lists the connection and only then advises the connection point.
 * disconnect and disconnect_all take entries off the list before closing them, where close
 * detaches the sink and unadvises when a cookie was recorded. Entries are matched by the object's
 * IUnknown identity.
 */
#include "hosts/script/connection_list.h"

#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "platform/com/com_error.h"
#include "platform/com/event_interface.h"

namespace tavlo::script {

namespace {

// Querying for IUnknown gives the pointer that identifies a COM object whichever interface it was
// reached through, so disconnect finds connections made through another pointer to the same
// object.
com::ComPtr<IUnknown> identity_of(IDispatch* object)
{
    com::ComPtr<IUnknown> identity;
    object->QueryInterface(IID_IUnknown, identity.put_void());
    return identity;
}

struct SourceInterface {
    IID iid {};
    EventSink::Names names;
};

AutomationError no_events(HRESULT hr, const std::string& why)
{
    return AutomationError(hr, "The object's events cannot be connected: " + why);
}

// The default source interface from the object's class information, with
// the names of its members in engine text.
SourceInterface find_source_interface(IDispatch* object)
{
    com::EventInterface events;
    try {
        events = com::default_event_interface(object);
    } catch (const com::ComError& error) {
        // Failures from reading the class information are rethrown as AutomationError with the
        // same code.
        throw no_events(error.code(), error.what());
    }
    SourceInterface result;
    result.iid = events.iid;
    for (const auto& [id, name] : events.names)
        result.names.emplace(id, utf16_to_js(name));
    return result;
}

} // namespace

ConnectionList::~ConnectionList()
{
    disconnect_all();
}

void ConnectionList::connect(ScriptHost& host, IDispatch* object, const std::string& prefix)
{
    SourceInterface source = find_source_interface(object);
    com::ComPtr<IConnectionPointContainer> container;
    HRESULT hr = object->QueryInterface(IID_IConnectionPointContainer, container.put_void());
    if (FAILED(hr) || !container)
        throw no_events(FAILED(hr) ? hr : E_NOINTERFACE, "it has no connection points");
    com::ComPtr<IConnectionPoint> point;
    hr = container->FindConnectionPoint(source.iid, point.put());
    if (FAILED(hr) || !point)
        throw no_events(
            FAILED(hr) ? hr : CONNECT_E_NOCONNECTION, "it has no connection point for its events");

    Connection connection;
    connection.identity = identity_of(object);
    connection.point = point;
    connection.sink = EventSink::create(host, source.iid, std::move(source.names), prefix);
    // Listed before Advise: the object may fire its first event from inside
    // Advise, and that handler may already disconnect the object.
    m_connections.push_back(connection);
    DWORD cookie = 0;
    hr = point->Advise(connection.sink.get(), &cookie);
    // The entry is searched for again rather than held as a pointer: a handler run inside Advise
    // may have connected another object, which can move the vector, or disconnected this one,
    // which removes the entry.
    Connection* listed = nullptr;
    for (Connection& entry : m_connections) {
        if (entry.sink == connection.sink)
            listed = &entry;
    }
    // On failure the sink is detached and its entry, if still listed, is removed, so no entry
    // refers to a connection that never existed.
    if (FAILED(hr)) {
        connection.sink->detach();
        if (listed != nullptr)
            m_connections.erase(m_connections.begin() + (listed - m_connections.data()));
        throw no_events(hr, AutomationError::standard_text(hr));
    }
    if (listed != nullptr) {
        listed->cookie = cookie;
    } else {
        connection.cookie = cookie;
        close(connection);
    }
}

void ConnectionList::close(Connection& connection)
{
    connection.sink->detach();
    // An entry removed while Advise was still running has no cookie yet, so close then only
    // detaches its sink.
    if (connection.cookie != 0 && connection.point)
        connection.point->Unadvise(connection.cookie);
}

void ConnectionList::disconnect(IDispatch* object)
{
    const com::ComPtr<IUnknown> identity = identity_of(object);
    std::vector<Connection> closing;
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (it->identity == identity) {
            closing.push_back(std::move(*it));
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
    // Closed after the list is settled: Unadvise may call back into the host.
    for (Connection& connection : closing)
        close(connection);
}

void ConnectionList::disconnect_all()
{
    // Moving the list out first lets a callback from Unadvise change m_connections without
    // disturbing this loop; clear makes sure the moved-from vector is empty.
    std::vector<Connection> closing = std::move(m_connections);
    m_connections.clear();
    for (Connection& connection : closing)
        close(connection);
}

} // namespace tavlo::script
