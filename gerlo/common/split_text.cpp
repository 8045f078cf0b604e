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

// Below this size a text is cut by a plain scan: a record's fields are a few
// bytes each, where a library call per field costs more than the bytes.
constexpr std::size_t k_short_text = 256;

template <class Field> void split_at_byte(std::vector<Field>& list, std::string_view text, char c)
{
    const char* begin = text.data();
    const char* const end = begin + text.size();
    if (text.size() < k_short_text) {
        for (const char* at = begin; at != end; ++at) {
            if (*at == c) {
                list.emplace_back(std::string_view(begin, static_cast<std::size_t>(at - begin)));
                begin = at + 1;
            }
        }
        list.emplace_back(std::string_view(begin, static_cast<std::size_t>(end - begin)));
        return;
    }
    // Counting first sizes a long list once.
    list.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), c)) + 1);
    for_each_split_piece(text, c, [&](std::string_view piece) { list.emplace_back(piece); });
}

template <class Field> void split_into(std::vector<Field>& list, std::string_view text, char32_t delimiter)
{
    list.clear();
    if (text.empty())
        return;
    // The common case (codes 1 and 2, a comma): one byte.
    if (delimiter < 0x80) {
        split_at_byte(list, text, static_cast<char>(delimiter));
        return;
    }
    const std::string separator = encode_utf8(delimiter);
    if (separator.empty()) {
        list.emplace_back(text);
        return;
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
