/*
 * Builds a lookup table once per code page and shares it among encoders through a locked cache.
 * The table maps each Basic Multilingual Plane code point from 0x80 up to its one- or two-byte
 * encoding. encode_pieces walks the UTF-8 input: it copies ASCII runs straight through, looks up
 * every other code point, and sends the rest to utf8_to_ansi. append, encode and length differ
 * only in what they do with each piece.
 */
#include "platform/base/ansi_encoder.h"

#include <array>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/code_page.h"
#include "platform/text/utf8.h"

namespace tavlo::base {

struct AnsiEncoder::Table {
    // Bytes of each BMP code point from 0x80 on; length 0 marks one that
    // takes the slow way (a surrogate, or more than two bytes).
    struct Entry {
        std::array<char, 2> bytes {};
        std::uint8_t length = 0;
    };
    std::vector<Entry> entries;
};

namespace {

// Made in the process's code page.
std::shared_ptr<const AnsiEncoder::Table> make_table()
{
    auto table = std::make_shared<AnsiEncoder::Table>();
    // Sized for every BMP code point so a lookup is a plain index. The entries below 0x80 stay at
    // length 0 and are never read, since ASCII bypasses the table.
    table->entries.resize(0x10000);
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // Each character is converted alone through utf16_to_ansi. One it cannot map comes back as
        // '?' and is stored as a one-byte entry.
        const std::string bytes = utf16_to_ansi(std::u16string(1, static_cast<char16_t>(c)));
        if (bytes.empty() || bytes.size() > 2)
            continue;
        AnsiEncoder::Table::Entry& entry = table->entries[c];
        entry.bytes[0] = bytes[0];
        entry.bytes[1] = bytes.size() > 1 ? bytes[1] : 0;
        entry.length = static_cast<std::uint8_t>(bytes.size());
    }
    return table;
}

std::shared_ptr<const AnsiEncoder::Table> table_for(int code_page)
{
    // One mutex guards the cache for all code pages. The first encoder for a code page builds its
    // table under the lock, so callers for any code page wait meanwhile.
    static std::mutex mutex;
    static std::map<int, std::shared_ptr<const AnsiEncoder::Table>> tables;
    const std::lock_guard lock(mutex);
    // operator[] inserts an empty pointer on first use, and the next step fills it.
    auto& table = tables[code_page];
    if (!table)
        table = make_table();
    return table;
}

// Calls `bytes(pointer, count)` for each piece of the encoded text.
template <class Sink> void encode_pieces(std::string_view utf8, const AnsiEncoder::Table& table, Sink&& bytes)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t run = i;
        // ASCII bytes pass through unchanged, as utf16_to_ansi also copies them, so a run of them
        // is appended as one piece.
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80)
            ++run;
        if (run > i) {
            bytes(utf8.data() + i, run - i);
            i = run;
            continue;
        }
        const std::size_t start = i;
        // next_code_point moves i past one whole character, so i - start is its UTF-8 length; for
        // U+AC00 that is 3.
        const char32_t c = text::next_code_point(utf8, i);
        if (c < 0x10000) {
            const AnsiEncoder::Table::Entry& entry = table.entries[c];
            if (entry.length > 0) {
                bytes(entry.bytes.data(), entry.length);
                continue;
            }
        }
        // Rare: beyond the table, by the general converter of the code page.
        const std::string slow = utf8_to_ansi(utf8.substr(start, i - start));
        bytes(slow.data(), slow.size());
    }
}

} // namespace

// m_code_page is declared before m_table, so it is set first and the table is fetched for it.
AnsiEncoder::AnsiEncoder()
    : m_code_page(ansi_code_page())
    , m_table(table_for(m_code_page))
{ }

void AnsiEncoder::append(std::string_view utf8, std::string& out) const
{
    encode_pieces(utf8, *m_table, [&](const char* data, std::size_t count) { out.append(data, count); });
}

std::string AnsiEncoder::encode(std::string_view utf8) const
{
    std::string out;
    // Reserves the UTF-8 size, which ASCII fills exactly. A three-byte character that encodes to
    // two bytes needs less.
    out.reserve(utf8.size());
    append(utf8, out);
    return out;
}

std::size_t AnsiEncoder::length(std::string_view utf8) const
{
    std::size_t total = 0;
    // Counts the same pieces encode would append, without storing them.
    encode_pieces(utf8, *m_table, [&](const char*, std::size_t count) { total += count; });
    return total;
}

} // namespace tavlo::base
