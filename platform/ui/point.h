#pragma once

namespace tavlo::ui {

// A position in pixels.
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace tavlo::ui
