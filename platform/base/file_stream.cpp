/*
 * Wraps a POSIX file descriptor as a stream that owns it: the constructor opens it and the
 * destructor closes it. Every failed system call becomes a StreamError naming the action, the path
 * and the system's error text. Reads and writes retry on EINTR, and write loops until the whole
 * buffer is out. Positioning and sizing use lseek, fstat and ftruncate on the same descriptor.
 */
#include "platform/base/file_stream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/base/stream_error.h"

namespace tavlo::base {

FileStream::FileStream(std::filesystem::path path, FileMode mode, FileShare share)
    : m_path(std::move(path))
{
    // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
    int flags = O_CLOEXEC;
    switch (mode) {
    case FileMode::create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    case FileMode::open_read:
        flags |= O_RDONLY;
        break;
    case FileMode::open_read_write:
        flags |= O_RDWR;
        break;
    case FileMode::append:
        flags |= O_RDWR | O_CREAT | O_APPEND;
        break;
    }
    const char* action = mode == FileMode::create ? "create" : "open";
    do {
        // 0666 is the mode a created file gets before the process umask is applied.
        m_descriptor = ::open(m_path.c_str(), flags, 0666);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0)
        fail(action, errno);
    struct stat status { };
    // Opening a directory read-only can succeed, so a directory is checked for here and reported
    // as EISDIR.
    if (::fstat(m_descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        fail(action, EISDIR);
    }
    // deny_write takes an exclusive, non-blocking flock, so a second such stream on the same file
    // fails at once instead of waiting. flock is advisory and binds only processes that also lock.
    if (share == FileShare::deny_write && ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(m_descriptor);
        m_descriptor = -1;
        fail(action, error);
    }
}

FileStream::~FileStream()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void FileStream::fail(const char* action, int error) const
{
    throw StreamError(
        std::string("Cannot ") + action + " file \"" + m_path.string() + "\". " + std::strerror(error),
        m_path);
}

std::size_t FileStream::read(void* buffer, std::size_t count)
{
    for (;;) {
        // May return fewer bytes than asked for; 0 means end of file.
        const ssize_t got = ::read(m_descriptor, buffer, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            fail("read", errno);
    }
}

std::size_t FileStream::write(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_descriptor, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail("write", errno);
        }
        done += static_cast<std::size_t>(put);
    }
    return done;
}

std::int64_t FileStream::seek(std::int64_t offset, SeekOrigin origin)
{
    const int whence = origin == SeekOrigin::begin ? SEEK_SET
        : origin == SeekOrigin::current            ? SEEK_CUR
                                                   : SEEK_END;
    const off_t position = ::lseek(m_descriptor, static_cast<off_t>(offset), whence);
    if (position < 0) {
        // lseek reports EINVAL for a resulting negative offset, which gets its own message.
        if (errno == EINVAL)
            throw StreamError("Invalid stream position", m_path);
        fail("seek in", errno);
    }
    return static_cast<std::int64_t>(position);
}

std::int64_t FileStream::size()
{
    struct stat status { };
    if (::fstat(m_descriptor, &status) != 0)
        fail("read", errno);
    return static_cast<std::int64_t>(status.st_size);
}

void FileStream::set_size(std::int64_t size)
{
    if (size < 0)
        throw StreamError("Invalid stream size", m_path);
    // ftruncate leaves the file offset alone, so a position past the new end is pulled back to it
    // afterwards.
    const std::int64_t position = this->position();
    if (::ftruncate(m_descriptor, static_cast<off_t>(size)) != 0)
        fail("write", errno);
    if (position > size)
        seek(size, SeekOrigin::begin);
}

void FileStream::flush_to_disk()
{
    // EINVAL means the descriptor does not support syncing, as with pipes, and is not treated as
    // an error.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        fail("write", errno);
}

} // namespace tavlo::base
