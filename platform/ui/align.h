#pragma once

namespace tavlo::ui {

// Docking of a control inside its parent's client area.
enum class Align { none, top, bottom, left, right, client };

// Which parent edges a control keeps its distance to when the parent resizes.
enum Anchor : unsigned {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
};

} // namespace tavlo::ui
