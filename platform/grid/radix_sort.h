#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavlo::grid {

// A record with the 64-bit key it sorts by, and 32 bits the caller may use
// (they fill the padding and travel with the record).
struct KeyedRecord {
    std::uint64_t key;
    std::uint32_t record;
    std::uint32_t extra = 0;
};

// Stable sort by key (unsigned order): a least-significant-digit radix sort,
// one byte per pass, only over the bytes in which the keys differ. `scratch`
// is reused between calls to avoid reallocating.
void radix_sort(std::span<KeyedRecord> items, std::vector<KeyedRecord>& scratch);

} // namespace tavlo::grid
