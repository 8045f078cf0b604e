/*
 * Loads the logo resource module and shares one handle among its holders, keeping only a weak
 * pointer itself.
 */
#include "karvo/report/logo_library.h"

#include <memory>

#include "platform/system/resource_archive_error.h"

namespace tavlo::karvo {

namespace {

// The pointer is weak, so the module unloads once its last holder lets go; the next call loads it
// again.
std::weak_ptr<const sys::ResourceArchive> g_shared;

} // namespace

sys::ResourceModuleHandle load_logo_library()
{
    // The address of g_shared serves to locate this library's own folder.
    return load_logo_library(sys::library_folder_of(&g_shared));
}

sys::ResourceModuleHandle load_logo_library(const std::string& caller_folder)
{
    auto& shared = g_shared;
    if (auto loaded = shared.lock())
        return loaded;
    sys::ResourceModuleHandle module;
    try {
        module = sys::load_resource_module(logo_library_name, caller_folder);
    } catch (const sys::ResourceArchiveError&) {
        // An archive error gives a null handle instead of an exception. lock() on the stored null
        // fails, so the next call tries the load again.
        module = nullptr;
    }
    shared = module;
    return module;
}

} // namespace tavlo::karvo
