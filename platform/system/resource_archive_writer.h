#pragma once
// Builds a resource archive (the build tool and tests use it).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/system/resource_id.h"

namespace tavlo::sys {

class ResourceArchiveWriter {
public:
    // Throws ResourceArchiveError when the type and name are already present.
    void add(const ResourceId& type, const ResourceId& name, std::vector<std::uint8_t> data);

    std::size_t size() const { return m_entries.size(); }

    // Throws ResourceArchiveError when the archive would pass 4 GiB.
    std::vector<std::uint8_t> to_bytes() const;

    // Writes beside the target and renames, so that a failed write never
    // leaves a half archive under the target's name. Throws
    // ResourceArchiveError naming the file.
    void write_file(const std::filesystem::path& path) const;

private:
    struct Entry {
        ResourceId type;
        ResourceId name;
        std::vector<std::uint8_t> data;
    };
    std::vector<Entry> m_entries;
};

} // namespace tavlo::sys
