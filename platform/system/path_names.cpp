/*
 * Small string helpers for native paths: appending '/', testing whether a name is one path
 * component, and forcing a name into one.
 */
#include "platform/system/path_names.h"

namespace tavlo::sys {

std::string with_trailing_separator(std::string_view folder)
{
    std::string result(folder);
    // An empty folder stays empty; "tmp" becomes "tmp/", and "tmp/" is left unchanged.
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

bool is_single_path_component(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::string to_path_component(std::string_view name)
{
    if (name.empty() || name == ".")
        return "_";
    if (name == "..")
        return "__";
    std::string result(name);
    // Each '/' and NUL becomes '_', so "a/b" gives "a_b".
    for (char& c : result) {
        if (c == '/' || c == '\0')
            c = '_';
    }
    return result;
}

} // namespace tavlo::sys
