#pragma once
// A typed character as the host's OnKeyPress sees it. The event carries a
// 16-bit integer that hosts read and fill as one byte of the ANSI code page
// (0 ... 255; hosts filter keys by those codes), so a character is raised
// once per byte of its code-page form, in order: a Hangul syllable, two
// bytes in code page 949, raises two events, lead byte first. Only the low
// byte of what the host leaves counts. The control then goes on with:
//   - the character as typed, when every byte came back unchanged (also a
//     character the code page cannot hold, which is raised as '?');
//   - nothing (0), when a byte came back 0: the key is swallowed, and the
//     bytes after it are not raised;
//   - the character the changed bytes read as in the code page, when they
//     are one whole character; nothing otherwise (a lone lead byte would be
//     no text at all).

#include <cstdint>
#include <functional>

namespace tavlo::gerlo {

using RaiseKeyPress = std::function<void(std::int16_t& key)>;

char32_t host_key_press(char32_t typed, const RaiseKeyPress& raise);

} // namespace tavlo::gerlo
