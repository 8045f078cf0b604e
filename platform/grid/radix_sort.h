#pragma once

#include <cstdint>
#include <vector>

namespace tavlo::grid {

// A record with the 64-bit key it sorts by.
struct KeyedRecord {
    std::uint64_t key;
    std::uint32_t record;
};

// Stable sort by key (unsigned order): a least-significant-digit radix sort,
// one byte per pass, skipping the bytes that every key shares. `scratch` is
// reused between calls to avoid reallocating.
void radix_sort(std::vector<KeyedRecord>& items, std::vector<KeyedRecord>& scratch);

}  // namespace tavlo::grid
