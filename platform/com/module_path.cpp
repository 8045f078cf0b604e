/*
 * Finds the loaded object that holds an address with dladdr and returns its canonical path, or its
 * absolute path when canonicalising fails.
 */
#include "platform/com/module_path.h"

#include <dlfcn.h>

namespace tavlo::com {

std::filesystem::path library_path_of(const void* address) noexcept
{
    try {
        Dl_info info {};
        // Empty when no loaded object holds the address or it has no file name.
        if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
            return {};
        std::error_code error;
        std::filesystem::path path = std::filesystem::weakly_canonical(info.dli_fname, error);
        if (error)
            path = std::filesystem::absolute(info.dli_fname, error);
        return error ? std::filesystem::path() : path;
    } catch (...) {
        return {};
    }
}

} // namespace tavlo::com
