#include "gerlo/common/log_lib.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gerlo/common/log_clock.h"
#include "gerlo/common/message_box_hook.h"
#include "platform/base/code_page.h"
#include "platform/base/date_format.h"

namespace tavlo::gerlo {

namespace fs = std::filesystem;

namespace {

// Opens the log file for one line, or returns -1 when the line is to be
// dropped. The system opens the file for writing with read sharing only; here
// an advisory lock held for the line stands in for that, so a second writer
// is turned away instead of interleaving its bytes with ours.
int open_for_one_line(const std::string& file_name)
{
    // A file whose owner may not write it is the system's read-only file: the
    // open fails there even for an administrator, so it must fail here for
    // root too.
    struct stat status { };
    if (::stat(file_name.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        return -1;
    // Non-blocking, so that a pipe under the log's name cannot hang the host.
    int fd
        = ::open(file_name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return -1;
    }
    // Any other lock failure (a file system without locks) still writes.
    return fd;
}

// 0 or the errno of the failed write.
int write_all(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

void AppendLogLine(const std::string& file_name, const std::string& message)
{
    int fd = -1;
    try {
        fs::path folder = fs::path(file_name).parent_path();
        std::error_code ignored;
        if (!folder.empty() && !fs::exists(folder, ignored))
            fs::create_directories(folder, ignored);

        fd = open_for_one_line(file_name);
        if (fd < 0)
            return;
        // One write for the whole line, so a reader never sees half of it.
        // ':' stands for the locale's time separator.
        std::string line = "[" + tavlo::base::format_date_time("yyyy-mm-dd hh:nn:ss", log_now()) + "] "
            + tavlo::base::utf8_to_ansi(message) + "\r\n";
        int error = write_all(fd, line);
        int closed = ::close(fd);
        fd = -1;
        if (error == 0 && closed != 0)
            error = errno;
        if (error != 0)
            throw std::system_error(error, std::generic_category());
    } catch (const std::exception& e) {
        if (fd >= 0)
            ::close(fd);
        show_message_box(std::string("writelog: ") + e.what());
    }
}

} // namespace tavlo::gerlo
