/*
 * Writes an export into a temporary file beside the target, buffers small writes, keeps the first
 * stream failure and renames the temporary over the target only in commit(). The constructor opens
 * the temporary, write() and flush() feed it, and commit() flushes, syncs and renames. The
 * destructor deletes the temporary whenever no commit finished, including after a commit that
 * raised.
 */
#include "gerlo/export/export_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/base/file_stream.h"
#include "platform/base/stream_error.h"

namespace tavlo::gerlo {

namespace {

// Big enough that a million rows cost a few thousand system calls, small
// enough to be nothing beside the grid.
constexpr std::size_t buffer_bytes = 256 * 1024;

} // namespace

ExportFile::ExportFile(std::filesystem::path target)
    : m_target(std::move(target))
{
    m_temporary = m_target;
    m_temporary += ".saving";
    try {
        m_stream = std::make_unique<base::FileStream>(
            m_temporary, base::FileMode::create, base::FileShare::deny_write);
    } catch (const base::StreamError& error) {
        // The stream's message names the temporary path, so that path is rewritten to the target
        // the caller chose.
        throw base::StreamError(with_target_name(error.what()), m_target);
    }
    m_buffer.reserve(buffer_bytes);
}

ExportFile::~ExportFile()
{
    if (m_committed)
        return;
    m_stream.reset();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

std::string ExportFile::with_target_name(const std::string& message) const
{
    std::string text = message;
    const std::string temporary = m_temporary.string();
    // Only the first occurrence is replaced; a message without the temporary path comes back
    // unchanged.
    const std::size_t at = text.find(temporary);
    if (at != std::string::npos)
        text.replace(at, temporary.size(), m_target.string());
    return text;
}

void ExportFile::fail(const std::string& message)
{
    if (m_failure.empty())
        m_failure = with_target_name(message);
}

void ExportFile::write(std::string_view bytes)
{
    if (failed())
        return;
    if (m_buffer.size() + bytes.size() > buffer_bytes)
        flush();
    // A write as large as the buffer bypasses it after the flush above, which keeps byte order:
    // with 10 KB buffered, a 300 KB write flushes the 10 KB and then writes the 300 KB directly.
    if (bytes.size() >= buffer_bytes) {
        try {
            m_stream->write_buffer(bytes.data(), bytes.size());
        } catch (const base::StreamError& error) {
            fail(error.what());
        }
        return;
    }
    m_buffer.append(bytes);
}

void ExportFile::flush()
{
    if (m_buffer.empty() || failed())
        return;
    try {
        m_stream->write_buffer(m_buffer.data(), m_buffer.size());
    } catch (const base::StreamError& error) {
        fail(error.what());
    }
    // The buffer is cleared after a failure too, so later writes are not held back by bytes that
    // will never be written.
    m_buffer.clear();
}

void ExportFile::commit()
{
    if (m_committed)
        return;
    flush();
    if (!failed()) {
        try {
            m_stream->flush_to_disk();
        } catch (const base::StreamError& error) {
            fail(error.what());
        }
    }
    if (failed())
        throw base::StreamError(m_failure, m_target);
    // Closes the temporary before renaming it. A failed rename leaves m_committed false, so the
    // destructor deletes the temporary.
    m_stream.reset();
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        fail("Cannot write file \"" + m_target.string() + "\". " + std::strerror(error));
        throw base::StreamError(m_failure, m_target);
    }
    m_committed = true;
}

} // namespace tavlo::gerlo
