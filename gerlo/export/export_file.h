#pragma once
// The file an export writes. The bytes go to a file beside the target
// (target + ".saving") and replace the target in one step when the writer
// commits, so a save that fails part-way leaves neither a cut-off file nor a
// damaged earlier file under the target's name.
//
// Writes are buffered. The first failure (a full disk, a folder that
// vanished) is kept and later writes are dropped, so that a writer that logs
// a step's failure and goes on with the next step still cannot report a
// damaged file as saved: commit() raises the kept failure.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo::base {
class FileStream;
}

namespace tavlo::gerlo {

class ExportFile {
public:
    // Creates the file beside the target for exclusive writing. Raises
    // base::StreamError naming the target when it cannot be created (a
    // missing or read-only folder).
    explicit ExportFile(std::filesystem::path target);
    // Without a commit, removes the file beside the target.
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    const std::filesystem::path& target() const { return m_target; }

    void write(std::string_view bytes);

    bool failed() const { return !m_failure.empty(); }
    // Puts the written bytes, made durable, in the target's place. Raises
    // base::StreamError with the first failure of a write, or of the
    // replacement; the target is then as it was before.
    void commit();

private:
    void flush();
    void fail(const std::string& message);
    std::string with_target_name(const std::string& message) const;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::unique_ptr<base::FileStream> m_stream;
    std::string m_buffer;
    std::string m_failure;
    bool m_committed = false;
};

} // namespace tavlo::gerlo
