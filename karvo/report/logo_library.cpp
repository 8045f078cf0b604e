#include "karvo/report/logo_library.h"

#include <memory>

#include "platform/system/resource_archive_error.h"

namespace tavlo::karvo {

sys::ResourceModuleHandle load_logo_library()
{
    static std::weak_ptr<const sys::ResourceArchive> shared;
    if (auto loaded = shared.lock())
        return loaded;
    sys::ResourceModuleHandle module;
    try {
        module = sys::load_resource_module(logo_library_name, sys::library_folder_of(&shared));
    } catch (const sys::ResourceArchiveError&) {
        module = nullptr;
    }
    shared = module;
    return module;
}

} // namespace tavlo::karvo
