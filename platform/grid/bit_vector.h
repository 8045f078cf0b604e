#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavlo::grid {

// A packed vector of bits that can grow, insert and erase in the middle.
class BitVector {
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    bool operator[](std::size_t i) const { return (m_words[i >> 6] >> (i & 63)) & 1u; }
    void set(std::size_t i, bool bit);

    void reserve(std::size_t bits);
    void push_back(bool bit);
    void pop_back();
    void insert(std::size_t i, bool bit);
    void erase(std::size_t i);
    void clear();
    void assign(std::size_t bits, bool bit);

    // True when any bit is set (cheap: scans words).
    bool any() const;

    std::size_t memory_bytes() const { return m_words.capacity() * sizeof(std::uint64_t); }

private:
    std::vector<std::uint64_t> m_words;
    std::size_t m_size = 0;
};

} // namespace tavlo::grid
