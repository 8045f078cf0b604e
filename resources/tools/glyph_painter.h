#pragma once
// The control's own bitmaps: the header check boxes of check columns and the
// glyph strip of radio columns.

#include "platform/ui/picture.h"

namespace tavlo::picgen {

// "CHECKED" and "UNCHECKED": 11 x 12, an 11 x 11 box on top, the last row
// clear.
ui::Picture paint_header_check(bool checked);

// "CB_2D_ITEM": 31 x 14, two flat glyphs of 15 x 14 side by side (empty,
// marked); the 31st column is clear.
ui::Picture paint_radio_strip();

} // namespace tavlo::picgen
