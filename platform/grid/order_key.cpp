#include "platform/grid/order_key.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/grid/value_compare.h"

namespace tavlo::grid {

namespace {

constexpr std::uint64_t k_sign = std::uint64_t(1) << 63;

std::uint64_t signed_key(std::int64_t v)
{
    return static_cast<std::uint64_t>(v) ^ k_sign;
}

std::uint64_t double_key(double d)
{
    if (d == 0.0)
        d = 0.0;  // -0 and +0 are one value
    auto bits = std::bit_cast<std::uint64_t>(d);
    return (bits & k_sign) ? ~bits : bits | k_sign;
}

// The first eight bytes, big-endian, zero-padded: their order is the byte order.
std::uint64_t text_prefix(const char* data, std::size_t length)
{
    unsigned char buffer[8] = {};
    std::memcpy(buffer, data, length < 8 ? length : 8);
    std::uint64_t key = 0;
    for (unsigned char b : buffer)
        key = (key << 8) | b;
    return key;
}

}  // namespace

OrderKey::OrderKey(const ItemStorage& storage, std::span<const std::uint32_t> records, std::size_t record_count)
    : m_keys(record_count, 0)
{
    switch (storage.storage_kind()) {
    case StorageKind::Text:
        build_text_ranks(storage, records);
        break;
    case StorageKind::Variant:
        build_variant_ranks(storage, records);
        break;
    default:
        build_numeric(storage, records);
        break;
    }
}

void OrderKey::build_numeric(const ItemStorage& storage, std::span<const std::uint32_t> records)
{
    auto fill = [&](auto values, auto key_of) {
        for (std::uint32_t r : records)
            m_keys[r] = key_of(values[r]);
    };
    switch (storage.storage_kind()) {
    case StorageKind::Boolean:
        fill(storage.values<std::uint8_t>(), [](std::uint8_t v) { return std::uint64_t(v != 0); });
        break;
    case StorageKind::Int16:
        fill(storage.values<std::int16_t>(), [](std::int16_t v) { return signed_key(v); });
        break;
    case StorageKind::UInt16:
        fill(storage.values<std::uint16_t>(), [](std::uint16_t v) { return std::uint64_t(v); });
        break;
    case StorageKind::Int32:
        fill(storage.values<std::int32_t>(), [](std::int32_t v) { return signed_key(v); });
        break;
    case StorageKind::Int64:
        fill(storage.values<std::int64_t>(), [](std::int64_t v) { return signed_key(v); });
        break;
    case StorageKind::Double:
        fill(storage.values<double>(), [](double v) { return double_key(v); });
        break;
    default:
        break;
    }
    if (storage.nulls().any())
        m_nulls = &storage.nulls();
}

void OrderKey::build_text_ranks(const ItemStorage& storage, std::span<const std::uint32_t> records)
{
    const TextArena& texts = storage.texts();
    const BitVector& nulls = storage.nulls();
    const char* bytes = texts.bytes();
    auto offsets = texts.offsets();
    auto lengths = texts.lengths();
    std::vector<KeyedRecord> pairs;
    pairs.reserve(records.size());
    for (std::uint32_t r : records) {
        if (!nulls[r])
            pairs.push_back({ text_prefix(bytes + offsets[r], lengths[r]), r });
    }
    std::vector<KeyedRecord> scratch;
    radix_sort(pairs, scratch);
    scratch = {};
    auto text_of = [&](std::uint32_t r) { return std::string_view(bytes + offsets[r], lengths[r]); };
    // Equal prefixes leave runs whose order the rest of the text decides.
    std::size_t n = pairs.size();
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && pairs[end].key == pairs[begin].key)
            ++end;
        if (end - begin > 1) {
            std::string_view first = text_of(pairs[begin].record);
            bool all_equal = true;
            for (std::size_t i = begin + 1; i < end && all_equal; ++i)
                all_equal = text_of(pairs[i].record) == first;
            if (!all_equal) {
                std::sort(pairs.begin() + static_cast<std::ptrdiff_t>(begin),
                    pairs.begin() + static_cast<std::ptrdiff_t>(end),
                    [&](const KeyedRecord& a, const KeyedRecord& b) {
                        return text_of(a.record) < text_of(b.record);
                    });
            }
        }
        begin = end;
    }
    std::uint64_t rank = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0 || pairs[i].key != pairs[i - 1].key || text_of(pairs[i].record) != text_of(pairs[i - 1].record))
            ++rank;
        m_keys[pairs[i].record] = rank;
    }
}

void OrderKey::build_variant_ranks(const ItemStorage& storage, std::span<const std::uint32_t> records)
{
    const BitVector& nulls = storage.nulls();
    std::vector<std::uint32_t> present;
    present.reserve(records.size());
    for (std::uint32_t r : records) {
        if (!nulls[r])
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
        pairs[i] = { descending ? ~key : key, order[i] };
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
        std::copy(null_records.begin(), null_records.end(), order.begin() + static_cast<std::ptrdiff_t>(kept));
    } else {
        std::copy_backward(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end());
        std::copy(null_records.begin(), null_records.end(), order.begin());
    }
}

}  // namespace tavlo::grid
