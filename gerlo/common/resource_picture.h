#pragma once
// Loading the pictures of the control's windows from resource modules.

#include <string>

#include "platform/system/resource_id.h"
#include "platform/system/resource_module.h"

namespace tavlo::ui {
class Picture;
}

namespace tavlo::gerlo {

// The decoders LoadResourcePicture offers, by its `kind` argument. Every
// other kind (2 included) loads nothing.
inline constexpr int GIF_PICTURE_KIND = 0;
inline constexpr int BITMAP_PICTURE_KIND = 1;
inline constexpr int PNG_PICTURE_KIND = 3;

// Loads the resource `name` of the current profile image module into
// `picture`: a GIF (kind 0) or PNG (kind 3) image read from a resource of
// type `resourceType`, or the bitmap resource of that name (kind 1, type
// ignored). The windows' pictures are PNGs in raw-data resources (type 10).
//
// No module, or no such resource, raises sys::ResourceNotFoundError
// ("Resource <name> not found"); data the decoder cannot read raises
// std::runtime_error. Either way the picture stays as it was.
void LoadResourcePicture(
    ui::Picture& picture, const std::string& name, const sys::ResourceId& resourceType, int kind);

// The same from a module the caller names (the control's own bitmaps, a
// module under test).
void load_module_picture(const sys::ResourceModuleHandle& module, ui::Picture& picture,
    const std::string& name, const sys::ResourceId& resourceType, int kind);

} // namespace tavlo::gerlo
