#include "platform/grid/view_sort.h"

#include <array>
#include <bit>
#include <optional>

#include "platform/grid/item_codes.h"
#include "platform/grid/order_key.h"

namespace tavlo::grid {

namespace {

// Up to this many bits a packed word sorts by counting (a table of
// 2^bits counts), if the table is no larger than the records.
constexpr int k_counting_bits = 16;

// The bit layout of the packed word: the first key in the highest bits.
class PackedLayout {
public:
    PackedLayout(std::span<const ItemCodes> codes, std::size_t group_levels)
    {
        for (const ItemCodes& c : codes)
            m_bits += c.bits();
        int shift = m_bits;
        m_group_shift = m_bits;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            shift -= codes[k].bits();
            m_shifts.push_back(shift);
            if (k < group_levels) {
                for (int b = shift; b < shift + codes[k].bits(); ++b)
                    m_level_of_bit[static_cast<std::size_t>(b)] = static_cast<std::uint32_t>(k);
                m_group_shift = shift;
            }
        }
    }

    int bits() const { return m_bits; }
    int shift(std::size_t key) const { return m_shifts[key]; }

    // The part of the word the groups are made of.
    std::uint64_t group_part(std::uint64_t word) const
    {
        return m_group_shift >= 64 ? 0 : word >> m_group_shift;
    }

    // The outermost level whose code differs between two group parts.
    std::uint32_t first_changed_level(std::uint64_t a, std::uint64_t b) const
    {
        const int bit = 63 - std::countl_zero(a ^ b) + m_group_shift;
        return m_level_of_bit[static_cast<std::size_t>(bit)];
    }

private:
    int m_bits = 0;
    std::vector<int> m_shifts;
    int m_group_shift = 0;
    std::array<std::uint32_t, 64> m_level_of_bit {};
};

void add_start(std::vector<GroupStart>& starts, std::size_t position, std::uint32_t level)
{
    starts.push_back({ static_cast<std::uint32_t>(position), level });
}

// Counting sort by a packed word of few bits: a histogram of the words, then
// every record into its word's place. Each word that occurs is one run.
void sort_by_counting(const PackedLayout& layout, std::size_t group_levels, std::vector<std::uint32_t>& order,
    SortBuffers& buffers, std::vector<GroupStart>& starts)
{
    const std::size_t n = order.size();
    const std::vector<std::uint64_t>& words = buffers.words;
    std::vector<std::uint32_t> offsets(std::size_t(1) << layout.bits(), 0);
    for (std::size_t i = 0; i < n; ++i)
        ++offsets[words[i]];
    std::uint32_t position = 0;
    std::uint64_t previous = 0;
    for (std::size_t word = 0; word < offsets.size(); ++word) {
        const std::uint32_t count = offsets[word];
        if (count == 0)
            continue;
        if (group_levels > 0) {
            const std::uint64_t part = layout.group_part(word);
            if (position == 0)
                add_start(starts, 0, 0);
            else if (part != previous)
                add_start(starts, position, layout.first_changed_level(previous, part));
            previous = part;
        }
        offsets[word] = position;
        position += count;
    }
    std::vector<std::uint32_t>& sorted = buffers.order;
    sorted.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        sorted[offsets[words[i]]++] = order[i];
    order.swap(sorted);
}

// Radix sort by a packed word of any width; groups where the group part
// changes between neighbours.
void sort_by_radix(const PackedLayout& layout, std::size_t group_levels, std::vector<std::uint32_t>& order,
    SortBuffers& buffers, std::vector<GroupStart>& starts)
{
    const std::size_t n = order.size();
    std::vector<KeyedRecord>& pairs = buffers.pairs;
    pairs.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        pairs[i] = { buffers.words[i], order[i], 0 };
    radix_sort(pairs, buffers.scratch);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = pairs[i].record;
    if (group_levels == 0)
        return;
    add_start(starts, 0, 0);
    std::uint64_t previous = layout.group_part(pairs[0].key);
    for (std::size_t i = 1; i < n; ++i) {
        const std::uint64_t part = layout.group_part(pairs[i].key);
        if (part != previous)
            add_start(starts, i, layout.first_changed_level(previous, part));
        previous = part;
    }
}

// One stable sort per key, last key first, so the first key decides; groups
// found one level at a time, since within a level the key reads (random, by
// record) do not wait for one another and their cache misses overlap.
void sort_key_by_key(std::span<const ViewSortKey> keys, std::size_t group_levels, std::size_t record_count,
    std::vector<std::uint32_t>& order, SortBuffers& buffers, std::vector<GroupStart>& starts)
{
    // Keys are built over the records in storage order, which reads the
    // item's storage front to back.
    buffers.keys.resize(keys.size());
    std::vector<OrderKey> order_keys;
    order_keys.reserve(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        order_keys.emplace_back(*keys[k].storage, order, record_count, buffers.keys[k], buffers);
    for (std::size_t k = keys.size(); k-- > 0;)
        order_keys[k].sort(order, keys[k].descending, buffers.pairs, buffers.scratch);
    if (group_levels == 0)
        return;
    const auto none = static_cast<std::uint32_t>(group_levels);
    std::vector<std::uint32_t>& first_changes = buffers.first_changes;
    first_changes.assign(order.size(), none);
    first_changes[0] = 0;
    for (std::size_t l = group_levels; l-- > 0;) {
        const OrderKey& key = order_keys[l];
        for (std::size_t pos = 1; pos < order.size(); ++pos)
            if (!key.same(order[pos - 1], order[pos]))
                first_changes[pos] = static_cast<std::uint32_t>(l);
    }
    for (std::size_t pos = 0; pos < order.size(); ++pos)
        if (first_changes[pos] != none)
            add_start(starts, pos, first_changes[pos]);
}

// Each key's codes while they fit in one word together; fewer than the keys
// when they do not.
std::vector<ItemCodes> packable_codes(
    std::span<const ViewSortKey> keys, const std::vector<std::uint32_t>& order, SortBuffers& buffers)
{
    std::vector<ItemCodes> codes;
    buffers.text_ids.resize(keys.size());
    int bits = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::optional<ItemCodes> c
            = ItemCodes::build(*keys[k].storage, order, 64 - bits, buffers.text_ids[k]);
        if (!c)
            break;
        bits += c->bits();
        codes.push_back(std::move(*c));
    }
    return codes;
}

} // namespace

std::vector<GroupStart> sort_view_order(std::span<const ViewSortKey> keys, std::size_t group_levels,
    std::size_t record_count, std::vector<std::uint32_t>& order, SortBuffers& buffers)
{
    std::vector<GroupStart> starts;
    if (order.empty() || keys.empty())
        return starts;
    const std::vector<ItemCodes> codes = packable_codes(keys, order, buffers);
    // The view keeps only the memory its latest sort used.
    if (codes.size() < keys.size()) {
        buffers.words = {};
        buffers.text_ids = {};
        buffers.order = {};
        sort_key_by_key(keys, group_levels, record_count, order, buffers, starts);
        return starts;
    }
    buffers.keys = {};
    buffers.first_changes = {};
    const PackedLayout layout(codes, group_levels);
    buffers.words.assign(order.size(), 0);
    for (std::size_t k = 0; k < keys.size(); ++k)
        codes[k].add_to(buffers.words, layout.shift(k), keys[k].descending);
    if (layout.bits() <= k_counting_bits && (std::size_t(1) << layout.bits()) <= order.size()) {
        buffers.pairs = {};
        buffers.scratch = {};
        sort_by_counting(layout, group_levels, order, buffers, starts);
    } else {
        buffers.order = {};
        sort_by_radix(layout, group_levels, order, buffers, starts);
    }
    return starts;
}

} // namespace tavlo::grid
