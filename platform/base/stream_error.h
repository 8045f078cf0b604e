#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavlo::base {

// A stream operation that failed: a file that cannot be opened, created,
// read or written (the message names the file and gives the system's reason),
// a short read, a seek before the start.
class StreamError : public std::runtime_error {
public:
    explicit StreamError(const std::string& message, std::filesystem::path path = {});

    // The file concerned; empty for memory streams.
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace tavlo::base
