/*
 * Finds a caption's accelerator by scanning decoded code points for the first "&" that is not
 * doubled.
 */
#include "platform/ui/caption_accelerator.h"

#include <string>

#include "platform/text/ascii_case.h"
#include "platform/text/utf8.h"

namespace tavlo::ui {

char32_t caption_accelerator(std::string_view caption)
{
    const std::u32string text = text::utf8_decode(caption);
    // Stops before the last character, so a trailing "&" has no accelerator and gives 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != U'&')
            continue;
        if (text[i + 1] == U'&') {
            ++i;
            continue;
        }
        return text::upper_ascii(text[i + 1]);
    }
    return 0;
}

} // namespace tavlo::ui
