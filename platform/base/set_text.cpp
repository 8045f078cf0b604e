/*
 * Converts between a set's bit mask and its text, mapping bit i to element_names[i] in both
 * directions. Names past the 64th are ignored because a wider shift would not fit the mask.
 */
#include "platform/base/set_text.h"

#include <stdexcept>

#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::base {

std::string set_to_text(std::uint64_t bits, const std::vector<std::string>& element_names, bool brackets)
{
    std::string text;
    if (brackets)
        text.push_back('[');
    bool first = true;
    // Example: bits 0b101 with names {a,b,c} give "[a,c]"; bits 0 give "[]", or "" without
    // brackets.
    for (std::size_t i = 0; i < element_names.size() && i < 64; ++i) {
        if ((bits >> i & 1u) == 0)
            continue;
        if (!first)
            text.push_back(',');
        text += element_names[i];
        first = false;
    }
    if (brackets)
        text.push_back(']');
    return text;
}

std::uint64_t text_to_set(std::string_view text, const std::vector<std::string>& element_names)
{
    text = text::trim_spaces_and_tabs(text);
    const bool open = !text.empty() && text.front() == '[';
    const bool close = !text.empty() && text.back() == ']';
    // Brackets must come as a pair, so "[a" and "a]" are rejected.
    if (open != close || (open && text.size() < 2))
        throw std::invalid_argument("Invalid property value");
    if (open)
        text = text.substr(1, text.size() - 2);
    std::uint64_t bits = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text::trim_spaces_and_tabs(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Empty items from ",," or a trailing comma are skipped, and a repeated name only sets its
        // bit again.
        if (item.empty())
            continue;
        bool found = false;
        for (std::size_t i = 0; i < element_names.size() && i < 64; ++i) {
            // The first matching name wins; with names {a,b,c}, " A , c " sets bits 0 and 2.
            if (text::same_text_ignoring_case(element_names[i], item)) {
                bits |= std::uint64_t(1) << i;
                found = true;
                break;
            }
        }
        if (!found)
            throw std::invalid_argument("Invalid property element: " + std::string(item));
    }
    return bits;
}

} // namespace tavlo::base
