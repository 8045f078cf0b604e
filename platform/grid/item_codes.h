#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/grid/item_storage.h"

namespace tavlo::grid {

// An item's values for a set of records as small codes in the item's sort
// order: 0 for null, then 1 to span() — a number's distance from the
// smallest number plus one, a text's rank among the distinct texts (in byte
// order of their UTF-8). Made only when they take few bits, so that several
// items' codes pack into one word and the records sort once by it.
class ItemCodes {
public:
    // Nothing when the codes would take more than `max_bits` bits, or the
    // item holds Variant values. A text item's codes are kept in `text_ids`,
    // one per record.
    static std::optional<ItemCodes> build(const ItemStorage& storage, std::span<const std::uint32_t> records,
        int max_bits, std::vector<std::uint32_t>& text_ids);

    int bits() const { return m_bits; }
    std::uint64_t span() const { return m_span; }

    // ORs the code of records[i], shifted left by `shift`, into words[i];
    // descending codes count down from span(), so nulls come last.
    void add_to(std::span<std::uint64_t> words, int shift, bool descending) const;

private:
    ItemCodes(const ItemStorage& storage, std::span<const std::uint32_t> records)
        : m_storage(&storage)
        , m_records(records)
    { }

    bool build_numeric(int max_bits);
    bool build_text(int max_bits, std::vector<std::uint32_t>& text_ids);
    void set_span(std::uint64_t span);

    const ItemStorage* m_storage;
    std::span<const std::uint32_t> m_records;
    std::uint64_t m_span = 0;
    int m_bits = 0;
    // Numbers: the smallest key (sort_key_bits.h) of the records' values.
    std::uint64_t m_low = 0;
    // Texts: each record's text by first appearance (0 null), and the code
    // of each.
    std::span<const std::uint32_t> m_text_ids;
    std::vector<std::uint32_t> m_code_of_text;
};

} // namespace tavlo::grid
