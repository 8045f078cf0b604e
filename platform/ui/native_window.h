#pragma once

namespace tavlo::ui {

// What a backend keeps per shown form (a native window, or nothing).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
};

} // namespace tavlo::ui
