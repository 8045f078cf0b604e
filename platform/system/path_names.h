#pragma once
// Turning the system's path habits into native ones.

#include <string>
#include <string_view>

namespace tavlo::sys {

// The native separator appended unless the text already ends in one: where
// the system appends a backslash to a folder. An empty text stays empty, as
// the callers build no path from an empty folder.
std::string with_trailing_separator(std::string_view folder);

// True when `name` can stand as exactly one path component: not empty, not
// "." or "..", and without '/' or NUL.
bool is_single_path_component(std::string_view name);

// `name` made into exactly one path component, so that a name given by a host
// (a grid name) can never reach outside the folder it is put in: '/' and NUL
// become '_', and an empty name, "." and ".." become "_", "_" and "__".
// A name that already is one component comes back unchanged.
std::string to_path_component(std::string_view name);

} // namespace tavlo::sys
