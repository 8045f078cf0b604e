// Saving writes beside the target and replaces it in one step: a save that
// fails leaves the earlier file whole and no partial file, and says so.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include "gerlo/export/export_file.h"
#include "gerlo/export/tx_text_file_export.h"
#include "gerlo/export/tx_xls_file_export.h"
#include "platform/base/stream_error.h"
#include "tests/gerlo/export/export_test_view.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
namespace fs = std::filesystem;

namespace {

// Files of this process may not grow beyond `bytes` while it lives: a write
// past it fails as on a full disk.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard one is kept, so the destructor is allowed to
    // raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit the kernel sends SIGXFSZ, whose default action ends the process; while it
        // is ignored, the write fails with EFBIG instead and the writer sees an error.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the old handler, so no write can raise SIGXFSZ under the
        // default action while the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved {};
    void (*m_signal)(int) = nullptr;
};

void write_file(const fs::path& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the code under test opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the result be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ExportFile, ReplacesTheTargetOnlyOnCommit)
{
    test::TempDir dir;
    const fs::path target = dir.path() / "a.txt";
    write_file(target, "old");
    {
        ExportFile file(target);
        file.write("new");
        EXPECT_EQ(test::file_bytes(target), "old") << "the earlier file stays until the commit";
        file.commit();
    }
    EXPECT_EQ(test::file_bytes(target), "new");
    {
        // This file is destroyed without a commit, so the write is dropped and the file beside the
        // target is removed, as the two checks below require.
        ExportFile file(target);
        file.write("abandoned");
    }
    EXPECT_EQ(test::file_bytes(target), "new");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string> { "a.txt" }) << "nothing is left beside it";
}

TEST(ExportFile, AFolderThatIsMissingFailsAtOnceNamingTheTarget)
{
    test::TempDir dir;
    const fs::path target = dir.path() / "gone" / "a.xls";
    try {
        // The constructor itself must throw, before any write; the message must name a.xls and
        // hold no ".saving".
        ExportFile file(target);
        FAIL() << "created a file in a missing folder";
    } catch (const base::StreamError& error) {
        EXPECT_EQ(std::string(error.what()).find(".saving"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("a.xls"), std::string::npos) << error.what();
    }
}

TEST(ExportFile, AFolderThatVanishesBeforeTheCommitFails)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "sub");
    ExportFile file(dir.path() / "sub" / "a.txt");
    file.write("x");
    // The folder is removed after the write but before the commit, so the failure can only come
    // from the commit step.
    fs::remove_all(dir.path() / "sub");
    EXPECT_THROW(file.commit(), base::StreamError);
}

TEST(ExportFile, AWriterThatFailsWhileWritingKeepsTheEarlierFile)
{
    test::TempDir dir;
    test::ExportTestView t;
    t.add("값");
    // Two thousand 40-character records plus the caption make the text file 2000 × 43 + 5 = 86,005
    // bytes, far past the 16,384-byte limit below.
    for (int i = 0; i < 2000; ++i)
        t.records({ { "0123456789012345678901234567890123456789" } });
    const fs::path text = dir.path() / "grid.txt";
    const fs::path sheet = dir.path() / "grid.xls";
    write_file(text, "earlier text");
    write_file(sheet, "earlier sheet");
    {
        FileSizeLimit limit(16 * 1024);
        TxTextFileExport text_writer(t.view, text.string());
        EXPECT_THROW(text_writer.Execute(), base::StreamError);
        TxXlsFileExport sheet_writer(t.view, sheet.string());
        EXPECT_THROW(sheet_writer.SaveSheet(), base::StreamError);
    }
    EXPECT_EQ(test::file_bytes(text), "earlier text");
    EXPECT_EQ(test::file_bytes(sheet), "earlier sheet");
    // Only the two targets remain: neither failed save left a file beside them.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string> { "grid.txt", "grid.xls" }));

    // Without the limit the same save goes through.
    TxTextFileExport writer(t.view, text.string());
    writer.Execute();
    EXPECT_EQ(test::file_bytes(text).size(), 2000u * 43 + 5);
}
