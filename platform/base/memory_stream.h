#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/stream.h"

namespace tavlo::base {

// A stream held in memory; it grows as it is written.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string bytes);

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t size() override { return static_cast<std::int64_t>(m_bytes.size()); }
    void set_size(std::int64_t size) override;

    // The contents; valid until the next write or size change.
    std::string_view bytes() const { return m_bytes; }
    void clear();

    // Replace the contents by a file's bytes (position 0) / write them all to
    // a file. Errors name the file (StreamError).
    void load_from_file(const std::filesystem::path& path);
    void save_to_file(const std::filesystem::path& path) const;
    // Replace the contents by the rest of another stream (position 0).
    void load_from_stream(Stream& source);

private:
    void resize(std::uint64_t size);

    std::string m_bytes;
    std::int64_t m_position = 0;
};

} // namespace tavlo::base
