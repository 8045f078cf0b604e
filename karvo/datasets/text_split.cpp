/*
 * Splits text on a one-character separator into new pieces; the two splitters differ only on empty
 * input and on whether they clear the output first, and the number reader gives -1 on failure.
 */
#include "karvo/datasets/text_split.h"

#include <charconv>
#include <cstdint>

namespace tavlo::karvo {

void split_text(std::string_view text, char separator, std::vector<std::string>& pieces)
{
    std::size_t start = 0;
    // Each search starts just past the previous separator, so adjacent separators give empty
    // pieces: "A||" gives "A", "" and "".
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
}

void split_record_string(std::u16string_view text, char16_t separator, std::vector<std::u16string>& pieces)
{
    pieces.clear();
    // Empty text gives no pieces, unlike split_text, which gives one empty piece.
    if (text.empty())
        return;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::u16string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
}

int column_number(std::string_view name)
{
    constexpr std::size_t prefix_length = 6; // "column"
    if (name.size() <= prefix_length)
        return -1;
    std::string_view digits = name.substr(prefix_length);
    // One leading '+' is dropped for from_chars, except before '-', so "column+7" is 7 and
    // "column+-7" is -1.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return -1;
    return number;
}

} // namespace tavlo::karvo
