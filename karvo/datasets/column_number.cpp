/*
 * Reads the decimal number after the first six characters of a value name, returning -1 for
 * anything else.
 */
#include "karvo/datasets/column_number.h"

#include <charconv>
#include <cstdint>

namespace tavlo::karvo {

int column_number(std::string_view name)
{
    constexpr std::size_t prefix_length = 6; // "column"
    if (name.size() <= prefix_length)
        return -1;
    std::string_view digits = name.substr(prefix_length);
    // from_chars rejects a leading '+', so one is dropped; "+-3" keeps it and fails, "column+7"
    // gives 7.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Overflowing int32 reports an error, so "column99999999999" gives -1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return -1;
    return number;
}

} // namespace tavlo::karvo
