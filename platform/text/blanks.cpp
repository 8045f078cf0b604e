/*
 * Trims a character set from either or both ends of a text, returning views into the caller's text
 * with no copy; trim cuts the start first, then the end of what is left.
 */
#include "platform/text/blanks.h"

namespace tavlo::text {

namespace {

template <class Char>
std::basic_string_view<Char> without_start(
    std::basic_string_view<Char> text, std::basic_string_view<Char> set)
{
    const std::size_t first = text.find_first_not_of(set);
    // A text made only of set characters gives an empty view at its end.
    return first == text.npos ? text.substr(text.size()) : text.substr(first);
}

template <class Char>
std::basic_string_view<Char> without_end(std::basic_string_view<Char> text, std::basic_string_view<Char> set)
{
    const std::size_t last = text.find_last_not_of(set);
    return last == text.npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

} // namespace

std::string_view trim_start(std::string_view text, std::string_view set)
{
    return without_start(text, set);
}

std::string_view trim_end(std::string_view text, std::string_view set)
{
    return without_end(text, set);
}

std::string_view trim(std::string_view text, std::string_view set)
{
    return without_end(without_start(text, set), set);
}

std::u16string_view trim(std::u16string_view text, std::u16string_view set)
{
    return without_end(without_start(text, set), set);
}

std::string_view trim_line(std::string_view line)
{
    // The carriage return is in the set so that a line split at LF from a CR LF file loses its CR.
    return trim(line, " \t\r");
}

} // namespace tavlo::text
