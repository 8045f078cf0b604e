#include "platform/base/code_page.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>
#include <vector>

#include "platform/text/utf16.h"

namespace tavlo::base {

namespace {

constexpr int utf8_code_page = 65001;

std::atomic<int> g_ansi_code_page { 949 };

const char* utf16_native_charset()
{
    return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
}

const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);

// iconv descriptors carry conversion state and must not be shared between
// threads; opening one costs far more than a short conversion, so each thread
// keeps the few it has used.
class ConverterCache {
public:
    ConverterCache() = default;
    ConverterCache(const ConverterCache&) = delete;
    ConverterCache& operator=(const ConverterCache&) = delete;
    ~ConverterCache()
    {
        for (auto& entry : m_entries)
            iconv_close(entry.descriptor);
    }

    // Returns no_converter when the C library cannot convert that code page.
    iconv_t get(int code_page, bool to_ansi)
    {
        for (auto& entry : m_entries) {
            if (entry.code_page == code_page && entry.to_ansi == to_ansi) {
                iconv(entry.descriptor, nullptr, nullptr, nullptr, nullptr);
                return entry.descriptor;
            }
        }
        const std::string charset = code_page_charset(code_page);
        iconv_t descriptor = to_ansi ? iconv_open(charset.c_str(), utf16_native_charset())
                                     : iconv_open(utf16_native_charset(), charset.c_str());
        if (descriptor != no_converter)
            m_entries.push_back({ code_page, to_ansi, descriptor });
        return descriptor;
    }

private:
    struct Entry {
        int code_page;
        bool to_ansi;
        iconv_t descriptor;
    };
    std::vector<Entry> m_entries;
};

thread_local ConverterCache t_converters;

// A stretch of text worth handing to iconv starts at a non-ASCII unit and
// ends before a run of ASCII long enough to copy faster by hand. Short ASCII
// gaps (spaces between Korean words) stay inside so one call covers them.
template <typename Unit>
std::size_t end_of_non_ascii_stretch(const Unit* text, std::size_t begin, std::size_t size)
{
    constexpr std::size_t long_ascii_run = 8;
    std::size_t end = begin;
    for (;;) {
        while (end < size && static_cast<std::uint32_t>(text[end]) >= 0x80)
            ++end;
        std::size_t ascii_end = end;
        while (ascii_end < size && ascii_end - end < long_ascii_run
            && static_cast<std::uint32_t>(text[ascii_end]) < 0x80)
            ++ascii_end;
        if (ascii_end == size || ascii_end - end >= long_ascii_run)
            return end;
        end = ascii_end;
    }
}

// Both directions convert through a fixed buffer: sizing the output to the
// rest of the input at every unconvertible character would make a text
// with many of them quadratic.
constexpr std::size_t chunk_bytes = 4096;

void encode_stretch(iconv_t converter, const char16_t* units, std::size_t count, std::string& out)
{
    if (converter == no_converter) {
        out.append(count, '?');
        return;
    }
    char* in = const_cast<char*>(reinterpret_cast<const char*>(units));
    std::size_t in_left = count * sizeof(char16_t);
    char buffer[chunk_bytes];
    while (in_left > 0) {
        char* dest = buffer;
        std::size_t dest_left = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &in_left, &dest, &dest_left);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(dest - buffer));
        if (result != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        // Unmappable character, lone surrogate or truncated pair: one '?'.
        char16_t unit;
        std::memcpy(&unit, in, sizeof unit);
        std::size_t skip = sizeof(char16_t);
        if (text::is_high_surrogate(unit) && in_left >= 2 * sizeof(char16_t)) {
            char16_t next;
            std::memcpy(&next, in + sizeof(char16_t), sizeof next);
            if (text::is_low_surrogate(next))
                skip = 2 * sizeof(char16_t);
        }
        out.push_back('?');
        in += skip;
        in_left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
}

void decode_stretch(iconv_t converter, const char* bytes, std::size_t count, std::u16string& out)
{
    if (converter == no_converter) {
        out.append(count, u'\uFFFD');
        return;
    }
    char* in = const_cast<char*>(bytes);
    std::size_t in_left = count;
    char16_t buffer[chunk_bytes / sizeof(char16_t)];
    while (in_left > 0) {
        char* dest = reinterpret_cast<char*>(buffer);
        std::size_t dest_left = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &in_left, &dest, &dest_left);
        const int error = errno;
        out.append(buffer, (sizeof buffer - dest_left) / sizeof(char16_t));
        if (result != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        // A byte that starts no valid character, or a lead byte cut off by the
        // end of the text.
        out.push_back(u'\uFFFD');
        ++in;
        --in_left;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
}

bool is_ascii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

std::string code_page_charset(int code_page)
{
    switch (code_page) {
    case utf8_code_page:
        return "UTF-8";
    case 20127:
        return "ASCII";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 51949:
        return "EUC-KR";
    case 54936:
        return "GB18030";
    default:
        break;
    }
    if (code_page >= 28591 && code_page <= 28599)
        return "ISO-8859-" + std::to_string(code_page - 28590);
    return "CP" + std::to_string(code_page);
}

int ansi_code_page()
{
    return g_ansi_code_page.load(std::memory_order_relaxed);
}

void set_ansi_code_page(int code_page)
{
    if (code_page <= 0)
        throw std::invalid_argument("code page " + std::to_string(code_page) + " is not available");
    if (code_page != utf8_code_page
        && (t_converters.get(code_page, true) == no_converter
            || t_converters.get(code_page, false) == no_converter))
        throw std::invalid_argument("code page " + std::to_string(code_page) + " is not available");
    g_ansi_code_page.store(code_page, std::memory_order_relaxed);
}

std::string utf16_to_ansi(std::u16string_view text)
{
    const int code_page = ansi_code_page();
    if (code_page == utf8_code_page)
        return utf16_to_utf8(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    iconv_t converter = no_converter;
    bool converter_opened = false;
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        while (at < size && text[at] < 0x80)
            out.push_back(static_cast<char>(text[at++]));
        if (at == size)
            break;
        const std::size_t end = end_of_non_ascii_stretch(text.data(), at, size);
        if (!converter_opened) {
            converter = t_converters.get(code_page, true);
            converter_opened = true;
        }
        encode_stretch(converter, text.data() + at, end - at, out);
        at = end;
    }
    return out;
}

std::u16string ansi_to_utf16(std::string_view bytes)
{
    const int code_page = ansi_code_page();
    if (code_page == utf8_code_page)
        return utf8_to_utf16(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    iconv_t converter = no_converter;
    bool converter_opened = false;
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        while (at < size && static_cast<unsigned char>(bytes[at]) < 0x80)
            out.push_back(static_cast<char16_t>(bytes[at++]));
        if (at == size)
            break;
        std::size_t end = end_of_non_ascii_stretch(bytes.data(), at, size);
        // In double-byte code pages a trail byte may look like ASCII ("A" in
        // code page 949), so the byte after the stretch goes along with it.
        if (end < size)
            ++end;
        if (!converter_opened) {
            converter = t_converters.get(code_page, false);
            converter_opened = true;
        }
        decode_stretch(converter, bytes.data() + at, end - at, out);
        at = end;
    }
    return out;
}

std::string utf8_to_ansi(std::string_view text)
{
    if (is_ascii(text))
        return std::string(text);
    return utf16_to_ansi(utf8_to_utf16(text));
}

std::string ansi_to_utf8(std::string_view bytes)
{
    if (is_ascii(bytes))
        return std::string(bytes);
    return utf16_to_utf8(ansi_to_utf16(bytes));
}

std::size_t ansi_length(std::string_view utf8_text)
{
    if (is_ascii(utf8_text))
        return utf8_text.size();
    return utf8_to_ansi(utf8_text).size();
}

} // namespace tavlo::base
