#pragma once
// Every automation object the script holds, so that the host can release them
// all before the runtime shuts down, whatever the engine's collector did. A
// script object refers to its entry by address; an address is only used
// after find() has confirmed that the entry still exists.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "hosts/script/dispatch_object.h"

namespace tavlo::script {

class DispatchRegistry {
public:
    DispatchObject* add(com::ComPtr<IDispatch> object);
    DispatchObject* find(const void* entry) const;
    void remove(const void* entry);
    // Releases every object and forgets every entry.
    void release_all();
    std::size_t size() const { return m_objects.size(); }

private:
    std::unordered_map<const void*, std::unique_ptr<DispatchObject>> m_objects;
};

} // namespace tavlo::script
