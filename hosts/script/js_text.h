#pragma once
// Text as the script engine holds it. Duktape keeps strings in an extended
// UTF-8 in which a character outside the Basic Multilingual Plane appears as
// two separately encoded surrogates (CESU-8), so that a script sees the same
// string length and indexes as any JavaScript engine. Text entering the engine
// goes through these functions; text leaving it for a terminal or a file is
// turned back into standard UTF-8.

#include <string>
#include <string_view>

namespace tavlo::script {

// Engine text to UTF-16 code units (surrogates pass through unchanged; bytes
// that do not decode become U+FFFD).
std::u16string js_to_utf16(std::string_view engine_text);

// UTF-16 to engine text; every code unit is encoded on its own.
std::string utf16_to_js(std::u16string_view text);

// Engine text to standard UTF-8: surrogate pairs are joined and a lone
// surrogate becomes U+FFFD.
std::string js_to_utf8(std::string_view engine_text);

// Standard UTF-8 (source files, command-line arguments) to engine text.
std::string utf8_to_js(std::string_view utf8);

} // namespace tavlo::script
