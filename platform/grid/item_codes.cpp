/*
 * Turns one item's values for a set of records into small codes that sort like the values, so
 * several items can share one 64-bit sort word. Numbers take their numeric_key's distance from the
 * smallest key. Texts are first numbered by first appearance through a hashed dictionary, then
 * ranked by byte order. An ItemCodes keeps pointers to the storage, the records span and the
 * caller's text_ids vector, all of which must outlive it; add_to then ORs each record's shifted
 * code into its word.
 */
#include "platform/grid/item_codes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <string_view>

#include "platform/grid/sort_key_bits.h"

namespace tavlo::grid {

namespace {

// Beyond this many distinct texts the table no longer stays in the cache and
// ranking by radix sort (OrderKey) is the faster way.
constexpr std::size_t k_max_distinct_texts = std::size_t(1) << 16;

// A text as the dictionary compares it: its first eight bytes (zero-padded)
// and its length settle most comparisons without touching the bytes again.
struct TextEntry {
    std::string_view text;
    std::uint64_t head;
    std::uint64_t hash;
};

// Folds one eight-byte word into the hash: an xor, a multiply, then an xor with its own high bits
// so they reach the low bits that the table's mask uses.
std::uint64_t mix(std::uint64_t h, std::uint64_t word)
{
    h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 31);
}

// Reads texts of one arena eight bytes at a time; `available` is how far the
// arena's bytes may be read, so that all but its last texts load in one read.
class TextReader {
public:
    TextReader(const char* bytes, std::size_t available)
        : m_bytes(bytes)
        , m_available(available)
    { }

    std::uint64_t word(std::size_t offset, std::size_t length) const
    {
        std::uint64_t word = 0;
        // Both paths give the same word for the same text, with bytes past its length zero, so
        // equal texts get equal heads whichever path reads them. E.g. length 3 gives spare 40 and
        // keeps the low 24 bits on a little-endian machine. Length 0 is its own case because a
        // 64-bit shift is undefined.
        if (offset + 8 <= m_available) {
            std::memcpy(&word, m_bytes + offset, 8);
            if (length < 8) {
                // Keep the text's own bytes, the first in memory order.
                const int spare = static_cast<int>(8 * (8 - length));
                if constexpr (std::endian::native == std::endian::little)
                    word &= length == 0 ? 0 : ~std::uint64_t(0) >> spare;
                else
                    word &= length == 0 ? 0 : ~std::uint64_t(0) << spare;
            }
        } else {
            std::memcpy(&word, m_bytes + offset, length < 8 ? length : 8);
        }
        return word;
    }

    TextEntry entry(std::size_t offset, std::size_t length) const
    {
        // A 20-byte text is seeded with its length, then mixes the words at offsets 0, 8 and 16,
        // the last masked to its 4 bytes.
        const std::uint64_t head = word(offset, length);
        std::uint64_t hash = mix(length * 0x9E3779B97F4A7C15ULL, head);
        for (std::size_t at = 8; at < length; at += 8)
            hash = mix(hash, word(offset + at, length - at));
        return { { m_bytes + offset, length }, head, hash ^ (hash >> 29) };
    }

private:
    const char* m_bytes;
    std::size_t m_available;
};

// The distinct texts in order of first appearance, found through an open
// hash table of their numbers (0: empty slot).
class TextDictionary {
public:
    // The text's number from 1 on; 0 when it would be one too many.
    std::uint32_t find_or_add(const TextEntry& text, std::size_t limit)
    {
        // Linear probing. The table is kept at most half full, so the loop always reaches an empty
        // slot. For texts of at most eight bytes the head holds every byte and the length tells
        // padding from real zero bytes, so the bytes themselves are not compared.
        for (std::size_t slot = text.hash & m_mask;; slot = (slot + 1) & m_mask) {
            const std::uint32_t number = m_slots[slot];
            if (number == 0)
                break;
            const TextEntry& known = m_texts[number - 1];
            if (known.hash == text.hash && known.head == text.head && known.text.size() == text.text.size()
                && (text.text.size() <= 8 || known.text == text.text))
                return number;
        }
        if (m_texts.size() >= limit)
            return 0;
        m_texts.push_back(text);
        const auto number = static_cast<std::uint32_t>(m_texts.size());
        // grow re-places every number, the new one included, into a table twice the size; e.g. the
        // 129th text in 256 slots moves everything to 512.
        if (m_texts.size() * 2 > m_slots.size())
            grow();
        else
            place(number);
        return number;
    }

    const std::vector<TextEntry>& texts() const { return m_texts; }

private:
    void place(std::uint32_t number)
    {
        std::size_t slot = m_texts[number - 1].hash & m_mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = number;
    }

    void grow()
    {
        m_slots.assign(m_slots.size() * 2, 0);
        m_mask = m_slots.size() - 1;
        for (std::uint32_t number = 1; number <= m_texts.size(); ++number)
            place(number);
    }

    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(256, 0);
    std::size_t m_mask = 255;
    std::vector<TextEntry> m_texts;
};

template <typename T>
bool range_of(std::span<const T> values, const BitVector& nulls, std::span<const std::uint32_t> records,
    std::uint64_t& low, std::uint64_t& high)
{
    // Because low starts above high, an empty or all-null record set returns false. nulls.any() is
    // tested once, so that when there are no nulls no bit is read per record.
    low = ~std::uint64_t(0);
    high = 0;
    const bool any_null = nulls.any();
    for (std::uint32_t r : records) {
        if (any_null && nulls[r])
            continue;
        const std::uint64_t key = numeric_key(values[r]);
        low = std::min(low, key);
        high = std::max(high, key);
    }
    return low <= high;
}

} // namespace

std::optional<ItemCodes> ItemCodes::build(const ItemStorage& storage, std::span<const std::uint32_t> records,
    int max_bits, std::vector<std::uint32_t>& text_ids)
{
    ItemCodes codes(storage, records);
    const bool built = storage.visit(Overloaded {
        [&](const TextArena&) { return codes.build_text(max_bits, text_ids); },
        [&](const VariantCells&) { return false; },
        [&](auto) { return codes.build_numeric(max_bits); },
    });
    if (!built)
        return std::nullopt;
    return codes;
}

void ItemCodes::set_span(std::uint64_t span)
{
    m_span = span;
    // Codes run from 0 to span, so span 5 takes 3 bits and span 0 takes none.
    m_bits = std::bit_width(span);
}

bool ItemCodes::build_numeric(int max_bits)
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    const bool any = m_storage->visit(Overloaded {
        [](const TextArena&) { return false; },
        [](const VariantCells&) { return false; },
        [&](auto values) { return range_of(values, m_storage->nulls(), m_records, low, high); },
    });
    if (!any) {
        set_span(0);
        return true;
    }
    // Codes run to high - low + 1, which must not wrap.
    if (high - low == ~std::uint64_t(0) || std::bit_width(high - low + 1) > static_cast<unsigned>(max_bits))
        return false;
    m_low = low;
    set_span(high - low + 1);
    return true;
}

bool ItemCodes::build_text(int max_bits, std::vector<std::uint32_t>& text_ids)
{
    // Codes from 1 up to the number of distinct texts must fit in max_bits alongside 0 for null.
    // max_bits 10 allows 1023 texts; at 17 bits or more the 65536 cap applies.
    const std::size_t limit = std::min(
        k_max_distinct_texts, max_bits >= 32 ? k_max_distinct_texts : (std::size_t(1) << max_bits) - 1);
    const TextArena& texts = m_storage->texts();
    const BitVector& nulls = m_storage->nulls();
    const TextReader reader(texts.bytes(), texts.byte_count());
    const auto offsets = texts.offsets();
    const auto lengths = texts.lengths();
    TextDictionary dictionary;
    text_ids.resize(m_records.size());
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const std::uint32_t r = m_records[i];
        if (nulls[r]) {
            text_ids[i] = 0;
            continue;
        }
        const std::uint32_t number = dictionary.find_or_add(reader.entry(offsets[r], lengths[r]), limit);
        // Too many distinct texts: the build gives up, leaving text_ids partly filled.
        if (number == 0)
            return false;
        text_ids[i] = number;
    }
    // Rank the distinct texts: their byte order is the item's sort order.
    const std::vector<TextEntry>& distinct = dictionary.texts();
    std::vector<std::uint32_t> by_text(distinct.size());
    std::iota(by_text.begin(), by_text.end(), 0u);
    // string_view compares chars as unsigned bytes, which gives the UTF-8 byte order.
    std::sort(by_text.begin(), by_text.end(),
        [&](std::uint32_t a, std::uint32_t b) { return distinct[a].text < distinct[b].text; });
    // Slot 0 stays 0 for null. E.g. records "b", "a", null, "b" get numbers 1, 2, 0, 1. "a" ranks
    // first, so code_of_text is [0, 2, 1] and the codes are 2, 1, 0, 2.
    m_code_of_text.assign(distinct.size() + 1, 0);
    for (std::size_t rank = 0; rank < by_text.size(); ++rank)
        m_code_of_text[by_text[rank] + 1] = static_cast<std::uint32_t>(rank + 1);
    // The span views the caller's vector, which must stay alive and unresized while these codes
    // are in use.
    m_text_ids = text_ids;
    set_span(distinct.size());
    return true;
}

void ItemCodes::add_to(std::span<std::uint64_t> words, int shift, bool descending) const
{
    if (m_bits == 0)
        return; // every code is 0
    // With span 4, descending turns codes 1..4 into 3..0, and null's 0 into 4.
    auto code_of = [&](std::uint64_t code) { return (descending ? m_span - code : code) << shift; };
    // Text codes: each distinct text's shifted code is computed once, then each word picks it up
    // through its record's text number.
    if (!m_code_of_text.empty()) {
        std::vector<std::uint64_t> shifted(m_code_of_text.size());
        for (std::size_t t = 0; t < shifted.size(); ++t)
            shifted[t] = code_of(m_code_of_text[t]);
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] |= shifted[m_text_ids[i]];
        return;
    }
    const BitVector& nulls = m_storage->nulls();
    const bool any_null = nulls.any();
    m_storage->visit(Overloaded {
        [](const TextArena&) {},
        [](const VariantCells&) {},
        [&](auto values) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                const std::uint32_t r = m_records[i];
                // words[i] belongs to m_records[i]. The bits from shift upward must be clear
                // beforehand, because OR cannot replace bits already set.
                const std::uint64_t code = any_null && nulls[r] ? 0 : numeric_key(values[r]) - m_low + 1;
                words[i] |= code_of(code);
            }
        },
    });
}

} // namespace tavlo::grid
