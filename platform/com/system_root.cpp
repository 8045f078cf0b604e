/*
 * Resolves the folder standing in for the machine anew on each call, from the first non-empty of
 * three environment variables, and places the registry file directly beneath it.
 */
#include "platform/com/system_root.h"

#include <cstdlib>

namespace tavlo::com {

namespace {

const char* non_empty_env(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and one set to an empty string both count as absent, so the search falls
    // through to the next fallback.
    return value && *value ? value : nullptr;
}

} // namespace

std::filesystem::path system_root()
{
    if (const char* root = non_empty_env("TAVLO_SYSTEM_ROOT"))
        return root;
    if (const char* data = non_empty_env("XDG_DATA_HOME"))
        return std::filesystem::path(data) / "tavlo" / "root";
    if (const char* home = non_empty_env("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "tavlo" / "root";
    return "tavlo-root";
}

std::filesystem::path registry_path()
{
    return system_root() / "registry.txt";
}

} // namespace tavlo::com
