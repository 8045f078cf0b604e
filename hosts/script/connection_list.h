#pragma once
// The event connections WScript.ConnectObject made: each one an advised sink
// on an object's connection point for its default source interface.

#include <string>
#include <vector>

#include "hosts/script/event_sink.h"
#include "platform/com/com.h"
#include "platform/com/com_ptr.h"

namespace tavlo::script {

class ScriptHost;

class ConnectionList {
public:
    ConnectionList() = default;
    ~ConnectionList();
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;

    // Connects the object's events to the script functions prefix + event
    // name (prefix in engine text). Throws AutomationError when the object
    // has no default source interface or refuses the connection.
    void connect(ScriptHost& host, IDispatch* object, const std::string& prefix);

    // Drops every connection of the object (none is not an error).
    void disconnect(IDispatch* object);
    void disconnect_all();

private:
    struct Connection {
        com::ComPtr<IUnknown> identity;
        com::ComPtr<IConnectionPoint> point;
        DWORD cookie = 0;
        com::ComPtr<EventSink> sink;
    };

    static void close(Connection& connection);

    std::vector<Connection> m_connections;
};

} // namespace tavlo::script
