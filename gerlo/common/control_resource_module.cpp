#include "gerlo/common/control_resource_module.h"

#include "gerlo/common/resource_picture.h"
#include "platform/system/resource_id.h"

namespace tavlo::gerlo {

namespace {

sys::ResourceModuleHandle g_module;

} // namespace

const sys::ResourceModuleHandle& control_resource_module()
{
    // A damaged archive is not caught here: it is part of the installation,
    // and its error names the file.
    if (!g_module)
        g_module = sys::load_resource_module(CONTROL_RESOURCE_FILE,
            sys::library_folder_of(reinterpret_cast<const void*>(&control_resource_module)));
    return g_module;
}

void load_control_bitmap(ui::Picture& picture, const std::string& name)
{
    load_module_picture(
        control_resource_module(), picture, name, sys::ResourceId(sys::rt_bitmap), BITMAP_PICTURE_KIND);
}

} // namespace tavlo::gerlo
