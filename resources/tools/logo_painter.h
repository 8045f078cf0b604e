#pragma once
// The customer logos of the report library's logo archive.

#include "platform/ui/picture.h"
#include "resources/tools/picture_list.h"

namespace tavlo::picgen {

// An emblem in the customer's colour, the name beside it and the tag line
// under the name, on white.
ui::Picture paint_logo(const LogoEntry& logo);

} // namespace tavlo::picgen
