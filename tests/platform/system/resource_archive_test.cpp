/*
 * Tests ResourceId parsing and comparison, and entries that survive
 * ResourceArchiveWriter::to_bytes followed by ResourceArchive::from_bytes. It also checks that the
 * writer refuses duplicates. A table of byte-level damage to a written two-entry archive must each
 * raise a ResourceArchiveError that names both the origin and the fault.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/resource_archive.h"
#include "platform/system/resource_archive_error.h"
#include "platform/system/resource_archive_writer.h"
#include "platform/system/resource_id.h"
#include "tests/support/named_rows.h"

using namespace tavlo::sys;

namespace {

std::vector<std::uint8_t> bytes_of(const std::string& text)
{
    return { text.begin(), text.end() };
}

std::string text_of(std::span<const std::uint8_t> bytes)
{
    return { bytes.begin(), bytes.end() };
}

// Overwrites four bytes at a byte offset in little-endian order. For example, 1000 at offset 12
// becomes E8 03 00 00.
void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

// "#n" is a number only for 1 to 65535, so the bare text "10" stays a name and differs from the
// number 10. Names match without regard to ASCII case, yet text() keeps the spelling given. Every
// number sorts before every name.
TEST(ResourceId, NumbersNamesAndCase)
{
    EXPECT_TRUE(ResourceId(10).is_number());
    EXPECT_EQ(ResourceId("#10"), ResourceId(10));
    EXPECT_EQ(ResourceId("#10").text(), "#10");
    EXPECT_EQ(ResourceId("k_save_on"), ResourceId("K_SAVE_ON"));
    EXPECT_EQ(ResourceId("Bmp").text(), "Bmp");
    EXPECT_NE(ResourceId("K_SAVE"), ResourceId("K_SAVE_ON"));
    EXPECT_NE(ResourceId("10"), ResourceId(10));
    EXPECT_LT(ResourceId(65535), ResourceId("A"));
    // Not numbers: these stay names.
    for (const char* name : { "#", "#0", "#65536", "#1a", "#-1" })
        EXPECT_FALSE(ResourceId(name).is_number()) << name;
    // Only ASCII letters fold; other bytes compare exactly.
    EXPECT_EQ(ResourceId("로고_a"), ResourceId("로고_A"));
}

// Numbers outside 1 to 65535 and names that are empty or contain NUL throw instead of producing an
// id.
TEST(ResourceId, RejectsWhatNoResourceCanBeNamed)
{
    EXPECT_THROW(ResourceId(0), std::invalid_argument);
    EXPECT_THROW(ResourceId(65536), std::invalid_argument);
    EXPECT_THROW(ResourceId(-3), std::invalid_argument);
    EXPECT_THROW(ResourceId(""), std::invalid_argument);
    EXPECT_THROW(ResourceId(std::string("A\0B", 3)), std::invalid_argument);
}

// Covers the same name under two types, a non-ASCII name, a numeric name under a string type, and
// an empty payload.
TEST(ResourceArchive, RoundTripsEntriesByTypeAndName)
{
    ResourceArchiveWriter writer;
    writer.add(rt_rcdata, "K_SAVETOEXCEL", bytes_of("png-1"));
    writer.add(rt_rcdata, "K_SAVETOEXCEL_ON", bytes_of("png-2"));
    writer.add(rt_bitmap, "K_SAVETOEXCEL", bytes_of("same name, other type"));
    writer.add("BMP", "로고", bytes_of("logo"));
    writer.add("TYPELIB", 1, bytes_of("typelib"));
    writer.add(rt_rcdata, "EMPTY", {});
    ResourceArchive archive = ResourceArchive::from_bytes(writer.to_bytes(), "test.res");

    struct Case {
        ResourceId type;
        ResourceId name;
        const char* data;
    };
    const Case cases[] = {
        { rt_rcdata, "k_savetoexcel", "png-1" },
        { rt_rcdata, "K_SaveToExcel_On", "png-2" },
        { rt_bitmap, "K_SAVETOEXCEL", "same name, other type" },
        { "bmp", "로고", "logo" },
        { "TypeLib", "#1", "typelib" },
        { rt_rcdata, "EMPTY", "" },
    };
    for (const Case& c : cases) {
        const auto* entry = archive.find(c.type, c.name);
        ASSERT_NE(entry, nullptr) << c.type.text() << "/" << c.name.text();
        EXPECT_EQ(text_of(archive.data(*entry)), c.data);
    }
    // A name that is a prefix of a stored name is not a match.
    EXPECT_EQ(archive.find(rt_rcdata, "K_SAVETOEXCE"), nullptr);
    EXPECT_EQ(archive.find(rt_bitmap, "로고"), nullptr);
    // Only TYPELIB has the number 1, so BMP with 1 is absent even though BMP exists.
    EXPECT_EQ(archive.find("BMP", 1), nullptr);
    ASSERT_EQ(archive.entries().size(), 6u);
    // Index 3 is the fourth add call, so the entries come back in the order they were written.
    EXPECT_EQ(archive.entries()[3].name.text(), "로고");
    EXPECT_EQ(archive.origin(), "test.res");
}

TEST(ResourceArchive, EmptyArchiveIsValid)
{
    // An archive with just a header and zero entries parses to an empty table.
    ResourceArchive archive = ResourceArchive::from_bytes(ResourceArchiveWriter().to_bytes());
    EXPECT_TRUE(archive.entries().empty());
    EXPECT_EQ(archive.find(rt_rcdata, "X"), nullptr);
}

TEST(ResourceArchive, WriterRefusesDuplicatesIgnoringCase)
{
    ResourceArchiveWriter writer;
    writer.add(rt_rcdata, "K_ADD", bytes_of("a"));
    // The second add differs only in case and is refused. The same name under another type is
    // allowed, and size() counts only accepted entries.
    EXPECT_THROW(writer.add(rt_rcdata, "k_add", bytes_of("b")), ResourceArchiveError);
    EXPECT_NO_THROW(writer.add("BMP", "K_ADD", bytes_of("c")));
    EXPECT_EQ(writer.size(), 2u);
}

// Each case damages a valid two-entry archive in one way; the reader must
// name the fault rather than read past the bytes it was given.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* message;
};

class ResourceArchiveDamage : public testing::TestWithParam<Damage> { };

TEST_P(ResourceArchiveDamage, IsRejectedWithAClearMessage)
{
    ResourceArchiveWriter writer;
    writer.add(rt_rcdata, "FIRST", bytes_of("one"));
    writer.add("BMP", 7, bytes_of("two"));
    std::vector<std::uint8_t> bytes = writer.to_bytes();
    // Layout: header 16, entries at 16 and 40, names from 64 ("FIRST", "BMP"), then data.
    GetParam().apply(bytes);
    // try/catch is used instead of EXPECT_THROW so the message can be checked for the origin
    // "damaged.res" and the expected fault.
    try {
        ResourceArchive::from_bytes(bytes, "damaged.res");
        FAIL() << "accepted a damaged archive";
    } catch (const ResourceArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("damaged.res"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Offsets used by the cases: version at 8 and count at 12 in the header. Entry 0 starts at 16 and
// holds its type number at 16, name offset at 24, name length at 28, data offset at 32 and data
// size at 36. HugeCount checks that count times entry size cannot wrap. DataSizeWraps checks that
// offset plus size cannot wrap. NameIntoHeader points inside the file but at the header. b[65]
// puts a NUL inside "FIRST".
INSTANTIATE_TEST_SUITE_P(Cases, ResourceArchiveDamage,
    testing::Values(Damage { "Empty", [](auto& b) { b.clear(); }, "truncated header" },
        Damage { "HalfHeader", [](auto& b) { b.resize(10); }, "truncated header" },
        Damage { "BadMagic", [](auto& b) { b[0] = 'X'; }, "bad magic" },
        Damage { "NewerVersion", [](auto& b) { put_u32(b, 8, 2); }, "unsupported version 2" },
        Damage { "CountPastEnd", [](auto& b) { put_u32(b, 12, 1000); }, "runs past the end" },
        Damage { "HugeCount", [](auto& b) { put_u32(b, 12, 0xFFFFFFFF); }, "runs past the end" },
        Damage { "TruncatedTable", [](auto& b) { b.resize(50); }, "runs past the end" },
        Damage { "TruncatedData", [](auto& b) { b.pop_back(); }, "lies outside the file" },
        Damage { "TypeNumberZero", [](auto& b) { put_u32(b, 16, 0); }, "bad number 0" },
        Damage { "TypeNumberTooBig", [](auto& b) { put_u32(b, 16, 70000); }, "bad number 70000" },
        Damage { "NameOffsetPastEnd", [](auto& b) { put_u32(b, 24, 0xFFFFFFF0); },
            "name of entry 0 lies outside" },
        Damage { "NameIntoHeader", [](auto& b) { put_u32(b, 24, 0); }, "name of entry 0 lies outside" },
        Damage { "NameTooLong", [](auto& b) { put_u32(b, 28, 5000); }, "longer than 1024" },
        Damage { "NameWithNul", [](auto& b) { b[65] = 0; }, "NUL" },
        Damage { "DataOffsetPastEnd", [](auto& b) { put_u32(b, 32, 0xFFFFFFFF); }, "data of #10/FIRST" },
        Damage { "DataSizeWraps", [](auto& b) { put_u32(b, 36, 0xFFFFFFFF); }, "lies outside the file" },
        Damage { "DuplicateEntry",
            [](auto& b) {
                // Turn the second entry into a copy of the first.
                std::memcpy(b.data() + 40, b.data() + 16, 24);
            },
            "duplicate resource #10/FIRST" }),
    tavlo::test::RowName());
