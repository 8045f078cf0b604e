/*
 * Applies a change directly to the system registry and turns any std::system_error it throws into
 * a ComError with a Win32-facility HRESULT.
 */
#include <system_error>

#include "platform/com/com_error.h"
#include "platform/com/machine_registry.h"
#include "platform/com/system_registry.h"

namespace tavlo::com {

void edit_machine_registry(const std::function<void(RegistryEditor&)>& change)
{
    SystemRegistry registry;
    try {
        change(registry);
    } catch (const std::system_error& error) {
        // HRESULT_FROM_WIN32: a system error code in the Win32 facility.
        const auto code = static_cast<std::uint32_t>(error.code().value()) & 0xFFFFu;
        // Only the low 16 bits of the error value are kept, so error code 5 becomes 0x80070005.
        throw ComError(TAVLO_HR(0x80070000u | code), error.what());
    }
}

} // namespace tavlo::com
