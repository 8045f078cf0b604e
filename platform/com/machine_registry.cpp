/*
 * Applies a change to the registry file at registry_path() through RegistryStore::update, passing
 * the store as the editor.
 */
#include "platform/com/machine_registry.h"

#include "platform/com/registry_store.h"
#include "platform/com/system_root.h"

namespace tavlo::com {

void edit_machine_registry(const std::function<void(RegistryEditor&)>& change)
{
    RegistryStore::update(registry_path(), [&](RegistryStore& registry) { change(registry); });
}

} // namespace tavlo::com
