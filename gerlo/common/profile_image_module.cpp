/*
 * Keeps one process-wide image archive handle that callers set explicitly. It also loads a
 * profile's archive; a failed load is logged and becomes a null handle, not an exception.
 */
#include "gerlo/common/profile_image_module.h"

#include <exception>
#include <string>

#include "gerlo/common/customer_profile.h"
#include "gerlo/common/log_file.h"

namespace tavlo::gerlo {

namespace {

sys::ResourceModuleHandle g_module;

} // namespace

const sys::ResourceModuleHandle& profile_image_module()
{
    return g_module;
}

void set_profile_image_module(sys::ResourceModuleHandle module)
{
    g_module = std::move(module);
}

sys::ResourceModuleHandle load_profile_image_module(const CustomerProfile& profile)
{
    const std::string file_name(profile.image_module);
    try {
        // This function's own address locates the library folder that is searched first.
        return sys::load_resource_module(
            file_name, sys::library_folder_of(reinterpret_cast<const void*>(&load_profile_image_module)));
    } catch (const std::exception& e) {
        WriteLog("Profile image module " + file_name + " : " + e.what());
        return nullptr;
    }
}

} // namespace tavlo::gerlo
