#include "gerlo/common/resource_picture.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "gerlo/common/gif_decoder.h"
#include "gerlo/common/profile_image_module.h"
#include "platform/system/resource_not_found_error.h"
#include "platform/ui/picture.h"

namespace tavlo::gerlo {

namespace {

std::vector<std::uint8_t> resource_bytes(
    const sys::ResourceModuleHandle& module, const std::string& name, const sys::ResourceId& type)
{
    // A name the system could not hold as a resource name (empty, with a
    // NUL) names nothing in any module.
    std::optional<sys::ResourceId> id;
    try {
        id.emplace(name);
    } catch (const std::invalid_argument&) {
        throw sys::ResourceNotFoundError(name);
    }
    return sys::find_resource(module, *id, type);
}

} // namespace

void load_module_picture(const sys::ResourceModuleHandle& module, ui::Picture& picture,
    const std::string& name, const sys::ResourceId& resourceType, int kind)
{
    if (kind != GIF_PICTURE_KIND && kind != BITMAP_PICTURE_KIND && kind != PNG_PICTURE_KIND)
        return;
    const auto bytes = resource_bytes(
        module, name, kind == BITMAP_PICTURE_KIND ? sys::ResourceId(sys::rt_bitmap) : resourceType);
    // The decoders' messages say what is wrong, not with which resource.
    try {
        if (kind == GIF_PICTURE_KIND)
            picture = decode_gif(bytes);
        else if (kind == BITMAP_PICTURE_KIND)
            picture.load_bmp(bytes);
        else
            picture.load_png(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Resource " + name + ": " + e.what());
    }
}

void LoadResourcePicture(
    ui::Picture& picture, const std::string& name, const sys::ResourceId& resourceType, int kind)
{
    load_module_picture(profile_image_module(), picture, name, resourceType, kind);
}

} // namespace tavlo::gerlo
