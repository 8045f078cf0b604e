#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::gerlo {

// Fills `list` with the fields of `text` (UTF-8) cut at every occurrence of
// `delimiter`, in order and empty fields included: k delimiters give k + 1
// fields, an empty text gives none. The list is cleared first; a null list is
// left alone. A delimiter that is not a Unicode scalar value never matches.
//
// The record strings of AddRecords go through here (code 2 between records,
// code 1 between fields), so the cost is one pass over the text.
void SplitText(std::vector<std::string>* list, std::string_view text, char32_t delimiter);

// The same fields as views into `text`, which must outlive them: for callers
// that only read the fields (loading a million records), this saves a copy
// of every field.
void split_text_views(std::vector<std::string_view>& fields, std::string_view text, char32_t delimiter);

// Calls `piece` with each field split_text_views() lists, in order, for a
// one-byte delimiter (below 0x80), without building the list: the records of
// a million-record string need no list of their own.
template <class Piece> void for_each_split_piece(std::string_view text, char delimiter, Piece&& piece)
{
    if (text.empty())
        return;
    const char* begin = text.data();
    const char* const end = begin + text.size();
    while (true) {
        const void* hit = std::memchr(begin, delimiter, static_cast<std::size_t>(end - begin));
        if (hit == nullptr) {
            piece(std::string_view(begin, static_cast<std::size_t>(end - begin)));
            return;
        }
        const char* at = static_cast<const char*>(hit);
        piece(std::string_view(begin, static_cast<std::size_t>(at - begin)));
        begin = at + 1;
    }
}

} // namespace tavlo::gerlo
