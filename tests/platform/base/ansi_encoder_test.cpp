// The table encoder gives the bytes of the general converter.

#include <gtest/gtest.h>

#include <random>

#include "platform/base/ansi_encoder.h"
#include "platform/base/code_page.h"
#include "platform/text/utf8.h"

using namespace tavlo;

TEST(AnsiEncoder, SameBytesAsTheGeneralConverter)
{
    const base::AnsiEncoder encoder;
    ASSERT_EQ(encoder.code_page(), 949);
    // ASCII, Hangul syllables and jamo, symbols of the code page, ones it
    // lacks, a character beyond the BMP, stray and cut-off bytes.
    const char32_t alphabet[]
        = { U'a', U'|', U'\r', U'가', U'힣', U'ㄱ', U'※', U'€', U'ä', U'中', U'😀', 0xFFFD };
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            text::append_utf8(text, alphabet[random() % std::size(alphabet)]);
        if (random() % 5 == 0)
            text.push_back(static_cast<char>(0xC0 | random() % 0x20)); // a lead byte cut off
        const std::string expected = base::utf8_to_ansi(text);
        ASSERT_EQ(encoder.encode(text), expected) << text;
        ASSERT_EQ(encoder.length(text), expected.size()) << text;
    }
}
