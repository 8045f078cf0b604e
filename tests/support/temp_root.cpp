/*
 * Creates and removes temporary folders, and reads the test environment's folder variables. The
 * bin and source folders fall back to "." and ".." when their variables are unset.
 */
#include "tests/support/temp_root.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tavlo::test {

TempDir::TempDir(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern then holds the path it created.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // Removal errors are ignored, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path current_system_root()
{
    const char* root = std::getenv("TAVLO_SYSTEM_ROOT");
    return root ? std::filesystem::path(root) : std::filesystem::path();
}

static std::filesystem::path env_path(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path(fallback);
}

std::filesystem::path bin_dir()
{
    return env_path("TAVLO_BIN_DIR", ".");
}

std::filesystem::path source_dir()
{
    return env_path("TAVLO_SOURCE_DIR", "..");
}

} // namespace tavlo::test
