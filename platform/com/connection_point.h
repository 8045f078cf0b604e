#pragma once
// One connection point: the sinks a host connected for one event interface,
// and fire(), which calls every sink.
//
// A connection point is part of its object: AddRef and Release go to the
// object, so a host that holds the point keeps the object alive.
//
// fire() works on a snapshot of the sinks and keeps the object alive for the
// whole call, so a sink may unadvise itself or others, connect new sinks or
// release the object from inside its handler; a sink unadvised during the
// call is not called afterwards. A sink that does not know the event
// (DISP_E_MEMBERNOTFOUND, DISP_E_UNKNOWNNAME) counts as having handled it. The
// first sink that fails gives fire()'s result and the thread's error
// information (its exception's source and description).

#include <functional>
#include <vector>

#include "platform/com/event_argument.h"
#include "platform/com/interface_table.h"

namespace tavlo::com {

class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, const InterfaceTable& events);
    ~ConnectionPoint();
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // The sink must answer the event interface or IDispatch.
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

    const InterfaceTable& events() const { return m_events; }
    bool connected() const { return !m_connections.empty(); }

    // Called at the end of every successful Advise with the new cookie (the
    // place to greet a new sink with an event). Errors it throws are dropped:
    // the connection stands.
    void on_connect(std::function<void(DWORD cookie)> hook) { m_on_connect = std::move(hook); }

    // Calls event id on every sink; args in the order the event declares them.
    HRESULT fire_variants(DISPID id, const VARIANT* args, UINT count);
    // The same, on one connection only.
    HRESULT fire_variants_to(DWORD cookie, DISPID id, const VARIANT* args, UINT count);

    // The same with C++ values (see event_argument.h for how each travels).
    template <class... Args> HRESULT fire(DISPID id, Args&&... args)
    {
        const VARIANT values[sizeof...(Args) + 1] = { event_argument(args)..., VARIANT {} };
        return fire_where(0, id, values, static_cast<UINT>(sizeof...(Args)));
    }
    template <class... Args> HRESULT fire_to(DWORD cookie, DISPID id, Args&&... args)
    {
        const VARIANT values[sizeof...(Args) + 1] = { event_argument(args)..., VARIANT {} };
        return cookie ? fire_where(cookie, id, values, static_cast<UINT>(sizeof...(Args))) : S_OK;
    }

    // Releases every sink (the object is going away).
    void disconnect_all();

private:
    struct Connection {
        DWORD cookie;
        IDispatch* sink;
    };

    HRESULT fire_where(DWORD only_cookie, DISPID id, const VARIANT* args, UINT count);
    bool is_connected(DWORD cookie) const;

    IConnectionPointContainer& m_container;
    const InterfaceTable& m_events;
    std::vector<Connection> m_connections;
    DWORD m_next_cookie = 1;
    std::function<void(DWORD)> m_on_connect;
};

} // namespace tavlo::com
