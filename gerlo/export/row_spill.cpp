/*
 * Keeps exported rows in an anonymous temporary file and plays them back later in the order they
 * were added. Each row is stored as a one-byte footer flag, a 32-bit number, a 32-bit text count
 * and, per text, a 32-bit length followed by its bytes. put() stops writing after the first short
 * write and good() reports it, while replay() rewinds and feeds every row to a callback. Every
 * add() must come before replay().
 */
#include "gerlo/export/row_spill.h"

#include <cstdint>
#include <stdexcept>

namespace tavlo::gerlo {

namespace {

// The file is this object's alone: its calls skip the stream lock.
constexpr std::size_t buffer_bytes = 256 * 1024;

} // namespace

RowSpill::RowSpill()
    : m_file(std::tmpfile())
    , m_buffer(buffer_bytes)
{
    if (!m_file)
        throw std::runtime_error("Cannot create a temporary file");
    // setvbuf has to run before any I/O on the stream, so it follows the open directly.
    std::setvbuf(m_file, m_buffer.data(), _IOFBF, m_buffer.size());
}

RowSpill::~RowSpill()
{
    // fclose runs in the destructor body, before the member buffer the stream uses is destroyed,
    // so the final flush still has valid memory.
    std::fclose(m_file);
}

void RowSpill::put(const void* data, std::size_t size)
{
    if (!m_failed && size > 0 && fwrite_unlocked(data, 1, size, m_file) != size)
        m_failed = true;
}

void RowSpill::get(void* data, std::size_t size)
{
    if (size > 0 && fread_unlocked(data, 1, size, m_file) != size)
        throw std::runtime_error("Cannot read back the rows kept for the fixed-width layout");
}

void RowSpill::add(bool footer, int number, std::span<const std::string> texts)
{
    const std::uint8_t kind = footer ? 1 : 0;
    const std::int32_t row_number = number;
    const std::uint32_t count = static_cast<std::uint32_t>(texts.size());
    put(&kind, sizeof kind);
    put(&row_number, sizeof row_number);
    put(&count, sizeof count);
    for (const std::string& text : texts) {
        const std::uint32_t length = static_cast<std::uint32_t>(text.size());
        put(&length, sizeof length);
        put(text.data(), text.size());
    }
    ++m_rows;
}

bool RowSpill::good() const
{
    return !m_failed;
}

void RowSpill::replay(const Replay& row)
{
    // Flushing and seeking to the start are needed to switch the stream from writing to reading. A
    // write failure is raised here instead of playing back damaged rows.
    if (m_failed || std::fflush(m_file) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0)
        throw std::runtime_error("Cannot read back the rows kept for the fixed-width layout");
    std::vector<std::string> texts;
    for (std::size_t r = 0; r < m_rows; ++r) {
        std::uint8_t kind = 0;
        std::int32_t number = 0;
        std::uint32_t count = 0;
        get(&kind, sizeof kind);
        get(&number, sizeof number);
        get(&count, sizeof count);
        // The texts vector is reused for every row, so each row resizes it to its own count, and
        // the callback sees only that row's texts.
        texts.resize(count);
        for (std::string& text : texts) {
            std::uint32_t length = 0;
            get(&length, sizeof length);
            text.resize(length);
            get(text.data(), length);
        }
        row(kind != 0, number, texts);
    }
}

} // namespace tavlo::gerlo
