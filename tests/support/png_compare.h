#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavlo::test {

// How two PNG images differ, pixel by pixel (alpha included).
struct PngDifference {
    bool decoded = false; // both images decoded
    bool same_size = false;
    int width = 0;
    int height = 0;
    int max_channel_delta = 0; // largest difference of one channel
    std::size_t differing_pixels = 0; // pixels with a channel differing by more than the tolerance
    std::string error;
};

PngDifference compare_png(const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& actual,
    int channel_tolerance);

// Compares a rendered PNG with a reference file. A channel may differ by
// `channel_tolerance`, and up to `max_differing_fraction` of the pixels may
// differ by more (anti-aliasing across library versions). With
// TAVLO_UPDATE_GOLDEN=1 the reference is (re)written instead and the check
// passes. On failure the actual image is written beside the build for a look.
testing::AssertionResult matches_golden_png(const std::vector<std::uint8_t>& actual,
    const std::filesystem::path& golden, int channel_tolerance = 24, double max_differing_fraction = 0.002);

} // namespace tavlo::test
