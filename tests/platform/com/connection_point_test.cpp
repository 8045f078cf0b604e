// Events: connecting sinks the way a script host does (FindConnectionPoint,
// Advise with an IDispatch sink) and raising events through them.

#include <gtest/gtest.h>

#include "platform/com/connection_point_container_impl.h"
#include "platform/com/table_builder.h"
#include "tests/platform/com/test_server/test_object_interface.h"
#include "tests/platform/com/test_server_client.h"

namespace tavlo::test {
namespace {

// Dispatch id of the test object member that the raise helper invokes as a method; the
// expectations below show that calling it fires OnChanged on every advised sink.
constexpr DISPID raise_id = 6;
// Event ids as they appear in a sink's calls list: OnChanged is fired by raise_id, and OnPing
// arrives right after each Advise.
constexpr DISPID on_changed = 1;
constexpr DISPID on_ping = 2;

ComPtr<EventSink> make_sink()
{
    return ComPtr<EventSink>::adopt(tavlo::com::make_object<EventSink>());
}

class ConnectionPointTest : public testing::Test {
protected:
    // Every test starts with the object and its ITestObjectEvents connection point; a failed
    // ASSERT here ends SetUp and the test body does not run.
    void SetUp() override
    {
        m_object = create_test_object();
        ASSERT_TRUE(m_object);
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(m_object->QueryInterface(IID_IConnectionPointContainer, container.put_void()), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(IID_ITestObjectEvents, m_point.put()), S_OK);
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void; a cookie of 0 is never a valid connection.
    DWORD advise(EventSink* sink)
    {
        DWORD cookie = 0;
        EXPECT_EQ(m_point->Advise(sink, &cookie), S_OK);
        EXPECT_NE(cookie, 0u);
        return cookie;
    }

    // The Variant holding the text outlives the call. Arguments are given in parameter order, so
    // the sink sees the text as rgvarg[1] and the value as rgvarg[0].
    CallResult raise(const char16_t* text, LONG value)
    {
        Variant argument(text);
        return call(m_object.get(), raise_id, DISPATCH_METHOD, { argument.value(), i4(value) });
    }

    ComPtr<IDispatch> m_object;
    ComPtr<IConnectionPoint> m_point;
};

// OnChanged(AText, AValue by reference): each sink doubles the value.
HRESULT double_the_value(DISPID id, DISPPARAMS* params, EXCEPINFO*)
{
    // Other events, such as the greeting ping sent on Advise, pass through untouched.
    if (id != on_changed)
        return S_OK;
    EXPECT_EQ(params->cArgs, 2u);
    EXPECT_EQ(params->rgvarg[1].vt, VT_BSTR);
    EXPECT_EQ(tavlo::com::bstr_view(params->rgvarg[1].bstrVal), u"hello");
    // The value comes by reference, so the write through plVal is what the raiser reads back after
    // the event.
    EXPECT_EQ(params->rgvarg[0].vt, VT_BYREF | VT_I4);
    *params->rgvarg[0].plVal *= 2;
    return S_OK;
}

TEST_F(ConnectionPointTest, SinksReceiveEventsAndWriteBack)
{
    auto first = make_sink();
    auto second = make_sink();
    first->handler = double_the_value;
    second->handler = double_the_value;
    advise(first.get());
    // Every new connection is greeted at once.
    EXPECT_EQ(first->calls, std::vector<DISPID> { on_ping });
    advise(second.get());
    EXPECT_EQ(first->calls, std::vector<DISPID> { on_ping });
    EXPECT_EQ(second->calls, std::vector<DISPID> { on_ping });

    // Worked number: 5 is doubled by the first sink to 10 and by the second to 20. The raise
    // method returns the value its sinks wrote back.
    CallResult result = raise(u"hello", 5);
    ASSERT_EQ(result.hr, S_OK);
    EXPECT_EQ(result.value.to_int(), 20);
    EXPECT_EQ(first->calls, (std::vector<DISPID> { on_ping, on_changed }));
}

TEST_F(ConnectionPointTest, UnadviseStopsEvents)
{
    auto sink = make_sink();
    const DWORD cookie = advise(sink.get());
    // A cookie that was never issued is rejected, and unadvising the same cookie twice fails the
    // second time.
    EXPECT_EQ(m_point->Unadvise(cookie + 100), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(m_point->Unadvise(cookie), S_OK);
    EXPECT_EQ(m_point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    // With no sinks left, nothing doubles the value, so 1 comes back unchanged.
    EXPECT_EQ(raise(u"hello", 1).value.to_int(), 1);
    EXPECT_EQ(sink->calls, std::vector<DISPID> { on_ping });
}

TEST_F(ConnectionPointTest, SinkMayUnadviseDuringAnEvent)
{
    auto first = make_sink();
    auto second = make_sink();
    const DWORD first_cookie = advise(first.get());
    const DWORD second_cookie = advise(second.get());
    // The handler drops both connections, including the second sink that has not yet been called
    // in this round.
    first->handler = [&](DISPID id, DISPPARAMS*, EXCEPINFO*) {
        if (id == on_changed) {
            EXPECT_EQ(m_point->Unadvise(first_cookie), S_OK);
            EXPECT_EQ(m_point->Unadvise(second_cookie), S_OK);
        }
        return S_OK;
    };
    EXPECT_EQ(raise(u"x", 3).hr, S_OK);
    // The second sink was unadvised before its turn came.
    EXPECT_EQ(second->calls, std::vector<DISPID> { on_ping });
    ComPtr<IEnumConnections> connections;
    ASSERT_EQ(m_point->EnumConnections(connections.put()), S_OK);
    CONNECTDATA data {};
    // S_FALSE on the first Next means no connection is left.
    EXPECT_EQ(connections->Next(1, &data, nullptr), S_FALSE);
}

TEST_F(ConnectionPointTest, SinkFailureReachesTheCaller)
{
    auto sink = make_sink();
    advise(sink.get());
    sink->handler = [](DISPID id, DISPPARAMS*, EXCEPINFO* excep) -> HRESULT {
        if (id != on_changed)
            return S_OK;
        // A sink reports failure the IDispatch way. The raiser turns the scode into its own result
        // and the description into the thread's error information.
        excep->bstrDescription = SysAllocString(u"handler broke");
        excep->scode = E_ACCESSDENIED;
        return DISP_E_EXCEPTION;
    };
    EXPECT_EQ(raise(u"x", 3).hr, E_ACCESSDENIED);
    EXPECT_EQ(error_description(), "handler broke");

    // A sink that has no handler for the event does not fail it.
    sink->handler = [](DISPID, DISPPARAMS*, EXCEPINFO*) -> HRESULT { return DISP_E_MEMBERNOTFOUND; };
    EXPECT_EQ(raise(u"x", 3).hr, S_OK);
}

TEST_F(ConnectionPointTest, ContainerAndEnumerationAgree)
{
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(m_point->GetConnectionPointContainer(container.put()), S_OK);
    ComPtr<IConnectionPoint> missing;
    // The container has no point for IDispatch, only for the events interface.
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, missing.put()), CONNECT_E_NOCONNECTION);
    IID iid {};
    ASSERT_EQ(m_point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_ITestObjectEvents);

    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(container->EnumConnectionPoints(points.put()), S_OK);
    IConnectionPoint* found[2] = {};
    ULONG fetched = 0;
    // Asking for two points yields one, with S_FALSE, so this container has exactly one connection
    // point.
    EXPECT_EQ(points->Next(2, found, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(found[0], m_point.get());
    // The enumerator hands out referenced pointers, which the caller must release, as with
    // data.pUnk below.
    found[0]->Release();

    auto sink = make_sink();
    const DWORD cookie = advise(sink.get());
    ComPtr<IEnumConnections> connections;
    ASSERT_EQ(m_point->EnumConnections(connections.put()), S_OK);
    CONNECTDATA data {};
    ASSERT_EQ(connections->Next(1, &data, nullptr), S_OK);
    EXPECT_EQ(data.dwCookie, cookie);
    data.pUnk->Release();
}

TEST_F(ConnectionPointTest, SinkMustAnswerTheEventInterfaceOrIDispatch)
{
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(m_object->QueryInterface(IID_IConnectionPointContainer, container.put_void()), S_OK);
    // An enumerator answers neither interface.
    ComPtr<IEnumConnectionPoints> enumerator;
    ASSERT_EQ(container->EnumConnectionPoints(enumerator.put()), S_OK);
    DWORD cookie = 7;
    // The enumerator is neither the events interface nor IDispatch, so Advise fails and resets the
    // cookie from 7 to 0.
    EXPECT_EQ(m_point->Advise(enumerator.get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(m_point->Advise(nullptr, &cookie), E_POINTER);
}

// An object that raises events, to fire from C++ with nobody else holding it.
const tavlo::com::InterfaceTable& probe_events()
{
    using namespace tavlo::com;
    // Built once on first use. It declares one event, OnKey with id 1, taking a by-reference
    // short.
    static const InterfaceTable table("IProbeEvents", IID_ITestObjectEvents, "", InterfaceKind::Dispatch,
        { event(1, "OnKey", { arg("Key", VT_I2 | VT_BYREF) }) });
    return table;
}

// A minimal event source: its constructor registers one connection point on the container and
// keeps the reference that add_connection_point returns.
class EventSource final : public tavlo::com::Object<tavlo::com::ConnectionPointContainerImpl> {
public:
    EventSource()
        : m_point(add_connection_point(probe_events()))
    { }
    tavlo::com::ConnectionPoint& point() { return m_point; }

private:
    tavlo::com::ConnectionPoint& m_point;
};

TEST(ConnectionPointFire, SinkMayReleaseTheLastReferenceDuringAnEvent)
{
    // The source keeps the reference from make_object, which the test never wraps. The handler
    // gives it up in the middle of fire.
    EventSource* source = tavlo::com::make_object<EventSource>();
    auto sink = make_sink();
    DWORD cookie = 0;
    ASSERT_EQ(source->point().Advise(sink.get(), &cookie), S_OK);
    sink->handler = [&](DISPID, DISPPARAMS* params, EXCEPINFO*) {
        *params->rgvarg[0].piVal = 0;
        // The host lets go of the object from inside its handler.
        source->Release();
        return S_OK;
    };
    const long before = sink->calls.size();
    SHORT key = 'a';
    // fire passes the key's address for the by-reference short. The handler both writes 0 through
    // it and releases the source, and fire must still return S_OK.
    EXPECT_EQ(source->point().fire(1, &key), S_OK);
    EXPECT_EQ(key, 0);
    // The release inside the handler must not drop or repeat the delivery: exactly one more call
    // is recorded.
    EXPECT_EQ(static_cast<long>(sink->calls.size()), before + 1);
}

} // namespace
} // namespace tavlo::test
