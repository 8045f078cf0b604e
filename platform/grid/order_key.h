#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/grid/bit_vector.h"
#include "platform/grid/item_storage.h"
#include "platform/grid/radix_sort.h"
#include "platform/grid/sort_buffers.h"

namespace tavlo::grid {

// An item's values reduced, for a set of records, to 64-bit keys whose
// unsigned order is the item's sort order: numbers numerically, Booleans
// false before true, dates by serial, texts by dense rank in byte order of
// their UTF-8 (code point order), Variant values in compare_values order.
// Nulls come first. Equal values have equal keys, so groups are runs of equal
// keys in sorted order.
class OrderKey {
public:
    // `records` are the records that will be sorted; `record_count` the
    // number of records in storage. The keys go into `keys` (only the
    // records' entries are written); `buffers` lends working memory.
    OrderKey(const ItemStorage& storage, std::span<const std::uint32_t> records, std::size_t record_count,
        std::vector<std::uint64_t>& keys, SortBuffers& buffers);

    bool same(std::uint32_t a, std::uint32_t b) const
    {
        return m_keys[a] == m_keys[b] && (!m_nulls || (*m_nulls)[a] == (*m_nulls)[b]);
    }

    // Stable sort of `order` by this key; nulls first when ascending and last
    // when descending.
    void sort(std::vector<std::uint32_t>& order, bool descending, std::vector<KeyedRecord>& pairs,
        std::vector<KeyedRecord>& scratch) const;

private:
    void build_text_ranks(
        const ItemStorage& storage, std::span<const std::uint32_t> records, SortBuffers& buffers);
    void build_variant_ranks(const ItemStorage& storage, std::span<const std::uint32_t> records);

    // By record index; only the sorted records' entries are meaningful.
    std::span<std::uint64_t> m_keys;
    // Set when a null's key may equal a value's key (numbers); ranks keep
    // 0 for null and need no bitmap.
    const BitVector* m_nulls = nullptr;
};

} // namespace tavlo::grid
