#include "platform/text/blanks.h"

namespace tavlo::text {

std::string_view trim_start(std::string_view text, std::string_view set)
{
    const std::size_t first = text.find_first_not_of(set);
    return first == std::string_view::npos ? text.substr(text.size()) : text.substr(first);
}

std::string_view trim_end(std::string_view text, std::string_view set)
{
    const std::size_t last = text.find_last_not_of(set);
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text, std::string_view set)
{
    return trim_end(trim_start(text, set), set);
}

std::string_view trim_blanks(std::string_view text)
{
    return trim(text, blanks);
}

std::string_view trim_spaces_and_tabs(std::string_view text)
{
    return trim(text, spaces_and_tabs);
}

} // namespace tavlo::text
