/*
 * Gives each distinct report font a small index, returning the stored one when the same font comes
 * again.
 */
#include "platform/report/font_table.h"

#include <cstring>
#include <stdexcept>

namespace tavlo::report {

std::uint16_t FontTable::intern(const ReportFont& font)
{
    // Key: the name, a NUL, then the raw bytes of size, style and colour; fonts share an index
    // only when all four match byte for byte.
    std::string key = font.name;
    char tail[sizeof(double) + 1 + sizeof(Colour)];
    std::memcpy(tail, &font.size, sizeof(double));
    tail[sizeof(double)] = static_cast<char>(font.style);
    std::memcpy(tail + sizeof(double) + 1, &font.colour, sizeof(Colour));
    key += '\0';
    key.append(tail, sizeof tail);
    if (auto it = m_index.find(key); it != m_index.end())
        return it->second;
    if (m_fonts.size() >= 0xFFFF)
        throw std::length_error("the report uses more than 65535 fonts");
    const auto index = static_cast<std::uint16_t>(m_fonts.size());
    m_fonts.push_back(font);
    m_index.emplace(std::move(key), index);
    return index;
}

} // namespace tavlo::report
