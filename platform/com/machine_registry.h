#pragma once
// The registry that servers register in and creation reads: the registry file
// of the current system root (system_root.h), or the system's own registry on
// Windows.

#include <functional>

#include "platform/com/registry_editor.h"

namespace tavlo::com {

// Applies change to the registry. The registry file keeps nothing of a change
// that throws; the system's registry has no transactions, so whoever changes
// it removes what a failed change left.
void edit_machine_registry(const std::function<void(RegistryEditor&)>& change);

} // namespace tavlo::com
