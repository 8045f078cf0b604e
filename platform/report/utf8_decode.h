#pragma once
// Reads one code point from UTF-8 text; bytes that do not decode count as one
// U+FFFD each, so any text can be walked safely.

#include <cstddef>
#include <string_view>

namespace tavlo::report {

// Returns the code point at `position` and moves `position` past it.
char32_t next_code_point(std::string_view text, std::size_t& position);

// East Asian wide characters (Hangul, CJK ideographs, full-width forms).
bool is_wide_character(char32_t c);

} // namespace tavlo::report
