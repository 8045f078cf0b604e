#include "hosts/script/dispatch_registry.h"

namespace tavlo::script {

DispatchObject* DispatchRegistry::add(com::ComPtr<IDispatch> object)
{
    auto entry = std::make_unique<DispatchObject>(std::move(object));
    DispatchObject* address = entry.get();
    m_objects.emplace(address, std::move(entry));
    return address;
}

DispatchObject* DispatchRegistry::find(const void* entry) const
{
    const auto found = m_objects.find(entry);
    return found == m_objects.end() ? nullptr : found->second.get();
}

void DispatchRegistry::remove(const void* entry)
{
    const auto found = m_objects.find(entry);
    if (found == m_objects.end())
        return;
    // Out of the map before the release: a server's destructor may call back
    // into the host (an event), which must not see a half-removed entry.
    std::unique_ptr<DispatchObject> object = std::move(found->second);
    m_objects.erase(found);
    object.reset();
}

void DispatchRegistry::release_all()
{
    auto objects = std::move(m_objects);
    m_objects.clear();
    for (auto& [address, object] : objects)
        object->release();
}

} // namespace tavlo::script
