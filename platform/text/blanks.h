#pragma once
// Trimming blanks from either end of a text. The system knows two sets of
// blanks: spaces and tabs within a line (INI files, set texts, number texts,
// memo expressions, file names typed in a dialog), and those together with
// line breaks around a value typed or read as a whole (cell values, layout
// files). Other characters, no-break spaces among them, are never blanks.
//
// The two common trims are inline: cell values of a million records are
// trimmed one by one.

#include <string_view>

namespace tavlo::text {

inline constexpr std::string_view spaces_and_tabs = " \t";
inline constexpr std::string_view blanks = " \t\r\n";

constexpr bool is_space_or_tab(char c)
{
    return c == ' ' || c == '\t';
}
constexpr bool is_blank(char c)
{
    return is_space_or_tab(c) || c == '\r' || c == '\n';
}

// Without the characters `is` names at either end.
template <class Is> constexpr std::string_view trim_if(std::string_view text, Is is)
{
    while (!text.empty() && is(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is(text.back()))
        text.remove_suffix(1);
    return text;
}

// Without spaces, tabs, carriage returns and line feeds at either end.
constexpr std::string_view trim_blanks(std::string_view text)
{
    return trim_if(text, is_blank);
}
// Without spaces and tabs at either end.
constexpr std::string_view trim_spaces_and_tabs(std::string_view text)
{
    return trim_if(text, is_space_or_tab);
}

// Without the characters of `set` at the start, at the end, or both.
std::string_view trim_start(std::string_view text, std::string_view set);
std::string_view trim_end(std::string_view text, std::string_view set);
std::string_view trim(std::string_view text, std::string_view set);
std::u16string_view trim(std::u16string_view text, std::u16string_view set);
// A line of a list file, which may end in CR LF: without spaces, tabs and
// carriage returns at either end.
std::string_view trim_line(std::string_view line);

} // namespace tavlo::text
