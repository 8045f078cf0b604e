/*
 * Keeps bits packed 64 to a word, with bit i at position i & 63 of word i >> 6. Every method keeps
 * two rules: the word count is just what the size needs, and bits past the size are zero, which
 * any() relies on. insert and erase resize through push_back and pop_back, then shift the words in
 * between.
 */
#include "platform/grid/bit_vector.h"

#include <cassert>

namespace tavlo::grid {

void BitVector::set(std::size_t i, bool bit)
{
    assert(i < m_size);
    std::uint64_t mask = std::uint64_t(1) << (i & 63);
    if (bit)
        m_words[i >> 6] |= mask;
    else
        m_words[i >> 6] &= ~mask;
}

void BitVector::reserve(std::size_t bits)
{
    m_words.reserve((bits + 63) / 64);
}

void BitVector::push_back(bool bit)
{
    // A word is added only when the size sits on a multiple of 64, so the 65th bit opens the
    // second word.
    if ((m_size & 63) == 0)
        m_words.push_back(0);
    ++m_size;
    set(m_size - 1, bit);
}

void BitVector::pop_back()
{
    assert(m_size > 0);
    set(m_size - 1, false);
    --m_size;
    if ((m_size & 63) == 0)
        m_words.pop_back();
}

void BitVector::insert(std::size_t i, bool bit)
{
    assert(i <= m_size);
    push_back(false);
    std::size_t word = i >> 6;
    unsigned offset = i & 63;
    // Shift every bit from i upwards by one, word by word, carrying the top bit.
    std::uint64_t carry = 0;
    for (std::size_t w = word; w < m_words.size(); ++w) {
        std::uint64_t value = m_words[w];
        std::uint64_t next_carry = value >> 63;
        if (w == word) {
            // In the word holding i, bits below the offset stay and the rest move up one. Example:
            // bits 1,0,1 with insert(1, true) turn word 0b0101 into 0b1001, and set makes it
            // 0b1011, bits 1,1,0,1.
            std::uint64_t low_mask = offset == 0 ? 0 : (std::uint64_t(1) << offset) - 1;
            std::uint64_t low = value & low_mask;
            std::uint64_t high = value & ~low_mask;
            m_words[w] = low | (high << 1);
        } else {
            m_words[w] = (value << 1) | carry;
        }
        carry = next_carry;
    }
    set(i, bit);
}

void BitVector::erase(std::size_t i)
{
    assert(i < m_size);
    std::size_t word = i >> 6;
    unsigned offset = i & 63;
    for (std::size_t w = word; w < m_words.size(); ++w) {
        std::uint64_t value = m_words[w];
        // Bit 0 of the next word moves into bit 63; the last word takes in zero.
        std::uint64_t incoming = w + 1 < m_words.size() ? (m_words[w + 1] & 1u) << 63 : 0;
        if (w == word) {
            std::uint64_t low_mask = offset == 0 ? 0 : (std::uint64_t(1) << offset) - 1;
            std::uint64_t low = value & low_mask;
            std::uint64_t high = (value >> 1) & ~low_mask;
            m_words[w] = low | high | incoming;
        } else {
            m_words[w] = (value >> 1) | incoming;
        }
    }
    // The last bit is now a duplicate shifted out; pop_back clears it.
    pop_back();
}

void BitVector::clear()
{
    m_words.clear();
    m_size = 0;
}

void BitVector::assign(std::size_t bits, bool bit)
{
    m_words.assign((bits + 63) / 64, bit ? ~std::uint64_t(0) : 0);
    m_size = bits;
    if (bit && (bits & 63) != 0)
        m_words.back() &= (std::uint64_t(1) << (bits & 63)) - 1;
}

bool BitVector::any() const
{
    for (std::uint64_t w : m_words) {
        if (w != 0)
            return true;
    }
    return false;
}

} // namespace tavlo::grid
