#pragma once
// A resource archive read into memory and validated as a whole, so that a
// lookup can never read outside the file however the file was damaged.
// Immutable once built: one archive may be shared by any number of threads.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/system/resource_id.h"

namespace tavlo::sys {

class ResourceArchive {
public:
    struct Entry {
        ResourceId type;
        ResourceId name;
        std::uint32_t offset;
        std::uint32_t size;
    };

    // Both throw ResourceArchiveError, naming `origin` (or the file), when the
    // bytes are not a well-formed archive: bad magic or version, a table or a
    // name or data range outside the file, a bad id, a duplicate entry.
    static ResourceArchive from_bytes(std::vector<std::uint8_t> bytes, std::string origin = "<memory>");
    static ResourceArchive from_file(const std::filesystem::path& path);

    // The entry of that type and name, or nullptr. Valid while the archive lives.
    const Entry* find(const ResourceId& type, const ResourceId& name) const;
    std::span<const std::uint8_t> data(const Entry& entry) const;

    // In the order of the file.
    const std::vector<Entry>& entries() const { return m_entries; }
    // The file the archive was read from, or the origin given to from_bytes.
    const std::string& origin() const { return m_origin; }

private:
    ResourceArchive() = default;

    std::string m_origin;
    std::vector<std::uint8_t> m_bytes;
    std::vector<Entry> m_entries;
    // Indices into m_entries ordered by (type, name), for binary search.
    std::vector<std::uint32_t> m_index;
};

} // namespace tavlo::sys
