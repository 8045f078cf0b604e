/*
 * Parses and orders resource ids. A name spelled as "#" and a number in range is stored as that
 * number, so "#123" and 123 build equal ids; any other non-empty name is kept as written. Ordering
 * puts numbers first and compares names by their upper-cased bytes, then by length.
 */
#include "platform/system/resource_id.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/ascii_case.h"

namespace tavlo::sys {

namespace {

// "#" followed by the decimal digits of 1..65535 is the number, as the
// system reads such names.
bool parse_number_name(std::string_view name, int& number)
{
    // One to five digits after the '#', so the value stays below 100000; leading zeros are
    // accepted, so "#007" reads as 7, while "#0" and "#65536" are kept as names.
    if (name.size() < 2 || name.size() > 6 || name[0] != '#')
        return false;
    int value = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535)
        return false;
    number = value;
    return true;
}

} // namespace

ResourceId::ResourceId(int number)
{
    if (number < 1 || number > 65535)
        throw std::invalid_argument("resource number out of range (1..65535): " + std::to_string(number));
    m_number = static_cast<std::uint16_t>(number);
}

ResourceId::ResourceId(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("resource name is empty");
    if (name.find('\0') != std::string_view::npos)
        throw std::invalid_argument("resource name holds a NUL character");
    int number = 0;
    if (parse_number_name(name, number))
        m_number = static_cast<std::uint16_t>(number);
    else
        m_name = std::string(name);
}

std::string ResourceId::text() const
{
    // The "#" form parses back into the same number through the name constructor.
    return is_number() ? "#" + std::to_string(m_number) : m_name;
}

std::strong_ordering ResourceId::operator<=>(const ResourceId& other) const
{
    if (is_number() != other.is_number())
        return is_number() ? std::strong_ordering::less : std::strong_ordering::greater;
    if (is_number())
        return m_number <=> other.m_number;
    // Equal upper-cased prefixes leave the shorter name first: "ab" sorts before "ABC", and "ab"
    // equals "AB".
    std::size_t common = std::min(m_name.size(), other.m_name.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Upper case, as the system orders resource names.
        auto a = static_cast<unsigned char>(text::upper_ascii(m_name[i]));
        auto b = static_cast<unsigned char>(text::upper_ascii(other.m_name[i]));
        if (a != b)
            return a <=> b;
    }
    return m_name.size() <=> other.m_name.size();
}

} // namespace tavlo::sys
