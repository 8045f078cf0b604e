#pragma once

#include <cstdint>

// Virtual key codes as the classic desktop keyboard messages number them;
// letters and digits are their upper-case ASCII codes.
namespace tavlo::ui::vk {

inline constexpr std::uint16_t back = 0x08;
inline constexpr std::uint16_t tab = 0x09;
inline constexpr std::uint16_t enter = 0x0D;
inline constexpr std::uint16_t shift = 0x10;
inline constexpr std::uint16_t control = 0x11;
inline constexpr std::uint16_t alt = 0x12;
inline constexpr std::uint16_t escape = 0x1B;
inline constexpr std::uint16_t space = 0x20;
inline constexpr std::uint16_t prior = 0x21;
inline constexpr std::uint16_t next = 0x22;
inline constexpr std::uint16_t end = 0x23;
inline constexpr std::uint16_t home = 0x24;
inline constexpr std::uint16_t left = 0x25;
inline constexpr std::uint16_t up = 0x26;
inline constexpr std::uint16_t right = 0x27;
inline constexpr std::uint16_t down = 0x28;
inline constexpr std::uint16_t insert = 0x2D;
inline constexpr std::uint16_t del = 0x2E;
inline constexpr std::uint16_t apps = 0x5D;
inline constexpr std::uint16_t f1 = 0x70;
inline constexpr std::uint16_t f4 = 0x73;
inline constexpr std::uint16_t f10 = 0x79;

} // namespace tavlo::ui::vk
