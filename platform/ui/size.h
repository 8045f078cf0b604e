#pragma once

namespace tavlo::ui {

// An extent in pixels.
struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

} // namespace tavlo::ui
