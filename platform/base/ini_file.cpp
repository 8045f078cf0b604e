/*
 * Loads an INI file into the in-memory parser when the object is made, and writes it back through
 * a temporary file that is renamed over the target. update_file() and the destructor share
 * write_file_atomically. Only update_file() lets a write failure reach the caller. After a failed
 * write, modified() stays set, because set_modified(false) runs only after a successful write.
 */
#include "platform/base/ini_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/base/file_stream.h"
#include "platform/base/stream_error.h"

namespace tavlo::base {

namespace {

[[noreturn]] void fail_to_write(const std::filesystem::path& path, int error)
{
    throw StreamError("Cannot create file \"" + path.string() + "\". " + std::strerror(error), path);
}

// Writes beside the target and renames over it, so that readers see either
// the old file or the new one, never a part.
void write_file_atomically(const std::filesystem::path& path, std::string_view content)
{
    // The process id and a shared counter give each temporary a distinct name, e.g.
    // "x.ini.tmp4120-0". O_EXCL refuses a leftover file of that name rather than writing into it.
    static std::atomic<unsigned> counter { 0 };
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        fail_to_write(path, errno);
    int error = 0;
    std::size_t done = 0;
    // A short write advances done and loops again, EINTR retries, and any other error stops the
    // loop.
    while (done < content.size() && error == 0) {
        const ssize_t put = ::write(descriptor, content.data() + done, content.size() - done);
        if (put < 0 && errno != EINTR)
            error = errno;
        else if (put > 0)
            done += static_cast<std::size_t>(put);
    }
    // EINVAL from fsync means the file cannot be synced; that is not counted as a failure.
    if (error == 0 && ::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    // close always runs, but its error counts only when nothing failed before it, so the first
    // error is the one reported.
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    // On any failure the temporary is removed and the target is left as it was.
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail_to_write(path, error);
    }
}

} // namespace

IniFile::IniFile(std::filesystem::path path)
    : m_path(std::move(path))
{
    std::error_code error;
    // The error_code overload does not throw; when the check itself fails, the object starts
    // empty, as for a missing file.
    if (!std::filesystem::exists(m_path, error))
        return;
    FileStream file(m_path, FileMode::open_read);
    // The size is checked before anything is read, so an oversized file is never loaded into
    // memory.
    if (file.size() > max_file_size)
        throw StreamError("INI file \"" + m_path.string() + "\" is too large", m_path);
    set_bytes(file.read_to_end());
}

IniFile::~IniFile()
{
    if (!modified())
        return;
    try {
        update_file();
    } catch (...) {
        // Destructors must not throw; callers who need to know use update_file().
    }
}

void IniFile::update_file()
{
    write_file_atomically(m_path, bytes());
    set_modified(false);
}

} // namespace tavlo::base
