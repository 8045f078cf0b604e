#pragma once
// IConnectionPointContainer for an object that raises events. The class adds
// one connection point per event interface in its constructor and fires
// through it:
//
//     m_events = &add_connection_point(test_events_table());
//     ...
//     m_events->fire(1, text, &value);

#include <memory>
#include <vector>

#include "platform/com/connection_point.h"

namespace tavlo::com {

class ConnectionPointContainerImpl : public IConnectionPointContainer {
public:
    IUnknown* interface_for(REFIID riid) { return riid == IID_IConnectionPointContainer ? this : nullptr; }

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

protected:
    ConnectionPointContainerImpl() = default;
    ~ConnectionPointContainerImpl();

    ConnectionPoint& add_connection_point(const InterfaceTable& events);

private:
    std::vector<std::unique_ptr<ConnectionPoint>> m_points;
};

} // namespace tavlo::com
