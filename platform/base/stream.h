#pragma once
// A sequence of bytes with a position, in the manner of the classic TStream.
// Positions and sizes are in bytes. Numbers are read and written little-endian
// whatever the machine, so files move between systems unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo::base {

enum class SeekOrigin { begin, current, end };

class Stream {
public:
    Stream() = default;
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Reads up to `count` bytes at the position and moves past them; returns
    // how many were read, 0 at the end. Throws StreamError when the device fails.
    virtual std::size_t read(void* buffer, std::size_t count) = 0;
    // Writes `count` bytes at the position (a memory stream grows, filling a
    // gap left by a seek past the end with zeros). Throws StreamError when
    // not all could be written.
    virtual std::size_t write(const void* buffer, std::size_t count) = 0;
    // Moves the position and returns it. A position past the end is allowed;
    // one before the start throws StreamError.
    virtual std::int64_t seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t size() = 0;
    // Cuts or extends (with zeros) the stream; the position stays unless it
    // was past the new end, then it moves to the end.
    virtual void set_size(std::int64_t size) = 0;

    std::int64_t position() { return seek(0, SeekOrigin::current); }
    void set_position(std::int64_t position) { seek(position, SeekOrigin::begin); }

    // Exactly `count` bytes, or StreamError ("Stream read error").
    void read_buffer(void* buffer, std::size_t count);
    void write_buffer(const void* buffer, std::size_t count);

    // Copies `count` bytes from the source's position; 0 copies the whole
    // source from its start, as the classic CopyFrom does. Returns the count.
    std::int64_t copy_from(Stream& source, std::int64_t count);

    std::uint8_t read_uint8();
    std::int16_t read_int16();
    std::int32_t read_int32();
    std::int64_t read_int64();
    double read_double();
    void write_uint8(std::uint8_t value);
    void write_int16(std::int16_t value);
    void write_int32(std::int32_t value);
    void write_int64(std::int64_t value);
    void write_double(double value);

    // Exactly `length` bytes as a string.
    std::string read_string(std::size_t length);
    void write_string(std::string_view bytes);
    // A 32-bit byte count followed by the bytes. A count larger than what is
    // left in the stream throws StreamError before anything is allocated.
    std::string read_length_prefixed_string();
    void write_length_prefixed_string(std::string_view bytes);
    // Everything from the position to the end.
    std::string read_to_end();
};

} // namespace tavlo::base
