/*
 * Sorts keyed records stably by key. Small inputs use a comparison sort, and larger ones use
 * byte-wise counting passes. The histograms for all needed passes are built in a single read of
 * the items. Each pass then scatters the records between the items and `scratch`, alternating
 * direction.
 */
#include "platform/grid/radix_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tavlo::grid {

namespace {

// Below this a comparison sort beats the histogram passes.
constexpr std::size_t k_small = 256;

} // namespace

void radix_sort(std::span<KeyedRecord> items, std::vector<KeyedRecord>& scratch)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    if (n < k_small) {
        std::stable_sort(items.begin(), items.end(),
            [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; });
        return;
    }
    // Bytes that every key shares need no pass.
    const std::uint64_t first = items[0].key;
    std::uint64_t differing = 0;
    // XOR with the first key marks every bit that varies. For example, keys 0x0105 and 0x0205
    // differ only in byte 1, so only one pass is made.
    for (const KeyedRecord& item : items)
        differing |= item.key ^ first;
    if (differing == 0)
        return;
    int passes[8];
    int pass_count = 0;
    for (int byte = 0; byte < 8; ++byte) {
        if ((differing >> (byte * 8)) & 0xFF)
            passes[pass_count++] = byte;
    }
    // All histograms are counted up front. They stay valid because a pass only reorders the
    // records and never changes a key.
    std::vector<std::array<std::size_t, 256>> counts(static_cast<std::size_t>(pass_count));
    for (auto& c : counts)
        c.fill(0);
    for (const KeyedRecord& item : items) {
        for (int p = 0; p < pass_count; ++p)
            ++counts[static_cast<std::size_t>(p)][(item.key >> (passes[p] * 8)) & 0xFF];
    }
    scratch.resize(n);
    KeyedRecord* source = items.data();
    KeyedRecord* target = scratch.data();
    for (int p = 0; p < pass_count; ++p) {
        const auto& count = counts[static_cast<std::size_t>(p)];
        const int shift = passes[p] * 8;
        std::array<std::size_t, 256> offset;
        std::size_t sum = 0;
        // This is an exclusive prefix sum: bucket b starts after all smaller bytes. Scanning i in
        // ascending order keeps equal bytes in their prior order, which makes each pass stable.
        for (std::size_t b = 0; b < 256; ++b) {
            offset[b] = sum;
            sum += count[b];
        }
        for (std::size_t i = 0; i < n; ++i) {
            const KeyedRecord& item = source[i];
            target[offset[(item.key >> shift) & 0xFF]++] = item;
        }
        std::swap(source, target);
    }
    // An odd number of passes leaves the result in scratch, so it is copied back.
    if (source != items.data())
        std::copy(source, source + n, items.data());
}

} // namespace tavlo::grid
