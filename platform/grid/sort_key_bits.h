/*
 * Maps each numeric cell type to a 64-bit radix key, with the overload chosen by the argument
 * type.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace tavlo::grid {

// 64-bit keys of numeric cells whose unsigned order is the values' order.

constexpr std::uint64_t k_sort_sign_bit = std::uint64_t(1) << 63;

inline std::uint64_t signed_key(std::int64_t v)
{
    // Flipping the sign bit puts negatives below positives: -1 maps to 0x7FFF…FFFF and 0 to
    // 0x8000…0000.
    return static_cast<std::uint64_t>(v) ^ k_sort_sign_bit;
}

inline std::uint64_t double_key(double d)
{
    if (d == 0.0)
        d = 0.0; // -0 and +0 are one value
    auto bits = std::bit_cast<std::uint64_t>(d);
    // Negative doubles are fully inverted, so larger magnitudes sort lower. Positives only gain
    // the sign bit, which places them above every negative.
    return (bits & k_sort_sign_bit) ? ~bits : bits | k_sort_sign_bit;
}

inline std::uint64_t numeric_key(std::uint8_t v)
{
    // Any non-zero byte counts as 1.
    return std::uint64_t(v != 0);
}
inline std::uint64_t numeric_key(std::int16_t v)
{
    return signed_key(v);
}
inline std::uint64_t numeric_key(std::uint16_t v)
{
    return std::uint64_t(v);
}
inline std::uint64_t numeric_key(std::int32_t v)
{
    return signed_key(v);
}
inline std::uint64_t numeric_key(std::int64_t v)
{
    return signed_key(v);
}
inline std::uint64_t numeric_key(double v)
{
    return double_key(v);
}

} // namespace tavlo::grid
