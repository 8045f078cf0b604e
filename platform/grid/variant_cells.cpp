/*
 * Stores tagged cell values in three parallel columns kept at equal length: a kind byte per cell,
 * an eight-byte payload holding either the integer or the bit pattern of the double, and the
 * cell's text in a text arena (empty for cells that are not text). Every change touches all three
 * columns together, and at() rebuilds a ValueView by reading the kind first to know which field
 * the payload fills.
 */
#include "platform/grid/variant_cells.h"

#include <bit>
#include <string_view>

namespace tavlo::grid {

namespace {

std::string_view text_of(const ValueView& value)
{
    return value.kind == ValueKind::Text ? value.text : std::string_view();
}

} // namespace

std::uint64_t VariantCells::payload_of(const ValueView& value)
{
    switch (value.kind) {
    case ValueKind::Float:
    case ValueKind::Date:
        // Floats and dates keep their exact bits, so at() restores the same double, NaN and
        // negative zero included.
        return std::bit_cast<std::uint64_t>(value.real);
    default:
        return static_cast<std::uint64_t>(value.integer);
    }
}

ValueView VariantCells::at(std::size_t i) const
{
    ValueView v;
    v.kind = static_cast<ValueKind>(m_kinds[i]);
    switch (v.kind) {
    case ValueKind::Float:
    case ValueKind::Date:
        v.real = std::bit_cast<double>(m_payloads[i]);
        break;
    case ValueKind::Text:
        v.text = m_texts.at(i);
        break;
    default:
        v.integer = static_cast<std::int64_t>(m_payloads[i]);
        break;
    }
    return v;
}

void VariantCells::reserve(std::size_t cells)
{
    m_kinds.reserve(cells);
    m_payloads.reserve(cells);
    m_texts.reserve(cells, 0);
}

void VariantCells::push_back(const ValueView& value)
{
    // The text goes first, so a throw there leaves nothing to undo; a later throw shrinks back the
    // columns already grown, keeping all three the same length before the exception passes on.
    m_texts.push_back(text_of(value));
    try {
        m_payloads.push_back(payload_of(value));
        m_kinds.push_back(static_cast<std::uint8_t>(value.kind));
    } catch (...) {
        if (m_payloads.size() > m_kinds.size())
            m_payloads.pop_back();
        m_texts.pop_back();
        throw;
    }
}

void VariantCells::pop_back()
{
    m_kinds.pop_back();
    m_payloads.pop_back();
    m_texts.pop_back();
}

void VariantCells::insert(std::size_t i, const ValueView& value)
{
    auto at = static_cast<std::ptrdiff_t>(i);
    m_texts.insert(i, text_of(value));
    try {
        m_payloads.insert(m_payloads.begin() + at, payload_of(value));
        try {
            m_kinds.insert(m_kinds.begin() + at, static_cast<std::uint8_t>(value.kind));
        } catch (...) {
            // The nested handlers undo in reverse order: the payload if the kind insert fails,
            // then the text.
            m_payloads.erase(m_payloads.begin() + at);
            throw;
        }
    } catch (...) {
        m_texts.erase(i);
        throw;
    }
}

void VariantCells::set(std::size_t i, const ValueView& value)
{
    m_texts.set(i, text_of(value));
    m_payloads[i] = payload_of(value);
    m_kinds[i] = static_cast<std::uint8_t>(value.kind);
}

void VariantCells::erase(std::size_t i)
{
    auto at = static_cast<std::ptrdiff_t>(i);
    m_kinds.erase(m_kinds.begin() + at);
    m_payloads.erase(m_payloads.begin() + at);
    m_texts.erase(i);
}

void VariantCells::clear()
{
    m_kinds.clear();
    m_payloads.clear();
    m_texts.clear();
}

std::size_t VariantCells::memory_bytes() const
{
    return m_kinds.capacity() + m_payloads.capacity() * sizeof(std::uint64_t) + m_texts.memory_bytes();
}

} // namespace tavlo::grid
