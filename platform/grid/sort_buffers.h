#pragma once

#include <cstdint>
#include <vector>

#include "platform/grid/radix_sort.h"

namespace tavlo::grid {

// Working memory of a view's sorting, kept from one recompute to the next:
// memory fresh from the system costs more to fault in than the sorting
// itself. At a million records a grouping by keys of few values keeps some
// 16 MB of it, a sort key by key up to some 45 MB.
struct SortBuffers {
    // One array of keys by record for each sort key.
    std::vector<std::vector<std::uint64_t>> keys;
    std::vector<KeyedRecord> pairs;
    std::vector<KeyedRecord> scratch;
    // Packed codes by position, each text key's texts by position, and the
    // other half of a counting sort.
    std::vector<std::uint64_t> words;
    std::vector<std::vector<std::uint32_t>> text_ids;
    std::vector<std::uint32_t> order;
    // Where each position's groups start, for sorts key by key.
    std::vector<std::uint32_t> first_changes;

    // Gives the memory back, for a view that no longer sorts.
    void release() { *this = SortBuffers {}; }
};

} // namespace tavlo::grid
