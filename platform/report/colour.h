#pragma once
// Colours as the system stores them: 32-bit, red in the low byte, then
// green, then blue.

#include <cstdint>

namespace tavlo::report {

using Colour = std::uint32_t;

inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;

constexpr Colour rgb(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned red_of(Colour colour)
{
    return colour & 0xFFu;
}
constexpr unsigned green_of(Colour colour)
{
    return (colour >> 8) & 0xFFu;
}
constexpr unsigned blue_of(Colour colour)
{
    return (colour >> 16) & 0xFFu;
}

} // namespace tavlo::report
