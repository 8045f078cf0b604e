/*
 * Converts bytes to and from base64 text with '=' padding. Encoding writes four symbols for each
 * three bytes and pads the last group; decoding skips blanks, rejects symbols outside the alphabet
 * as well as data after padding, and requires the symbol count, padding included, to be a multiple
 * of four.
 */
#include "platform/report/base64.h"

#include <array>

#include "platform/text/blanks.h"

namespace tavlo::report {

namespace {

constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, with -1 for bytes outside the alphabet; the table is built at
// compile time.
constexpr std::array<int, 256> make_decoding()
{
    std::array<int, 256> table {};
    for (int& entry : table)
        entry = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(k_alphabet[i])] = i;
    return table;
}

constexpr std::array<int, 256> k_decoding = make_decoding();

} // namespace

std::string base64_encode(std::span<const std::uint8_t> bytes)
{
    std::string out;
    // For example, 5 bytes reserve 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, written as four 6-bit symbols.
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += k_alphabet[(n >> 18) & 63];
        out += k_alphabet[(n >> 12) & 63];
        out += k_alphabet[(n >> 6) & 63];
        out += k_alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A tail of one byte gives two symbols and two '='; a tail of two bytes gives three
        // symbols and one '='.
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2)
            n |= bytes[i + 1] << 8;
        out += k_alphabet[(n >> 18) & 63];
        out += k_alphabet[(n >> 12) & 63];
        out += rest == 2 ? k_alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text)
{
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int bits = 0;
    int padding = 0;
    std::size_t symbols = 0;
    for (char c : text) {
        if (text::is_blank(c))
            continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int digit = k_decoding[static_cast<unsigned char>(c)];
        if (digit < 0 || padding > 0)
            return std::nullopt;
        ++symbols;
        // Bits collect six at a time, and each time eight are present the top byte is written, so
        // four symbols (24 bits) yield three bytes.
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((accumulator >> bits) & 0xFF));
        }
    }
    // Padding counts as a symbol here; more than two '=' is rejected.
    if (symbols % 4 != 0 || padding > 2)
        return std::nullopt;
    return out;
}

} // namespace tavlo::report
