#pragma once
// Private: the on-disk layout of a resource archive, shared by the reader and
// the writer. All integers are little-endian.
//
//   header   8 bytes magic "TAVLORES", u32 version, u32 entry count
//   entries  entry count x 24 bytes:
//              type: u32 value, u32 length   (length 0: a number; else a name)
//              name: u32 value, u32 length   (a name's value is its offset)
//              data: u32 offset, u32 size
//   then the names (UTF-8, no terminator) and the data, at the offsets the
//   entries give; nothing may point into the header or the entry table.

#include <cstddef>
#include <cstdint>

namespace tavlo::sys::archive_format {

constexpr char magic[8] = { 'T', 'A', 'V', 'L', 'O', 'R', 'E', 'S' };
constexpr std::uint32_t version = 1;
constexpr std::size_t header_size = 16;
constexpr std::size_t entry_size = 24;
// Longer names are refused: no caller has one, and a hostile archive should
// not make us allocate on its say-so.
constexpr std::size_t max_name_length = 1024;

inline std::uint32_t read_u32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void write_u32(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

} // namespace tavlo::sys::archive_format
