/*
 * Converts the typed character to ANSI code-page bytes and raises the host callback once per byte.
 * It then decodes whatever bytes the host left back into one character, or into 0.
 */
#include "gerlo/control/host_key_press.h"

#include <string>

#include "platform/base/code_page.h"
#include "platform/text/utf8.h"

namespace tavlo::gerlo {

char32_t host_key_press(char32_t typed, const RaiseKeyPress& raise)
{
    const std::string bytes = base::utf8_to_ansi(text::utf8_encode(typed));
    std::string returned = bytes;
    for (char& byte : returned) {
        std::int16_t key = static_cast<unsigned char>(byte);
        raise(key);
        // Only the low byte of the host's value is kept: 0x141 becomes 0x41.
        byte = static_cast<char>(key & 0xFF);
        if (byte == 0)
            return 0;
    }
    if (returned == bytes)
        return typed;
    const std::u32string read = text::utf8_decode(base::ansi_to_utf8(returned));
    if (read.size() == 1 && read.front() != U'\uFFFD')
        return read.front();
    return 0;
}

} // namespace tavlo::gerlo
