/*
 * Keeps the sinks connected to one event interface of an object, each stored as an IDispatch
 * pointer under a cookie, and calls them by dispatch ID. Reference counting is delegated to the
 * container, so the point shares the object's lifetime. Advise and Unadvise edit the list.
 * fire_where works on an AddRef'd snapshot while keeping the container alive, then reports the
 * first failure. disconnect_all, also run by the destructor, releases whatever remains.
 */
#include "platform/com/connection_point.h"

#include <algorithm>
#include <string>

#include "platform/com/api.h"
#include "platform/com/connection_enumerator.h"
#include "platform/com/guard.h"
#include "platform/com/object.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

namespace {

std::string text_of(BSTR text)
{
    // Copies up to the BSTR's length, so embedded NULs are kept.
    return text ? utf16_to_utf8(std::u16string(text, SysStringLen(text))) : std::string();
}

} // namespace

ConnectionPoint::ConnectionPoint(IConnectionPointContainer& container, const InterfaceTable& events)
    : m_container(container)
    , m_events(events)
{ }

ConnectionPoint::~ConnectionPoint()
{
    disconnect_all();
}

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // Only IUnknown and IConnectionPoint are answered, both with this pointer.
    if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
        *object = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ConnectionPoint::AddRef()
{
    return m_container.AddRef();
}

ULONG ConnectionPoint::Release()
{
    return m_container.Release();
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = m_events.iid();
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    m_container.AddRef();
    *container = &m_container;
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    void* answered = nullptr;
    // The event interface is tried first, then IDispatch. Either way, the reference QueryInterface
    // added becomes the connection's own, released by Unadvise or disconnect_all.
    if (FAILED(sink->QueryInterface(m_events.iid(), &answered)) || !answered) {
        answered = nullptr;
        if (FAILED(sink->QueryInterface(IID_IDispatch, &answered)) || !answered)
            return CONNECT_E_CANNOTCONNECT;
    }
    // Cookies count up from 1 and skip 0 after wrapping, because 0 means every sink to fire_where
    // and is ignored by the single-sink fire calls.
    const DWORD new_cookie = m_next_cookie++;
    if (m_next_cookie == 0)
        m_next_cookie = 1;
    m_connections.push_back({ new_cookie, static_cast<IDispatch*>(answered) });
    *cookie = new_cookie;
    if (m_on_connect) {
        try {
            m_on_connect(new_cookie);
        } catch (...) {
            // The sink is connected; what the owner does on connection is its own affair.
        }
    }
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    auto it = std::find_if(
        m_connections.begin(), m_connections.end(), [&](const Connection& c) { return c.cookie == cookie; });
    if (it == m_connections.end())
        return CONNECT_E_NOCONNECTION;
    // Erased before Release, so code run by the release sees the list without this sink.
    IDispatch* sink = it->sink;
    m_connections.erase(it);
    // Last: releasing may run the sink's code, which may call us again.
    sink->Release();
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    if (!connections)
        return E_POINTER;
    // The enumerator AddRefs each sink itself, so these entries hold no references of their own.
    std::vector<CONNECTDATA> items;
    for (const Connection& connection : m_connections)
        items.push_back({ connection.sink, connection.cookie });
    *connections = make_object<ConnectionEnumerator>(items);
    return S_OK;
}

bool ConnectionPoint::is_connected(DWORD cookie) const
{
    return std::any_of(
        m_connections.begin(), m_connections.end(), [&](const Connection& c) { return c.cookie == cookie; });
}

HRESULT ConnectionPoint::fire_variants(DISPID id, const VARIANT* args, UINT count)
{
    return fire_where(0, id, args, count);
}

HRESULT ConnectionPoint::fire_variants_to(DWORD cookie, DISPID id, const VARIANT* args, UINT count)
{
    // Cookie 0 sends nothing and succeeds, instead of reaching fire_where, where 0 would mean
    // every sink.
    return cookie ? fire_where(cookie, id, args, count) : S_OK;
}

HRESULT ConnectionPoint::fire_where(DWORD only_cookie, DISPID id, const VARIANT* args, UINT count)
{
    if (m_connections.empty())
        return S_OK;
    // A count of 0 with null args is allowed and sends no arguments.
    if (count && !args)
        return E_INVALIDARG;
    // Dispatch arguments go last-first; sinks write through by-reference ones.
    std::vector<VARIANT> reversed(args, args + count);
    // Arguments (a, b, c) become rgvarg [c, b, a]. These are bitwise copies that are never
    // cleared, so the caller keeps ownership of anything in args.
    std::reverse(reversed.begin(), reversed.end());

    std::vector<Connection> snapshot;
    for (const Connection& connection : m_connections) {
        if (only_cookie && connection.cookie != only_cookie)
            continue;
        // Each snapshot sink gets its own reference, so an Unadvise inside a handler cannot free
        // it mid-loop.
        connection.sink->AddRef();
        snapshot.push_back(connection);
    }
    // A sink may release the object's last outside reference.
    m_container.AddRef();

    HRESULT first_failure = S_OK;
    std::string source;
    std::string description;
    for (const Connection& connection : snapshot) {
        // Skips sinks unadvised by an earlier handler during this same call.
        if (!is_connected(connection.cookie))
            continue;
        // No named arguments: a plain method call.
        DISPPARAMS params { reversed.empty() ? nullptr : reversed.data(), nullptr, count, 0 };
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO excep {};
        UINT arg_err = 0;
        HRESULT hr = connection.sink->Invoke(
            id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, &excep, &arg_err);
        // The event's return value is discarded.
        VariantClear(&result);
        if (hr == DISP_E_EXCEPTION) {
            // Deferred fill-in must complete the exception before its strings are read.
            if (excep.pfnDeferredFillIn)
                excep.pfnDeferredFillIn(&excep);
            if (first_failure == S_OK) {
                source = text_of(excep.bstrSource);
                description = text_of(excep.bstrDescription);
            }
            // An exception carrying a success scode is reported as E_FAIL.
            hr = FAILED(excep.scode) ? excep.scode : E_FAIL;
        } else if (FAILED(hr) && first_failure == S_OK) {
            source.clear();
            description = "The event handler failed";
        }
        // Freed for every sink, since text_of already copied whatever was kept.
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrHelpFile);
        // Unknown events count as handled and never become first_failure.
        if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME)
            continue;
        if (FAILED(hr) && first_failure == S_OK)
            first_failure = hr;
    }
    for (const Connection& connection : snapshot)
        connection.sink->Release();
    // Error information is set only when some sink failed, before the container may be destroyed.
    if (FAILED(first_failure))
        set_error(first_failure, source, description);
    // Last: this may destroy the object and this connection point with it.
    m_container.Release();
    return first_failure;
}

void ConnectionPoint::disconnect_all()
{
    std::vector<Connection> connections;
    // Swapped out first, so the list is already empty when any sink's release code calls back in.
    connections.swap(m_connections);
    for (const Connection& connection : connections)
        connection.sink->Release();
}

} // namespace tavlo::com
