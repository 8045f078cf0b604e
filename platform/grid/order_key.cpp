#include "platform/grid/order_key.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/grid/sort_key_bits.h"
#include "platform/grid/value_compare.h"

namespace tavlo::grid {

namespace {

// The first eight bytes, big-endian, zero-padded: their order is the byte
// order. `available` counts the bytes readable from `data` on (the text and
// whatever follows it in the arena), so most texts load in one read.
std::uint64_t text_prefix(const char* data, std::size_t length, std::size_t available)
{
    std::uint64_t key = 0;
    if (available >= 8) {
        std::memcpy(&key, data, 8);
        if constexpr (std::endian::native == std::endian::little)
            key = __builtin_bswap64(key);
        if (length < 8)
            key &= length == 0 ? 0 : ~std::uint64_t(0) << (8 * (8 - length));
        return key;
    }
    unsigned char buffer[8] = {};
    std::memcpy(buffer, data, length < 8 ? length : 8);
    for (unsigned char b : buffer)
        key = (key << 8) | b;
    return key;
}

} // namespace

OrderKey::OrderKey(const ItemStorage& storage, std::span<const std::uint32_t> records,
    std::size_t record_count, std::vector<std::uint64_t>& keys, SortBuffers& buffers)
{
    // Entries of records outside `records` are never read, so memory kept
    // from an earlier sort is not cleared.
    keys.resize(record_count);
    m_keys = keys;
    storage.visit(Overloaded {
        [&](const TextArena&) { build_text_ranks(storage, records, buffers); },
        [&](const VariantCells&) { build_variant_ranks(storage, records); },
        [&](auto values) {
            for (std::uint32_t r : records)
                m_keys[r] = numeric_key(values[r]);
            if (storage.nulls().any())
                m_nulls = &storage.nulls();
        },
    });
}

void OrderKey::build_text_ranks(
    const ItemStorage& storage, std::span<const std::uint32_t> records, SortBuffers& buffers)
{
    const TextArena& texts = storage.texts();
    const BitVector& nulls = storage.nulls();
    const char* bytes = texts.bytes();
    auto offsets = texts.offsets();
    auto lengths = texts.lengths();
    auto text_of = [&](std::uint32_t r) { return std::string_view(bytes + offsets[r], lengths[r]); };
    // Eight bytes of the text from `depth` * 8 on, zero-padded.
    const std::size_t byte_count = texts.byte_count();
    auto prefix_at = [&](std::uint32_t r, std::size_t depth) -> std::uint64_t {
        std::size_t skip = depth * 8;
        if (lengths[r] <= skip)
            return 0;
        std::size_t start = offsets[r] + skip;
        return text_prefix(bytes + start, lengths[r] - skip, byte_count - start);
    };

    std::vector<KeyedRecord>& pairs = buffers.pairs;
    pairs.clear();
    for (std::uint32_t r : records) {
        if (nulls[r])
            m_keys[r] = 0;
        else
            pairs.push_back({ prefix_at(r, 0), r, lengths[r] });
    }
    const std::size_t n = pairs.size();
    if (n == 0)
        return;
    // boundary[i]: the text at i differs from the one before it.
    std::vector<std::uint8_t> boundary(n, 0);
    boundary[0] = 1;
    std::vector<KeyedRecord>& scratch = buffers.scratch;

    // Most-significant-digit refinement, eight bytes per level: sort a run by
    // its next eight bytes, then refine each run of equal bytes one level
    // deeper. Texts that end within a level precede the longer ones of their
    // run (they are their prefixes) and are ordered by length. Iterative, so
    // long shared prefixes cannot exhaust the stack.
    struct Run {
        std::size_t begin, end, depth;
    };
    std::vector<Run> work { { 0, n, 0 } };
    while (!work.empty()) {
        const Run run = work.back();
        work.pop_back();
        const std::size_t size = run.end - run.begin;
        if (size < 2)
            continue;
        KeyedRecord* first = pairs.data() + run.begin;
        if (size <= 16) {
            std::sort(first, first + size, [&](const KeyedRecord& a, const KeyedRecord& b) {
                return text_of(a.record) < text_of(b.record);
            });
            for (std::size_t i = run.begin + 1; i < run.end; ++i)
                boundary[i] = text_of(pairs[i].record) != text_of(pairs[i - 1].record);
            continue;
        }
        if (run.depth > 0) {
            std::string_view head = text_of(first->record);
            bool all_equal = true;
            for (std::size_t i = run.begin + 1; i < run.end && all_equal; ++i)
                all_equal = text_of(pairs[i].record) == head;
            if (all_equal)
                continue;
            for (std::size_t i = run.begin; i < run.end; ++i)
                pairs[i].key = prefix_at(pairs[i].record, run.depth);
        }
        radix_sort(std::span<KeyedRecord>(first, size), scratch);
        const std::size_t limit = (run.depth + 1) * 8;
        // `extra` holds the text's length.
        auto finished = [&](const KeyedRecord& p) { return p.extra <= limit; };
        auto by_length = [](const KeyedRecord& a, const KeyedRecord& b) { return a.extra < b.extra; };
        for (std::size_t i = run.begin; i < run.end;) {
            std::size_t j = i + 1;
            while (j < run.end && pairs[j].key == pairs[i].key)
                ++j;
            if (i > run.begin)
                boundary[i] = 1;
            if (j - i > 1) {
                KeyedRecord* mid = std::stable_partition(pairs.data() + i, pairs.data() + j, finished);
                if (!std::is_sorted(pairs.data() + i, mid, by_length))
                    std::stable_sort(pairs.data() + i, mid, by_length);
                const auto split = static_cast<std::size_t>(mid - pairs.data());
                for (std::size_t k = i + 1; k < split; ++k)
                    boundary[k] = pairs[k].extra != pairs[k - 1].extra;
                if (split > i && split < j)
                    boundary[split] = 1;
                if (j - split > 1)
                    work.push_back({ split, j, run.depth + 1 });
            }
            i = j;
        }
    }
    std::uint64_t rank = 0;
    for (std::size_t i = 0; i < n; ++i) {
        rank += boundary[i];
        m_keys[pairs[i].record] = rank;
    }
}

void OrderKey::build_variant_ranks(const ItemStorage& storage, std::span<const std::uint32_t> records)
{
    const BitVector& nulls = storage.nulls();
    std::vector<std::uint32_t> present;
    present.reserve(records.size());
    for (std::uint32_t r : records) {
        if (nulls[r])
            m_keys[r] = 0;
        else
            present.push_back(r);
    }
    const VariantCells& cells = storage.variants();
    std::sort(present.begin(), present.end(),
        [&](std::uint32_t a, std::uint32_t b) { return compare_values(cells.at(a), cells.at(b)) < 0; });
    std::uint64_t rank = 0;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (i == 0 || compare_values(cells.at(present[i - 1]), cells.at(present[i])) != 0)
            ++rank;
        m_keys[present[i]] = rank;
    }
}

void OrderKey::sort(std::vector<std::uint32_t>& order, bool descending, std::vector<KeyedRecord>& pairs,
    std::vector<KeyedRecord>& scratch) const
{
    pairs.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::uint64_t key = m_keys[order[i]];
        pairs[i] = { descending ? ~key : key, order[i], 0 };
    }
    radix_sort(pairs, scratch);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = pairs[i].record;
    if (!m_nulls)
        return;
    // Numbers use every key value, so nulls go to their end in a stable pass.
    const BitVector& nulls = *m_nulls;
    std::vector<std::uint32_t> null_records;
    std::size_t kept = 0;
    for (std::uint32_t r : order) {
        if (nulls[r])
            null_records.push_back(r);
        else
            order[kept++] = r;
    }
    if (null_records.empty())
        return;
    if (descending) {
        std::copy(
            null_records.begin(), null_records.end(), order.begin() + static_cast<std::ptrdiff_t>(kept));
    } else {
        std::copy_backward(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end());
        std::copy(null_records.begin(), null_records.end(), order.begin());
    }
}

} // namespace tavlo::grid
