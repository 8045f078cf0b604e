#include "platform/grid/radix_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tavlo::grid {

namespace {

// Below this a comparison sort beats eight histogram passes.
constexpr std::size_t k_small = 256;

}  // namespace

void radix_sort(std::vector<KeyedRecord>& items, std::vector<KeyedRecord>& scratch)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    if (n < k_small) {
        std::stable_sort(items.begin(), items.end(),
            [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; });
        return;
    }
    std::vector<std::array<std::size_t, 256>> counts(8);
    for (auto& c : counts)
        c.fill(0);
    for (const KeyedRecord& item : items) {
        std::uint64_t key = item.key;
        for (int pass = 0; pass < 8; ++pass)
            ++counts[static_cast<std::size_t>(pass)][(key >> (pass * 8)) & 0xFF];
    }
    scratch.resize(n);
    KeyedRecord* source = items.data();
    KeyedRecord* target = scratch.data();
    for (int pass = 0; pass < 8; ++pass) {
        auto& count = counts[static_cast<std::size_t>(pass)];
        const int shift = pass * 8;
        if (count[(source[0].key >> shift) & 0xFF] == n)
            continue;
        std::array<std::size_t, 256> offset {};
        std::size_t sum = 0;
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
    if (source != items.data())
        items.swap(scratch);
}

}  // namespace tavlo::grid
