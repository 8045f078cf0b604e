#pragma once

#include <filesystem>

#include "platform/base/stream.h"

namespace tavlo::base {

enum class FileMode {
    create, // create or empty the file; read and write
    open_read, // an existing file, read only
    open_read_write, // an existing file, read and write
    append, // open or create; every write goes to the end
};

// Whether other writers may use the file while it is open. Other processes
// see this as an advisory lock: they honour it when they open with
// deny_write too.
enum class FileShare { deny_none, deny_write };

// A stream over a file on disk. Opening a missing, unreadable or locked file,
// or a folder, throws StreamError naming the file and the system's reason:
// "Cannot open file \"<path>\". No such file or directory" (for create:
// "Cannot create file ...").
class FileStream : public Stream {
public:
    FileStream(std::filesystem::path path, FileMode mode, FileShare share = FileShare::deny_none);
    ~FileStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t size() override;
    void set_size(std::int64_t size) override;

    const std::filesystem::path& path() const { return m_path; }
    // Makes the written bytes durable before, for instance, a rename.
    void flush_to_disk();

private:
    [[noreturn]] void fail(const char* action, int error) const;

    std::filesystem::path m_path;
    int m_descriptor = -1;
};

} // namespace tavlo::base
