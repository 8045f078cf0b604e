#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/grid/text_arena.h"
#include "platform/grid/value_view.h"

namespace tavlo::grid {

// The cells of a Variant (or Object) item: each one a tagged small value, a
// kind byte and eight bytes of payload, its text (if any) in one arena.
class VariantCells {
public:
    std::size_t size() const { return m_kinds.size(); }

    ValueView at(std::size_t i) const;
    ValueKind kind(std::size_t i) const { return static_cast<ValueKind>(m_kinds[i]); }

    void reserve(std::size_t cells);
    void push_back(const ValueView& value);
    void pop_back();
    void insert(std::size_t i, const ValueView& value);
    void set(std::size_t i, const ValueView& value);
    void erase(std::size_t i);
    void clear();

    std::size_t memory_bytes() const;

private:
    static std::uint64_t payload_of(const ValueView& value);

    std::vector<std::uint8_t> m_kinds;
    std::vector<std::uint64_t> m_payloads;
    TextArena m_texts;
};

} // namespace tavlo::grid
