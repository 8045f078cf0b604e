#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo::grid {

// Small text helpers of the grid pack. Case folding touches ASCII letters
// only, as the system's own comparisons of names and keywords do; Hangul and
// other texts compare byte by byte.

bool same_text_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);
std::string lower_ascii(std::string_view text);
// Without blanks (space, tab, CR, LF) at either end.
std::string_view trim_blanks(std::string_view text);
// Characters (code points) of a UTF-8 text; a stray byte counts as one.
std::size_t utf8_length(std::string_view text);

} // namespace tavlo::grid
