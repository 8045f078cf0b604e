/*
 * Collects resources in memory and lays them out as one archive in the format the reader
 * validates. add refuses a duplicate type and name, compared the way ResourceId compares them, and
 * refuses an over-long name, so to_bytes never meets either. to_bytes writes the header and a
 * zero-filled entry table first, then appends every name and after them every data block, patching
 * each entry's offsets as its bytes land. write_file calls to_bytes and puts the result on disk
 * through a temporary file.
 */
#include "platform/system/resource_archive_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/system/resource_archive_error.h"
#include "platform/system/resource_archive_format.h"

namespace tavlo::sys {

namespace fmt = archive_format;

void ResourceArchiveWriter::add(
    const ResourceId& type, const ResourceId& name, std::vector<std::uint8_t> data)
{
    // Each add scans every entry with ResourceId equality, so "Logo" and "LOGO" already count as
    // the same resource here.
    for (const Entry& e : m_entries) {
        if (e.type == type && e.name == name)
            throw ResourceArchiveError("duplicate resource " + type.text() + "/" + name.text());
    }
    for (const ResourceId* id : { &type, &name }) {
        if (!id->is_number() && id->name().size() > fmt::max_name_length)
            throw ResourceArchiveError("resource name longer than " + std::to_string(fmt::max_name_length)
                + " bytes: " + id->name().substr(0, 40) + "...");
    }
    m_entries.push_back(Entry { type, name, std::move(data) });
}

std::vector<std::uint8_t> ResourceArchiveWriter::to_bytes() const
{
    // Summed in 64 bits before anything is built, so the 4 GiB check cannot itself wrap; a number
    // id has an empty name and adds nothing.
    std::uint64_t total = fmt::header_size + m_entries.size() * fmt::entry_size;
    for (const Entry& e : m_entries)
        total += e.type.name().size() + e.name.name().size() + e.data.size();
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw ResourceArchiveError("resource archive would be larger than 4 GiB");

    // The table starts sized and zeroed, because put_id and the data loop below write into it by
    // field position. With two entries the table ends at 16 + 2 x 24 = 64, so the first name
    // appended lands at offset 64.
    std::vector<std::uint8_t> out(fmt::header_size + m_entries.size() * fmt::entry_size);
    std::memcpy(out.data(), fmt::magic, sizeof fmt::magic);
    fmt::write_u32(out.data() + 8, fmt::version);
    fmt::write_u32(out.data() + 12, static_cast<std::uint32_t>(m_entries.size()));
    out.reserve(total);

    // Returns where the bytes start; after the size check every such offset fits in a u32.
    auto append = [&](const void* bytes, std::size_t size) {
        auto offset = static_cast<std::uint32_t>(out.size());
        auto first = static_cast<const std::uint8_t*>(bytes);
        out.insert(out.end(), first, first + size);
        return offset;
    };
    auto put_id = [&](std::size_t field, const ResourceId& id) {
        if (id.is_number()) {
            fmt::write_u32(out.data() + field, id.number());
            fmt::write_u32(out.data() + field + 4, 0);
        } else {
            // out.data() is fetched only after append, since the insert may have moved the buffer.
            std::uint32_t offset = append(id.name().data(), id.name().size());
            fmt::write_u32(out.data() + field, offset);
            fmt::write_u32(out.data() + field + 4, static_cast<std::uint32_t>(id.name().size()));
        }
    };
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::size_t field = fmt::header_size + i * fmt::entry_size;
        put_id(field, m_entries[i].type);
        put_id(field + 8, m_entries[i].name);
    }
    // The data blocks follow all the names; field + 16 is the entry's data offset and field + 20
    // its size.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto& data = m_entries[i].data;
        std::uint32_t offset = append(data.data(), data.size());
        std::size_t field = fmt::header_size + i * fmt::entry_size + 16;
        fmt::write_u32(out.data() + field, offset);
        fmt::write_u32(out.data() + field + 4, static_cast<std::uint32_t>(data.size()));
    }
    return out;
}

void ResourceArchiveWriter::write_file(const std::filesystem::path& path) const
{
    std::vector<std::uint8_t> bytes = to_bytes();
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    auto fail = [&](const std::string& what, int error) {
        std::remove(temp.c_str());
        throw ResourceArchiveError("resource archive " + path.string() + ": " + what + ": "
            + std::generic_category().message(error));
    };
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        fail("cannot create", errno);
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is taken straight after fwrite, before fclose can change it.
    int write_error = errno;
    // A close failure replaces the error only when the write itself succeeded, so the first cause
    // is the one reported.
    if (std::fclose(file) != 0 && written) {
        written = false;
        write_error = errno;
    }
    if (!written)
        fail("cannot write", write_error);
    // The temporary file sits in the target's own folder, so rename replaces the target in one
    // step; every failure path removes the temporary file before throwing.
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        fail("cannot replace", errno);
}

} // namespace tavlo::sys
