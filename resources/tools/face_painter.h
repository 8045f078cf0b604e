#pragma once
// Paints the faces of the control's picture buttons and title banners.

#include "platform/ui/picture.h"
#include "resources/tools/picture_list.h"

namespace tavlo::picgen {

// The face of `entry` in one language, normal or pressed, in the colours of
// `scheme`. Text that does not fit is set a pixel smaller at a time (with a
// note on standard error); text that cannot fit at all raises
// std::runtime_error naming the entry.
ui::Picture paint_face(const FaceEntry& entry, const Scheme& scheme, bool english, bool pressed);

// The size paint_face gives.
ui::Size face_size(const FaceEntry& entry, const Scheme& scheme, bool english);

} // namespace tavlo::picgen
