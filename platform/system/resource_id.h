#pragma once
// The identity of a resource or of a resource type, as the system names them:
// either a number (1..65535) or a name. Names compare without regard to ASCII
// case, the way the system's resource names do; a name written "#123" is the
// number 123.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo::sys {

// The numeric resource types the system uses.
constexpr int rt_bitmap = 2;
constexpr int rt_rcdata = 10;

class ResourceId {
public:
    // Throws std::invalid_argument outside 1..65535.
    ResourceId(int number);
    // Throws std::invalid_argument for an empty name or one holding a NUL.
    ResourceId(std::string_view name);
    ResourceId(const std::string& name)
        : ResourceId(std::string_view(name))
    { }
    ResourceId(const char* name)
        : ResourceId(std::string_view(name ? name : ""))
    { }

    bool is_number() const { return m_name.empty(); }
    // 0 for a name.
    std::uint16_t number() const { return m_number; }
    // Empty for a number.
    const std::string& name() const { return m_name; }
    // "#123" for a number, the name as written otherwise.
    std::string text() const;

    // Numbers sort before names; names by their upper-cased ASCII form.
    std::strong_ordering operator<=>(const ResourceId& other) const;
    bool operator==(const ResourceId& other) const { return (*this <=> other) == 0; }

private:
    std::uint16_t m_number = 0;
    std::string m_name;
};

} // namespace tavlo::sys
