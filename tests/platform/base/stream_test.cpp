/*
 * Exercises the byte streams. MemoryStream is checked for little-endian typed reads and writes,
 * seeking, resizing and copying. FileStream is checked for open modes, append writes, sharing and
 * the errors raised when a file cannot be opened. Failures are expected as StreamError, and
 * several tests check that a failed request leaves the contents intact. File tests work inside a
 * TempDir and close each stream by ending its scope before the file is reopened or read.
 */
#include "platform/base/file_stream.h"
#include "platform/base/memory_stream.h"
#include "platform/base/stream_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

namespace tavlo::base {
namespace {

// Reads in binary mode so bytes such as CR LF are compared exactly as written.
std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MemoryStream, WritesLittleEndianAndReadsBack)
{
    MemoryStream stream;
    stream.write_int32(0x01020304);
    stream.write_int16(-2);
    stream.write_double(1.5);
    stream.write_length_prefixed_string("한글");
    // 0x01020304 is stored lowest byte first as 04 03 02 01, and int16 -2 as FE FF.
    EXPECT_EQ(stream.bytes().substr(0, 6), std::string_view("\x04\x03\x02\x01\xFE\xFF", 6));
    stream.set_position(0);
    EXPECT_EQ(stream.read_int32(), 0x01020304);
    EXPECT_EQ(stream.read_int16(), -2);
    EXPECT_EQ(stream.read_double(), 1.5);
    EXPECT_EQ(stream.read_length_prefixed_string(), "한글");
    // Ending exactly at the size shows the string read consumed its prefix and its text and
    // nothing more.
    EXPECT_EQ(stream.position(), stream.size());
}

TEST(MemoryStream, SeeksFromEachOriginAndFillsGapsWithZeros)
{
    MemoryStream stream(std::string("abcdef"));
    EXPECT_EQ(stream.seek(2, SeekOrigin::begin), 2);
    EXPECT_EQ(stream.seek(1, SeekOrigin::current), 3);
    EXPECT_EQ(stream.seek(-1, SeekOrigin::end), 5);
    EXPECT_EQ(stream.read_string(1), "f");
    char byte = 0;
    // Reading at the end returns 0 bytes instead of throwing.
    EXPECT_EQ(stream.read(&byte, 1), 0u);
    // Seeking two past the end of six bytes puts the position at 8; the write there fills bytes 6
    // and 7 with zeros, giving nine bytes.
    stream.seek(2, SeekOrigin::end);
    stream.write_string("x");
    EXPECT_EQ(stream.bytes(), std::string_view("abcdef\0\0x", 9));
    // Shrinking below the position pulls the position back to the new size, from 9 to 3 here.
    stream.set_size(3);
    EXPECT_EQ(stream.position(), 3);
    EXPECT_EQ(stream.bytes(), "abc");
}

TEST(MemoryStream, BadRequestsThrowAndKeepTheContents)
{
    MemoryStream stream(std::string("abc"));
    EXPECT_THROW(stream.seek(-1, SeekOrigin::begin), StreamError);
    EXPECT_THROW(stream.set_size(-1), StreamError);
    char buffer[8];
    stream.set_position(1);
    // read_buffer must fill all 8 bytes but only 2 remain after position 1, so it throws, unlike
    // read which returns a short count.
    EXPECT_THROW(stream.read_buffer(buffer, 8), StreamError);
    // A length prefix claiming 4 GB must fail before allocating anything.
    MemoryStream lying;
    lying.write_int32(-1);
    lying.write_string("ab");
    lying.set_position(0);
    EXPECT_THROW(lying.read_length_prefixed_string(), StreamError);
    // This check is on the first stream: none of its failed requests changed its three bytes.
    EXPECT_EQ(stream.bytes(), "abc");
}

TEST(MemoryStream, CopyFromZeroCopiesTheWholeSource)
{
    MemoryStream source(std::string("0123456789"));
    source.set_position(7);
    MemoryStream target;
    // A count of 0 copies the whole source from its start, ignoring position 7, and returns 10; a
    // nonzero count copies from the current position, so 3 from position 2 gives 234.
    EXPECT_EQ(target.copy_from(source, 0), 10);
    EXPECT_EQ(target.bytes(), "0123456789");
    source.set_position(2);
    MemoryStream part;
    part.copy_from(source, 3);
    EXPECT_EQ(part.bytes(), "234");
    EXPECT_THROW(part.copy_from(source, 100), StreamError);
}

TEST(FileStream, CreatesWritesAndReadsBack)
{
    test::TempDir dir;
    const auto path = dir.path() / "data.bin";
    {
        FileStream file(path, FileMode::create);
        file.write_string("hello");
        file.write_int32(7);
        file.set_position(0);
        EXPECT_EQ(file.read_string(5), "hello");
        // Five text bytes plus a four-byte int32 make 9.
        EXPECT_EQ(file.size(), 9);
    }
    {
        FileStream file(path, FileMode::open_read_write);
        file.seek(0, SeekOrigin::end);
        file.write_string("!");
        // Appending one byte makes 10; cutting to 6 keeps hello and the low byte of the int32 7.
        file.set_size(6);
    }
    EXPECT_EQ(file_bytes(path), std::string("hello\x07", 6));
    MemoryStream memory;
    memory.load_from_file(path);
    EXPECT_EQ(memory.bytes(), std::string("hello\x07", 6));
    memory.save_to_file(dir.path() / "copy.bin");
    EXPECT_EQ(file_bytes(dir.path() / "copy.bin"), std::string("hello\x07", 6));
}

TEST(FileStream, AppendWritesAtTheEndWhateverThePosition)
{
    test::TempDir dir;
    const auto path = dir.path() / "log.txt";
    {
        FileStream file(path, FileMode::append);
        file.write_string("one\r\n");
    }
    {
        FileStream file(path, FileMode::append);
        // The position is moved to 0, yet append mode still writes at the end.
        file.set_position(0);
        file.write_string("two\r\n");
    }
    EXPECT_EQ(file_bytes(path), "one\r\ntwo\r\n");
}

struct OpenFailureCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
    FileMode mode;
    const char* message_start;
    const char* reason;
};

class FileStreamOpenFailure : public testing::TestWithParam<OpenFailureCase> { };

TEST_P(FileStreamOpenFailure, NamesTheFileAndTheReason)
{
    test::TempDir dir;
    const auto path = GetParam().prepare(dir.path());
    try {
        FileStream file(path, GetParam().mode);
        FAIL() << "opened";
    } catch (const StreamError& error) {
        // Messages begin with the action, the quoted path and a full stop; the reason text follows
        // later in the message.
        const std::string expected = std::string(GetParam().message_start) + " \"" + path.string() + "\". ";
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
        EXPECT_EQ(error.path(), path);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStreamOpenFailure,
    testing::Values(OpenFailureCase { "MissingFile", [](const auto& dir) { return dir / "missing.txt"; },
                        FileMode::open_read, "Cannot open file", "No such file" },
        OpenFailureCase { "MissingForWriting", [](const auto& dir) { return dir / "missing.txt"; },
            FileMode::open_read_write, "Cannot open file", "No such file" },
        OpenFailureCase { "Folder", [](const auto& dir) { return dir; }, FileMode::open_read,
            "Cannot open file", "directory" },
        OpenFailureCase { "CreateInMissingFolder", [](const auto& dir) { return dir / "no" / "x.txt"; },
            FileMode::create, "Cannot create file", "No such file" },
        OpenFailureCase { "CreateUnderAFile",
            [](const auto& dir) {
                // A regular file is created and then used as a directory in the path, so creation
                // fails.
                std::ofstream(dir / "plain.txt") << "x";
                return dir / "plain.txt" / "x.txt";
            },
            FileMode::create, "Cannot create file", "Not a directory" }),
    tavlo::test::RowName());

TEST(FileStream, WritingAReadOnlyStreamFailsClearly)
{
    test::TempDir dir;
    const auto path = dir.path() / "r.txt";
    std::ofstream(path) << "abc";
    FileStream file(path, FileMode::open_read);
    EXPECT_THROW(file.write_string("x"), StreamError);
    // The failed write leaves the stream readable, and the read still returns all three bytes.
    EXPECT_EQ(file.read_to_end(), "abc");
}

TEST(FileStream, DenyWriteKeepsASecondWriterOut)
{
    test::TempDir dir;
    const auto path = dir.path() / "locked.log";
    FileStream first(path, FileMode::append, FileShare::deny_write);
    // While the first writer holds the file with deny_write a second writer is refused, but a
    // plain reader can still open it.
    EXPECT_THROW(FileStream(path, FileMode::append, FileShare::deny_write), StreamError);
    EXPECT_NO_THROW(FileStream(path, FileMode::open_read));
}

} // namespace
} // namespace tavlo::base
