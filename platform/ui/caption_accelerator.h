#pragma once
// The accelerator of a caption: the character after its first single '&'
// ("&&" stands for a literal ampersand), an ASCII letter in upper case; 0
// when the caption has none. Controls and menu items mark theirs alike.

#include <string_view>

namespace tavlo::ui {

char32_t caption_accelerator(std::string_view caption);

} // namespace tavlo::ui
