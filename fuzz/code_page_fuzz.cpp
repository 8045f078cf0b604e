// Code page conversions take bytes from files, registries and hosts as they
// come: any input converts, and what one direction gives the other reads.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/base/code_page.h"

using namespace tavlo::base;

namespace {

using tavlo::fuzz::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As ANSI (949) bytes: the UTF-8 and UTF-16 forms agree with each other,
    // and UTF-8 made by the converter survives a trip through UTF-16.
    const std::string from_ansi = ansi_to_utf8(bytes);
    const std::u16string wide = ansi_to_utf16(bytes);
    check(utf16_to_utf8(wide) == from_ansi);
    check(utf8_to_utf16(from_ansi) == wide);
    const std::string back = utf8_to_ansi(from_ansi);
    check(ansi_length(from_ansi) == back.size());

    // As UTF-8 of any quality.
    const std::u16string from_utf8 = utf8_to_utf16(bytes);
    const std::string utf8_again = utf16_to_utf8(from_utf8);
    check(utf8_to_utf16(utf8_again) == from_utf8);
    check(ansi_length(bytes) == utf8_to_ansi(bytes).size());

    // As UTF-16 code units, lone surrogates included.
    const std::u16string units(reinterpret_cast<const char16_t*>(data), size / 2);
    const std::string from_units = utf16_to_utf8(units);
    (void)utf16_to_ansi(units);
    check(utf8_to_utf16(from_units).size() <= units.size());
    return 0;
}
