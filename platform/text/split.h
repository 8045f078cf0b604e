#pragma once
// Cutting a text into the pieces between separators, in order and empty
// pieces included: a text with k separators gives k + 1 pieces, and no piece
// holds a separator. Two rules differ on the empty text only:
//   for_each_piece         the empty text is one empty piece (a list of names:
//                          "" names one field, with an empty name);
//   for_each_record_piece  the empty text holds no piece (a record string:
//                          "" holds no record, and a record "" no field).
// Pieces are views into the text; one pass over it, no copy, so a string of
// a million records costs one scan.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/ascii_case.h"

namespace tavlo::text {

namespace detail {

// Below this size a text is scanned unit by unit: a record's fields are a few
// bytes each, where a library call per piece costs more than the bytes.
inline constexpr std::size_t short_text = 256;

} // namespace detail

template <CodeUnit Char> using TextOf = std::type_identity_t<std::basic_string_view<Char>>;

template <CodeUnit Char, class Piece> void for_each_piece(TextOf<Char> text, Char separator, Piece&& piece)
{
    using View = std::basic_string_view<Char>;
    const Char* begin = text.data();
    const Char* const end = begin + text.size();
    if constexpr (std::is_same_v<Char, char>) {
        if (text.size() >= detail::short_text) {
            while (const void* hit = std::memchr(begin, separator, static_cast<std::size_t>(end - begin))) {
                const char* at = static_cast<const char*>(hit);
                piece(View(begin, static_cast<std::size_t>(at - begin)));
                begin = at + 1;
            }
            piece(View(begin, static_cast<std::size_t>(end - begin)));
            return;
        }
    }
    for (const Char* at = begin; at != end; ++at) {
        if (*at == separator) {
            piece(View(begin, static_cast<std::size_t>(at - begin)));
            begin = at + 1;
        }
    }
    piece(View(begin, static_cast<std::size_t>(end - begin)));
}

// A separator of several bytes (a character beyond ASCII in UTF-8); it must
// not be empty.
template <class Piece> void for_each_piece(std::string_view text, std::string_view separator, Piece&& piece)
{
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        piece(text.substr(start, at - start));
        start = at + separator.size();
    }
    piece(text.substr(start));
}

template <CodeUnit Char, class Piece>
void for_each_record_piece(TextOf<Char> text, Char separator, Piece&& piece)
{
    if (!text.empty())
        for_each_piece(text, separator, piece);
}

template <class Piece>
void for_each_record_piece(std::string_view text, std::string_view separator, Piece&& piece)
{
    if (!text.empty())
        for_each_piece(text, separator, piece);
}

// Replaces `pieces` with the pieces for_each_record_piece gives; `Field` is
// made from a view (a string, or the view itself).
template <class Field, CodeUnit Char>
void split_record_string(TextOf<Char> text, Char separator, std::vector<Field>& pieces)
{
    pieces.clear();
    // Counting first sizes a long list once.
    if (text.size() >= detail::short_text)
        pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    for_each_record_piece(
        text, separator, [&](std::basic_string_view<Char> piece) { pieces.emplace_back(piece); });
}

} // namespace tavlo::text
