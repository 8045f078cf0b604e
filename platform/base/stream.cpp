/*
 * Builds Stream's exact-count, number and string helpers on its four virtual primitives. Numbers
 * pass through fixed-width unsigned integers encoded byte by byte, low byte first, so the layout
 * does not depend on the machine. Signed and floating values are cast or bit-cast to those widths,
 * and every short read or failed write surfaces as StreamError.
 */
#include "platform/base/stream.h"

#include "platform/base/stream_error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace tavlo::base {

namespace {

template <typename Unsigned> Unsigned from_little_endian(const std::uint8_t* bytes)
{
    Unsigned value = 0;
    // The byte is widened to Unsigned before shifting so that shifts of up to 56 bits in a 64-bit
    // value are not done in int; bytes {0x34,0x12} give 0x1234.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        value |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[i]) << (8 * i));
    return value;
}

template <typename Unsigned> void to_little_endian(Unsigned value, std::uint8_t* bytes)
{
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <typename Unsigned> Unsigned read_unsigned(Stream& stream)
{
    std::array<std::uint8_t, sizeof(Unsigned)> bytes;
    stream.read_buffer(bytes.data(), bytes.size());
    return from_little_endian<Unsigned>(bytes.data());
}

template <typename Unsigned> void write_unsigned(Stream& stream, Unsigned value)
{
    std::array<std::uint8_t, sizeof(Unsigned)> bytes;
    to_little_endian(value, bytes.data());
    stream.write_buffer(bytes.data(), bytes.size());
}

} // namespace

void Stream::read_buffer(void* buffer, std::size_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        // read may return fewer bytes than asked, so the loop keeps going; only a result of 0, the
        // end, is an error.
        const std::size_t got = read(bytes + done, count - done);
        if (got == 0)
            throw StreamError("Stream read error");
        done += got;
    }
}

void Stream::write_buffer(const void* buffer, std::size_t count)
{
    // There is one write call, and any count short of the request throws rather than retrying.
    if (write(buffer, count) != count)
        throw StreamError("Stream write error");
}

std::int64_t Stream::copy_from(Stream& source, std::int64_t count)
{
    // Example: count 0 rewinds the source and copies its whole size; an empty source then copies
    // nothing and returns 0.
    if (count == 0) {
        source.set_position(0);
        count = source.size();
    }
    if (count < 0)
        throw StreamError("Stream read error");
    std::array<char, 64 * 1024> buffer;
    std::int64_t left = count;
    while (left > 0) {
        // 150000 bytes go as chunks of 65536, 65536 and 18928.
        const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(left, buffer.size()));
        source.read_buffer(buffer.data(), chunk);
        write_buffer(buffer.data(), chunk);
        left -= static_cast<std::int64_t>(chunk);
    }
    return count;
}

std::uint8_t Stream::read_uint8()
{
    return read_unsigned<std::uint8_t>(*this);
}
std::int16_t Stream::read_int16()
{
    // The unsigned bits are reinterpreted as two's complement, so 0xFFFF reads as -1.
    return static_cast<std::int16_t>(read_unsigned<std::uint16_t>(*this));
}
std::int32_t Stream::read_int32()
{
    return static_cast<std::int32_t>(read_unsigned<std::uint32_t>(*this));
}
std::int64_t Stream::read_int64()
{
    return static_cast<std::int64_t>(read_unsigned<std::uint64_t>(*this));
}
double Stream::read_double()
{
    // The 64 bits are the double's own representation, so NaN payloads and signed zeros survive a
    // round trip.
    return std::bit_cast<double>(read_unsigned<std::uint64_t>(*this));
}

void Stream::write_uint8(std::uint8_t value)
{
    write_unsigned(*this, value);
}
void Stream::write_int16(std::int16_t value)
{
    write_unsigned(*this, static_cast<std::uint16_t>(value));
}
void Stream::write_int32(std::int32_t value)
{
    write_unsigned(*this, static_cast<std::uint32_t>(value));
}
void Stream::write_int64(std::int64_t value)
{
    write_unsigned(*this, static_cast<std::uint64_t>(value));
}
void Stream::write_double(double value)
{
    write_unsigned(*this, std::bit_cast<std::uint64_t>(value));
}

std::string Stream::read_string(std::size_t length)
{
    // The remaining count is clamped at 0 for a position past the end and compared as unsigned, so
    // a too-large length throws before the string is allocated.
    const std::int64_t left = std::max<std::int64_t>(size() - position(), 0);
    if (static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(left))
        throw StreamError("Stream read error");
    std::string bytes(length, '\0');
    read_buffer(bytes.data(), length);
    return bytes;
}

void Stream::write_string(std::string_view bytes)
{
    write_buffer(bytes.data(), bytes.size());
}

std::string Stream::read_length_prefixed_string()
{
    // The stored count is read back as unsigned, so 0xFFFFFFFF means 4294967295 bytes rather than
    // -1, and read_string rejects it if the stream is shorter.
    const auto length = static_cast<std::uint32_t>(read_int32());
    return read_string(length);
}

void Stream::write_length_prefixed_string(std::string_view bytes)
{
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw StreamError("Stream write error");
    write_int32(static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes.size())));
    write_string(bytes);
}

std::string Stream::read_to_end()
{
    const std::int64_t left = std::max<std::int64_t>(size() - position(), 0);
    return read_string(static_cast<std::size_t>(left));
}

} // namespace tavlo::base
