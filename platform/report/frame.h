#pragma once
// The frame drawn around a memo or a picture: which sides, how wide (report
// units) and in which colour.

#include <cstdint>

#include "platform/report/colour.h"

namespace tavlo::report {

enum FrameSideBits : std::uint8_t {
    frame_left = 1,
    frame_top = 2,
    frame_right = 4,
    frame_bottom = 8,
    frame_all = 15,
};

struct Frame {
    std::uint8_t sides = 0;
    double width = 1.0;
    Colour colour = black;

    friend bool operator==(const Frame&, const Frame&) = default;
};

} // namespace tavlo::report
