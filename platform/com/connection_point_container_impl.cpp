/*
 * Keeps one owned connection point per event interface, each added by the subclass through
 * add_connection_point, and answers the standard container queries from that list. Enumeration
 * hands an enumerator the raw pointers of all points. Lookup compares the interface identifier of
 * each point's event table with the one asked for.
 */
#include "platform/com/connection_point_container_impl.h"

#include "platform/com/connection_point_enumerator.h"

namespace tavlo::com {

ConnectionPointContainerImpl::~ConnectionPointContainerImpl() = default;

ConnectionPoint& ConnectionPointContainerImpl::add_connection_point(const InterfaceTable& events)
{
    m_points.push_back(std::make_unique<ConnectionPoint>(*this, events));
    return *m_points.back();
}

HRESULT ConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (!points)
        return E_POINTER;
    std::vector<IConnectionPoint*> items;
    for (const auto& point : m_points)
        items.push_back(point.get());
    *points = make_object<ConnectionPointEnumerator>(items);
    return S_OK;
}

HRESULT ConnectionPointContainerImpl::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    for (const auto& candidate : m_points) {
        // The first match wins, so a second point for the same interface would never be found.
        if (candidate->events().iid() == riid) {
            candidate->AddRef();
            *point = candidate.get();
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

} // namespace tavlo::com
