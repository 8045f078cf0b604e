#pragma once
// Text conversions between the encodings the system deals in. Our C++ code
// holds text as UTF-8 std::string; the automation boundary speaks UTF-16; the
// system's "ANSI" code page (949 by default) is what files, byte lengths and
// resource names use. Every function accepts any input: characters the target
// cannot hold become '?' (ANSI) and bytes that do not decode become U+FFFD.
// All functions are thread-safe.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/utf16.h"

namespace tavlo::base {

// The process's ANSI code page: 949 unless changed.
int ansi_code_page();

// Changes the process's ANSI code page (tests, and hosts that emulate another
// system). Throws std::invalid_argument when the C library has no converter
// for it; the current code page then stays.
void set_ansi_code_page(int code_page);

std::string utf16_to_ansi(std::u16string_view text);
std::u16string ansi_to_utf16(std::string_view bytes);
std::string utf8_to_ansi(std::string_view text);
std::string ansi_to_utf8(std::string_view bytes);
// UTF-8 and UTF-16 convert by the text library's rules.
using text::utf16_to_utf8;
using text::utf8_to_utf16;

// Byte length of the text once converted to the ANSI code page (a Hangul
// syllable counts 2 under code page 949).
std::size_t ansi_length(std::string_view utf8_text);

// The C library's name of a code page's converter ("CP949" for 949).
std::string code_page_charset(int code_page);

} // namespace tavlo::base
