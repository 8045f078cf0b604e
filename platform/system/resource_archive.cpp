/*
 * Parses an in-memory resource archive made of a header, a table of fixed-size entries, and a body
 * that holds names and data. from_bytes checks every offset and size against the file before
 * keeping anything. It then builds an index of entry positions sorted by type and then name,
 * rejects duplicates, and takes ownership of the bytes last. from_file reads a whole file and
 * hands it to from_bytes. find does a binary search over that index, and data returns a view into
 * the kept bytes that is valid while the archive lives.
 */
#include "platform/system/resource_archive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "platform/system/resource_archive_error.h"
#include "platform/system/resource_archive_format.h"

namespace tavlo::sys {

namespace fmt = archive_format;

namespace {

[[noreturn]] void fail(const std::string& origin, const std::string& what)
{
    // Every parse or read error leaves as a ResourceArchiveError naming the origin.
    throw ResourceArchiveError("resource archive " + origin + ": " + what);
}

// Ranges are checked in 64 bits so that offset + size cannot wrap.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t begin, std::uint64_t end)
{
    // offset <= end is tested before end - offset is computed, so the subtraction cannot
    // underflow. For example, offset 90 and size 20 with end 100 fail, because 20 > 10.
    return offset >= begin && offset <= end && size <= end - offset;
}

} // namespace

ResourceArchive ResourceArchive::from_bytes(std::vector<std::uint8_t> bytes, std::string origin)
{
    ResourceArchive archive;
    archive.m_origin = std::move(origin);
    const std::string& where = archive.m_origin;
    const std::uint64_t file_size = bytes.size();

    if (file_size < fmt::header_size)
        fail(where, "truncated header (" + std::to_string(file_size) + " bytes)");
    if (std::memcmp(bytes.data(), fmt::magic, sizeof fmt::magic) != 0)
        fail(where, "not a resource archive (bad magic)");
    // Offsets and sizes in the format are 32-bit, so a larger file could not be addressed.
    if (file_size > std::numeric_limits<std::uint32_t>::max())
        fail(where, "larger than 4 GiB");
    std::uint32_t version = fmt::read_u32(bytes.data() + 8);
    if (version != fmt::version)
        fail(where, "unsupported version " + std::to_string(version));
    std::uint64_t count = fmt::read_u32(bytes.data() + 12);
    // Dividing instead of multiplying keeps this check from overflowing. The table must fit
    // between the header and the end of the file.
    if (count > (file_size - fmt::header_size) / fmt::entry_size)
        fail(where, "entry table of " + std::to_string(count) + " entries runs past the end of the file");
    // Names and data must lie after the entry table, so they never overlap the header or the
    // table.
    const std::uint64_t body_begin = fmt::header_size + count * fmt::entry_size;

    // Each id field is a value and a length. With length 0, the value is a number from 1 to 65535.
    // Otherwise the value is the offset of a name of that many bytes in the body.
    auto read_id = [&](const std::uint8_t* field, std::size_t entry, const char* what) -> ResourceId {
        std::uint32_t value = fmt::read_u32(field);
        std::uint32_t length = fmt::read_u32(field + 4);
        std::string context = std::string(what) + " of entry " + std::to_string(entry);
        if (length == 0) {
            if (value < 1 || value > 65535)
                fail(where, "bad number " + std::to_string(value) + " as " + context);
            return ResourceId(static_cast<int>(value));
        }
        if (length > fmt::max_name_length)
            fail(where, context + " is longer than " + std::to_string(fmt::max_name_length) + " bytes");
        if (!inside(value, length, body_begin, file_size))
            fail(where, context + " lies outside the file");
        std::string_view text(reinterpret_cast<const char*>(bytes.data() + value), length);
        if (text.find('\0') != std::string_view::npos)
            fail(where, context + " holds a NUL character");
        return ResourceId(text);
    };

    archive.m_entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // In each entry, the type id sits at offset 0, the name id at 8, the data offset at 16 and
        // the data size at 20.
        const std::uint8_t* p = bytes.data() + fmt::header_size + i * fmt::entry_size;
        ResourceId type = read_id(p, i, "type");
        ResourceId name = read_id(p + 8, i, "name");
        std::uint32_t offset = fmt::read_u32(p + 16);
        std::uint32_t size = fmt::read_u32(p + 20);
        if (!inside(offset, size, body_begin, file_size))
            fail(where, "data of " + type.text() + "/" + name.text() + " lies outside the file");
        archive.m_entries.push_back(Entry { std::move(type), std::move(name), offset, size });
    }

    // The index holds entry positions, so sorting it leaves m_entries in file order.
    archive.m_index.resize(archive.m_entries.size());
    for (std::uint32_t i = 0; i < archive.m_index.size(); ++i)
        archive.m_index[i] = i;
    const auto& entries = archive.m_entries;
    // Types are compared first with <=>, then names with <. find must search in this same order.
    auto key_less = [&](std::uint32_t a, std::uint32_t b) {
        if (auto order = entries[a].type <=> entries[b].type; order != 0)
            return order < 0;
        return entries[a].name < entries[b].name;
    };
    std::sort(archive.m_index.begin(), archive.m_index.end(), key_less);
    // After sorting, equal keys sit next to each other, so one pass over neighbours finds any
    // duplicate.
    for (std::size_t i = 1; i < archive.m_index.size(); ++i) {
        const Entry& a = entries[archive.m_index[i - 1]];
        const Entry& b = entries[archive.m_index[i]];
        if (a.type == b.type && a.name == b.name)
            fail(where, "duplicate resource " + b.type.text() + "/" + b.name.text());
    }

    // The bytes are moved in only after every check has passed, and the spans from data() point
    // into this buffer.
    archive.m_bytes = std::move(bytes);
    return archive;
}

ResourceArchive ResourceArchive::from_file(const std::filesystem::path& path)
{
    std::error_code status_error;
    // With an error_code this call does not throw; a missing path or a status error reads as not a
    // regular file.
    if (!std::filesystem::is_regular_file(path, status_error))
        fail(path.string(), "not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(path.string(), std::string("cannot open: ") + std::strerror(errno));
    // The size comes from seeking to the end; a negative tellg means the stream could not report a
    // position.
    in.seekg(0, std::ios::end);
    std::streamoff length = in.tellg();
    if (length < 0)
        fail(path.string(), "cannot determine its size");
    if (static_cast<std::uint64_t>(length) > std::numeric_limits<std::uint32_t>::max())
        fail(path.string(), "larger than 4 GiB");
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // An empty file skips the read, and from_bytes then rejects it as a truncated header.
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length))
        fail(path.string(), "read error");
    return from_bytes(std::move(bytes), path.string());
}

const ResourceArchive::Entry* ResourceArchive::find(const ResourceId& type, const ResourceId& name) const
{
    // lower_bound's value argument is unused. The comparator tests each indexed entry against the
    // wanted type and name, finding the first entry that is not less than them.
    auto it = std::lower_bound(m_index.begin(), m_index.end(), 0u, [&](std::uint32_t i, unsigned) {
        const Entry& e = m_entries[i];
        if (auto order = e.type <=> type; order != 0)
            return order < 0;
        return e.name < name;
    });
    if (it == m_index.end())
        return nullptr;
    const Entry& e = m_entries[*it];
    // That first entry may have a greater key, so it must match exactly to be returned.
    return (e.type == type && e.name == name) ? &e : nullptr;
}

std::span<const std::uint8_t> ResourceArchive::data(const Entry& entry) const
{
    // There is no bounds check here, so the entry must come from this archive, whose offsets
    // from_bytes checked.
    return std::span<const std::uint8_t>(m_bytes.data() + entry.offset, entry.size);
}

} // namespace tavlo::sys
