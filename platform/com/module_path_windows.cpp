/*
 * Finds the module that holds an address with GetModuleHandleExW, leaving its reference count
 * unchanged, and reads its file name into a buffer that doubles until the name fits.
 */
#include "platform/com/module_path.h"

#include <windows.h>

#include <string>

namespace tavlo::com {

std::filesystem::path library_path_of(const void* address) noexcept
{
    try {
        HMODULE module = nullptr;
        if (!GetModuleHandleExW(
                GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                static_cast<LPCWSTR>(address), &module))
            return {};
        // Long paths need more than MAX_PATH: grow until the name fits.
        std::wstring name(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
            if (length == 0)
                return {};
            // A length equal to the buffer size means the name was cut short, so the loop doubles
            // the buffer and tries again, for example 260 then 520 characters.
            if (length < name.size()) {
                name.resize(length);
                return std::filesystem::path(name);
            }
            name.resize(name.size() * 2);
        }
    } catch (...) {
        return {};
    }
}

} // namespace tavlo::com
