#pragma once

#include <filesystem>

namespace tavlo::com {

// The absolute path of the shared library (or program) that holds address;
// empty when the loader cannot tell.
std::filesystem::path library_path_of(const void* address) noexcept;

} // namespace tavlo::com
