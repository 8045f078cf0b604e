// Feeds damaged and random archives to the reader: every input must give
// either a clear ResourceArchiveError or an archive whose every entry can be
// read in full (the sanitizer build catches a read out of bounds).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/system/resource_archive.h"
#include "platform/system/resource_archive_error.h"
#include "platform/system/resource_archive_writer.h"

using namespace tavlo::sys;

namespace {

// Six RCDATA entries of 0, 7, 14, 21, 28 and 35 bytes of 0xAB, plus BMP/3 with three bytes. The
// differing sizes, including an empty one, make truncation cut through each data region.
std::vector<std::uint8_t> sample_archive()
{
    ResourceArchiveWriter writer;
    for (int i = 0; i < 6; ++i) {
        std::string name = "PICTURE_" + std::to_string(i);
        writer.add(rt_rcdata, name, std::vector<std::uint8_t>(static_cast<std::size_t>(i * 7), 0xAB));
    }
    writer.add("BMP", 3, { 1, 2, 3 });
    return writer.to_bytes();
}

// Returns true when the bytes were accepted.
bool read_everything(std::vector<std::uint8_t> bytes)
{
    // Touches every data byte so the sanitizer sees any out-of-bounds read. It also checks that
    // find returns the very entry object being visited. Only ResourceArchiveError counts as a
    // rejection; any other exception fails the test.
    try {
        ResourceArchive archive = ResourceArchive::from_bytes(std::move(bytes), "fuzz");
        unsigned sum = 0;
        for (const auto& entry : archive.entries()) {
            for (std::uint8_t byte : archive.data(entry))
                sum += byte;
            EXPECT_EQ(archive.find(entry.type, entry.name), &entry);
        }
        (void)sum;
        return true;
    } catch (const ResourceArchiveError&) {
        return false;
    }
}

} // namespace

TEST(ResourceArchiveFuzz, EveryTruncationIsRejected)
{
    std::vector<std::uint8_t> whole = sample_archive();
    // Every strict prefix must be rejected, down to losing the last data byte. Only the full byte
    // count is accepted.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(read_everything(part)) << "accepted " << length << " of " << whole.size() << " bytes";
    }
    EXPECT_TRUE(read_everything(whole));
}

TEST(ResourceArchiveFuzz, RandomDamageNeverReadsOutOfBounds)
{
    // A fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(20240115);
    const std::vector<std::uint8_t> whole = sample_archive();
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes = whole;
        // One to four changes per round. Each is a random byte, a single flipped bit, or
        // 0xFF/0x00, the extremes that most stress counts, offsets and sizes.
        int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = static_cast<std::uint8_t>(random());
                break;
            case 1:
                bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            default:
                bytes[at] = (random() % 2) ? 0xFF : 0x00;
                break;
            }
        }
        // One round in five is also cut to a random length from 0 to the full size.
        if (random() % 5 == 0)
            bytes.resize(random() % (bytes.size() + 1));
        // The result is ignored: only a crash, a sanitizer report or a foreign exception fails
        // this test.
        read_everything(std::move(bytes));
    }
}

TEST(ResourceArchiveFuzz, RandomBodiesBehindAValidHeader)
{
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // A header with no entries, with byte 12 (the low byte of the entry count) set to 0–4,
        // followed by up to 199 random bytes. About a quarter of the bytes are kept below 80 so
        // some offsets and lengths land inside the data.
        std::vector<std::uint8_t> bytes = ResourceArchiveWriter().to_bytes();
        std::uint32_t count = random() % 5;
        bytes[12] = static_cast<std::uint8_t>(count);
        std::size_t body = random() % 200;
        for (std::size_t i = 0; i < body; ++i)
            bytes.push_back(static_cast<std::uint8_t>(random() % 4 == 0 ? random() % 80 : random()));
        read_everything(std::move(bytes));
    }
}
