#pragma once
// Sets as text, "[fsBold,fsItalic]": element i of the names is bit i.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::base {

// Names of the elements present, joined by ',', with or without brackets.
// Bits beyond the names are left out.
std::string set_to_text(
    std::uint64_t bits, const std::vector<std::string>& element_names, bool brackets = true);

// Reads "[a,b]" (brackets optional, blanks and case ignored, "[]" is empty).
// Throws std::invalid_argument: "Invalid property element: x" for a name that
// is not an element, "Invalid property value" for unbalanced brackets.
std::uint64_t text_to_set(std::string_view text, const std::vector<std::string>& element_names);

} // namespace tavlo::base
