#pragma once

#include <string>
#include <string_view>

namespace tavlo::ui {

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
std::string utf8_encode(char32_t ch);

} // namespace tavlo::ui
