/*
 * Turns a Windows-style path into a native path under the virtual root. Drive paths and
 * root-relative paths are rebuilt segment by segment through below, which keeps ".." inside the
 * drive; any other path only has its backslashes turned into slashes.
 */
#include "platform/system/windows_path.h"

#include <string>
#include <vector>

#include "platform/com/system_root.h"
#include "platform/system/virtual_root.h"

namespace tavlo::sys {

namespace fs = std::filesystem;

namespace {

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

bool is_drive_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `rest` under `base`, "." dropped and ".." stopping at `base`.
fs::path below(fs::path base, std::string_view rest)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The test start <= size lets a trailing segment be read. For "\a\..\..\b" the parts end as
    // just b, since the second ".." finds nothing left to drop.
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !is_separator(rest[end]))
            ++end;
        const std::string_view part = rest.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    for (const std::string& part : parts)
        base /= part;
    return base;
}

} // namespace

fs::path windows_path_to_native(std::string_view path)
{
    if (path.size() >= 2 && is_drive_letter(path[0]) && path[1] == ':') {
        // Setting bit 0x20 lowers an ASCII letter: "D:" maps to <root>/drive_d.
        const char letter = static_cast<char>(path[0] | 0x20);
        const fs::path drive = letter == 'c'
            ? system_drive_root()
            : fs::path(tavlo::com::system_root()) / (std::string("drive_") + letter);
        return below(drive, path.substr(2));
    }
    // A leading '/' is not caught here: it falls through as a native absolute path.
    if (!path.empty() && path[0] == '\\')
        return below(system_drive_root(), path);
    std::string native(path);
    for (char& c : native)
        if (c == '\\')
            c = '/';
    return fs::path(native);
}

} // namespace tavlo::sys
