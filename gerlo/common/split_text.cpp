#include "gerlo/common/split_text.h"

#include <algorithm>
#include <cstring>

namespace tavlo::gerlo {

namespace {

// The UTF-8 form of a code point; empty for one that UTF-8 cannot hold.
std::string encode_utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF)
            return {};
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

template <class Field> void split_into(std::vector<Field>& list, std::string_view text, char32_t delimiter)
{
    list.clear();
    if (text.empty())
        return;
    const std::string separator = encode_utf8(delimiter);
    if (separator.empty()) {
        list.emplace_back(text);
        return;
    }
    if (separator.size() == 1) {
        // The common case (codes 1 and 2, a comma): memchr is far faster than
        // a general search, and counting first sizes the list once.
        const char c = separator[0];
        list.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), c)) + 1);
        const char* begin = text.data();
        const char* const end = begin + text.size();
        while (true) {
            const void* hit = std::memchr(begin, c, static_cast<std::size_t>(end - begin));
            if (hit == nullptr) {
                list.emplace_back(std::string_view(begin, static_cast<std::size_t>(end - begin)));
                return;
            }
            const char* at = static_cast<const char*>(hit);
            list.emplace_back(std::string_view(begin, static_cast<std::size_t>(at - begin)));
            begin = at + 1;
        }
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            list.emplace_back(text.substr(start));
            return;
        }
        list.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

} // namespace

void SplitText(std::vector<std::string>* list, std::string_view text, char32_t delimiter)
{
    if (list != nullptr)
        split_into(*list, text, delimiter);
}

void split_text_views(std::vector<std::string_view>& fields, std::string_view text, char32_t delimiter)
{
    split_into(fields, text, delimiter);
}

} // namespace tavlo::gerlo
