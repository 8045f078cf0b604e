/*
 * Keeps a stream's bytes in a std::string, with a separate position that may lie past the end.
 * Reads stop at the end. Writes past the end grow the string, filling any gap with zero bytes, and
 * allocation failures become StreamError. The file and stream loaders replace all the contents and
 * rewind to position 0.
 */
#include "platform/base/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/base/file_stream.h"
#include "platform/base/stream_error.h"

namespace tavlo::base {

MemoryStream::MemoryStream(std::string bytes)
    : m_bytes(std::move(bytes))
{ }

void MemoryStream::resize(std::uint64_t size)
{
    // Sizes beyond what std::string can hold are refused before the cast to size_t could cut them
    // short.
    if (size > m_bytes.max_size())
        throw StreamError("Out of memory while expanding memory stream");
    try {
        m_bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw StreamError("Out of memory while expanding memory stream");
    } catch (const std::length_error&) {
        throw StreamError("Out of memory while expanding memory stream");
    }
}

std::size_t MemoryStream::read(void* buffer, std::size_t count)
{
    const auto size = static_cast<std::int64_t>(m_bytes.size());
    // A position at or past the end reads nothing, which is how the end of the stream shows.
    if (m_position >= size || count == 0)
        return 0;
    const auto available = static_cast<std::size_t>(size - m_position);
    const std::size_t taken = std::min(count, available);
    std::memcpy(buffer, m_bytes.data() + m_position, taken);
    m_position += static_cast<std::int64_t>(taken);
    return taken;
}

std::size_t MemoryStream::write(const void* buffer, std::size_t count)
{
    if (count == 0)
        return 0;
    // E.g. at position 10 in a 4-byte stream, writing 3 bytes gives end 13. The string grows to 13
    // with bytes 4 to 9 zero, and the data lands at 10.
    const auto end = static_cast<std::uint64_t>(m_position) + count;
    if (end > m_bytes.size())
        resize(end);
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position = static_cast<std::int64_t>(end);
    return count;
}

std::int64_t MemoryStream::seek(std::int64_t offset, SeekOrigin origin)
{
    std::int64_t base = 0;
    if (origin == SeekOrigin::current)
        base = m_position;
    else if (origin == SeekOrigin::end)
        base = static_cast<std::int64_t>(m_bytes.size());
    // Refuses a result below zero or one that would overflow int64; a position past the end is
    // allowed.
    if ((offset < 0 && base + offset < 0)
        || (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset))
        throw StreamError("Invalid stream position");
    m_position = base + offset;
    return m_position;
}

void MemoryStream::set_size(std::int64_t size)
{
    if (size < 0)
        throw StreamError("Invalid stream size");
    resize(static_cast<std::uint64_t>(size));
    // Shrinking pulls the position back to the new end, and growing leaves it where it was.
    m_position = std::min(m_position, size);
}

void MemoryStream::clear()
{
    m_bytes.clear();
    m_position = 0;
}

void MemoryStream::load_from_file(const std::filesystem::path& path)
{
    FileStream file(path, FileMode::open_read);
    load_from_stream(file);
}

void MemoryStream::save_to_file(const std::filesystem::path& path) const
{
    FileStream file(path, FileMode::create);
    file.write_buffer(m_bytes.data(), m_bytes.size());
}

void MemoryStream::load_from_stream(Stream& source)
{
    // Reading into a local first means a failing source throws before the contents or the position
    // change.
    std::string bytes = source.read_to_end();
    m_bytes = std::move(bytes);
    m_position = 0;
}

} // namespace tavlo::base
