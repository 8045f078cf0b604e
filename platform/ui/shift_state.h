#pragma once

namespace tavlo::ui {

enum class MouseButton { left, right, middle };

// Modifier keys and mouse buttons held during an input event.
enum ShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using ShiftState = unsigned;

} // namespace tavlo::ui
