#pragma once
// The control's own resource module: the archive "Gerlo.res" beside the
// server library, holding the bitmaps the grid draws itself (bitmap
// resources, 32 bits with alpha):
//
//   "CHECKED", "UNCHECKED"   11 x 12   header check box of check columns
//   "CB_2D_ITEM"             31 x 14   radio column glyph strip, 2 glyphs of
//                                      15 pixels: empty, marked
//
// User-interface thread only.

#include <string>

#include "platform/system/resource_module.h"

namespace tavlo::ui {
class Picture;
}

namespace tavlo::gerlo {

inline constexpr const char* CONTROL_RESOURCE_FILE = "Gerlo.res";

// Looked up on first use (beside the library holding this code, then along
// TAVLO_RESOURCE_PATH) and kept once found; null while it cannot be found.
const sys::ResourceModuleHandle& control_resource_module();

// Loads a bitmap resource of the control's module into `picture`. No module
// or no such bitmap raises sys::ResourceNotFoundError; the picture then
// stays as it was.
void load_control_bitmap(ui::Picture& picture, const std::string& name);

} // namespace tavlo::gerlo
