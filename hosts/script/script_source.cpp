/*
 * Turns a script file into engine text: load reads every byte in binary mode and hands them to
 * decode. decode picks the encoding from a leading byte-order mark, then from whether the bytes
 * are valid UTF-8, and otherwise converts them from the ANSI code page.
 */
#include "hosts/script/script_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "hosts/script/js_text.h"
#include "platform/base/code_page.h"
#include "platform/text/utf8.h"

namespace tavlo::script {

std::string ScriptSource::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot open the script file: ") + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read the script file");
    return decode(bytes);
}

std::string ScriptSource::decode(const std::string& bytes)
{
    const auto starts_with = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
    // The three mark bytes are cut off before conversion, so they never reach the script as a
    // character.
    if (starts_with("\xEF\xBB\xBF"))
        return utf8_to_js(std::string_view(bytes).substr(3));
    const bool little = starts_with("\xFF\xFE");
    if (little || starts_with("\xFE\xFF")) {
        std::u16string units;
        units.reserve(bytes.size() / 2);
        // Bytes are paired from just after the two-byte mark, so an odd trailing byte is dropped;
        // for example, FF FE 41 00 gives the single unit 0x0041.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units += static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
        }
        return utf16_to_js(units);
    }
    if (text::is_valid_utf8(bytes))
        return utf8_to_js(bytes);
    return utf8_to_js(base::ansi_to_utf8(bytes));
}

} // namespace tavlo::script
