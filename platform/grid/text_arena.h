#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavlo::grid {

// The texts of one item: every cell's bytes live in one buffer, each cell is an
// offset and a length into it. A replaced or deleted text leaves garbage that
// is compacted away once it outweighs the live bytes. The buffer holds at most
// 4 GiB of text; beyond that a store fails with a GridError and changes nothing.
class TextArena {
public:
    std::size_t size() const { return m_offsets.size(); }

    std::string_view at(std::size_t i) const { return { m_bytes.data() + m_offsets[i], m_lengths[i] }; }

    // Fast scanning for the data view.
    const char* bytes() const { return m_bytes.data(); }
    std::size_t byte_count() const { return m_bytes.size(); }
    std::span<const std::uint32_t> offsets() const { return m_offsets; }
    std::span<const std::uint32_t> lengths() const { return m_lengths; }

    void reserve(std::size_t cells, std::size_t bytes);
    void push_back(std::string_view text);
    void pop_back();
    void insert(std::size_t i, std::string_view text);
    void set(std::size_t i, std::string_view text);
    void erase(std::size_t i);
    void clear();

    std::size_t memory_bytes() const;

private:
    std::uint32_t store(std::string_view text);
    void compact();
    void compact_if_wasteful();

    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_offsets;
    std::vector<std::uint32_t> m_lengths;
    std::size_t m_garbage = 0;
};

} // namespace tavlo::grid
