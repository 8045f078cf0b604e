/*
 * Stores one item's texts in a single byte buffer, each cell being an offset and a length into it.
 * store appends the bytes and is shared by push_back, insert and set; replaced and erased bytes
 * are only counted in m_garbage until compact rebuilds the buffer. set and erase compact when
 * garbage is both large and more than half the buffer; store compacts before it gives up on a full
 * buffer.
 */
#include "platform/grid/text_arena.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <new>

#include "platform/grid/grid_error.h"

namespace tavlo::grid {

namespace {

// Offsets are uint32, so the buffer may not grow past the largest uint32.
constexpr std::size_t k_max_bytes = std::numeric_limits<std::uint32_t>::max();
// Below 64 KiB of garbage a rebuild is not worth its cost.
constexpr std::size_t k_min_compaction_bytes = 64 * 1024;

} // namespace

void TextArena::reserve(std::size_t cells, std::size_t bytes)
{
    m_offsets.reserve(cells);
    m_lengths.reserve(cells);
    m_bytes.reserve(bytes);
}

std::uint32_t TextArena::store(std::string_view text)
{
    // Empty texts take no bytes; offset 0 with length 0 reads as an empty view.
    if (text.empty())
        return 0;
    if (m_bytes.size() + text.size() > k_max_bytes) {
        compact();
        if (m_bytes.size() + text.size() > k_max_bytes)
            throw GridError("The text storage of the item is full");
    }
    // The text may be a view into this very buffer, which the insert may move.
    const char* begin = m_bytes.data();
    const char* end = begin + m_bytes.size();
    std::uint32_t offset = static_cast<std::uint32_t>(m_bytes.size());
    if (text.data() >= begin && text.data() < end) {
        // The source position is taken as an index before the resize, and the copy then reads from
        // the buffer after any reallocation.
        std::size_t source = static_cast<std::size_t>(text.data() - begin);
        m_bytes.resize(m_bytes.size() + text.size());
        std::memcpy(m_bytes.data() + offset, m_bytes.data() + source, text.size());
    } else {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }
    return offset;
}

void TextArena::push_back(std::string_view text)
{
    std::uint32_t offset = store(text);
    m_offsets.push_back(offset);
    try {
        // If the length cannot be added, the offset is taken back so the two vectors stay the same
        // size.
        m_lengths.push_back(static_cast<std::uint32_t>(text.size()));
    } catch (...) {
        m_offsets.pop_back();
        throw;
    }
}

void TextArena::pop_back()
{
    assert(!m_offsets.empty());
    // The popped cell's bytes become garbage; no compaction is tried here.
    m_garbage += m_lengths.back();
    m_offsets.pop_back();
    m_lengths.pop_back();
}

void TextArena::insert(std::size_t i, std::string_view text)
{
    assert(i <= size());
    std::uint32_t offset = store(text);
    m_offsets.insert(m_offsets.begin() + static_cast<std::ptrdiff_t>(i), offset);
    try {
        m_lengths.insert(
            m_lengths.begin() + static_cast<std::ptrdiff_t>(i), static_cast<std::uint32_t>(text.size()));
    } catch (...) {
        m_offsets.erase(m_offsets.begin() + static_cast<std::ptrdiff_t>(i));
        throw;
    }
}

void TextArena::set(std::size_t i, std::string_view text)
{
    assert(i < size());
    // An empty text is sent through store so the cell gets offset 0; memmove, because the new text
    // may overlap the cell's own bytes.
    if (text.size() <= m_lengths[i] && !text.empty()) {
        // Fits in place: no growth, the tail becomes garbage.
        std::memmove(m_bytes.data() + m_offsets[i], text.data(), text.size());
        // Example: a 10-byte cell set to 4 bytes adds 6 bytes of garbage.
        m_garbage += m_lengths[i] - text.size();
        m_lengths[i] = static_cast<std::uint32_t>(text.size());
        return;
    }
    std::uint32_t offset = store(text);
    // The old bytes become garbage only after store succeeded, so a failed store leaves the cell
    // as it was.
    m_garbage += m_lengths[i];
    m_offsets[i] = offset;
    m_lengths[i] = static_cast<std::uint32_t>(text.size());
    compact_if_wasteful();
}

void TextArena::erase(std::size_t i)
{
    assert(i < size());
    m_garbage += m_lengths[i];
    m_offsets.erase(m_offsets.begin() + static_cast<std::ptrdiff_t>(i));
    m_lengths.erase(m_lengths.begin() + static_cast<std::ptrdiff_t>(i));
    compact_if_wasteful();
}

void TextArena::clear()
{
    m_bytes.clear();
    m_offsets.clear();
    m_lengths.clear();
    m_garbage = 0;
}

std::size_t TextArena::memory_bytes() const
{
    return m_bytes.capacity() + (m_offsets.capacity() + m_lengths.capacity()) * sizeof(std::uint32_t);
}

void TextArena::compact()
{
    if (m_garbage == 0)
        return;
    std::vector<char> packed;
    // packed is a local buffer that replaces m_bytes only by the swap at the end, so a bad_alloc
    // here leaves every cell as it was.
    packed.reserve(m_bytes.size() - m_garbage);
    for (std::size_t i = 0; i < m_offsets.size(); ++i) {
        std::uint32_t length = m_lengths[i];
        std::uint32_t offset = static_cast<std::uint32_t>(packed.size());
        packed.insert(packed.end(), m_bytes.begin() + m_offsets[i], m_bytes.begin() + m_offsets[i] + length);
        // Empty cells keep offset 0 whatever their place in the new buffer.
        m_offsets[i] = length == 0 ? 0 : offset;
    }
    m_bytes.swap(packed);
    m_garbage = 0;
}

void TextArena::compact_if_wasteful()
{
    // Example: 120 KiB of garbage in a 200 KiB buffer compacts; 90 KiB does not, being under half.
    if (m_garbage > k_min_compaction_bytes && m_garbage * 2 > m_bytes.size()) {
        // Compaction only saves memory: when there is none to spare for it,
        // the cells stay valid where they are.
        try {
            compact();
        } catch (const std::bad_alloc&) { }
    }
}

} // namespace tavlo::grid
