#pragma once

namespace tavlo::ui {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

// How text is placed in a rectangle. With `prefix` an "&" underlines the next
// character (and "&&" shows one "&"), as captions with accelerators need.
struct TextFormat {
    HAlign h_align = HAlign::left;
    VAlign v_align = VAlign::top;
    bool word_break = false;
    bool end_ellipsis = false;
    bool prefix = false;
    bool clip = true;
};

} // namespace tavlo::ui
