// Damaged and random input for the parts of the kit that read outside data:
// pictures from resources and files, typed and pasted text, file filters.
// Nothing may crash or hang (the sanitizer build catches bad memory access);
// a refused picture leaves the old one in place.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/picture.h"
#include "platform/ui/save_dialog.h"
#include "tests/platform/ui/ui_test_fixture.h"

namespace tavlo::ui {
namespace {

using tavlo::test::UiTest;

// Builds a minimal valid BMP to seed the fuzzing: a 14-byte file header plus a 40-byte info
// header, then the palette and pixel rows filled with one repeated byte.
std::vector<std::uint8_t> sample_bmp(int bpp)
{
    // A 5 x 3 bitmap of the given depth with a full palette where it has one.
    const int palette = bpp <= 8 ? (1 << bpp) : 0;
    // Rows are padded to whole 32-bit words. For example, at 24 bpp, 5 * 24 = 120 bits gives (120
    // + 31) / 32 = 4 words, which is 16 bytes. At 1 bpp it gives 1 word, which is 4 bytes.
    const int stride = ((5 * bpp + 31) / 32) * 4;
    // At 8 bpp this is 54 + 256 * 4 + 8 * 3 = 1102 bytes.
    std::vector<std::uint8_t> out(54 + palette * 4 + stride * 3, 0x5A);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    // Standard BMP header fields: the file size at 2, the pixel data offset at 10, and the info
    // header size 40 at 14.
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, static_cast<std::uint32_t>(54 + palette * 4));
    put32(14, 40);
    // Width 5 and height 3, then 1 plane at 26 and the bit depth at 28.
    put32(18, 5);
    put32(22, 3);
    out[26] = 1;
    out[28] = static_cast<std::uint8_t>(bpp);
    // No compression at 30, and the palette entry count at 46.
    put32(30, 0);
    put32(46, static_cast<std::uint32_t>(palette));
    return out;
}

TEST(PictureFuzz, DamagedPicturesAreRefusedCleanly)
{
    std::vector<std::vector<std::uint8_t>> seeds;
    for (int bpp : { 1, 4, 8, 16, 24, 32 })
        seeds.push_back(sample_bmp(bpp));
    Picture png_source(7, 5, clTeal);
    seeds.push_back(png_source.save_png());

    // A fixed seed makes every run mutate the same byte sequences, so a failure can be repeated.
    std::mt19937 random(20261215);
    Picture kept(2, 2, clRed);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        // Each round copies a seed, so damage never piles up from one round to the next.
        std::vector<std::uint8_t> bytes = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            switch (random() % 4) {
            case 0:
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                break;
            case 2:
                // Truncates to a strictly shorter length, possibly zero. The loop stops editing
                // once the bytes are empty.
                bytes.resize(random() % bytes.size());
                break;
            case 3: {
                // Header fields are where damage hurts most.
                const std::size_t at = 2 + random() % 52;
                if (at < bytes.size())
                    bytes[at] = static_cast<std::uint8_t>(random() % 2 ? 0xFF : 0x80);
                break;
            }
            }
        }
        // Loading into a copy of the 2 x 2 red picture lets the catch block check that a refused
        // load left the old picture unchanged.
        Picture p = kept;
        try {
            p.load_from_bytes(bytes);
            ++accepted;
            ASSERT_GT(p.width(), 0);
            Picture target(8, 8);
            Canvas canvas(target);
            // Drawing an accepted picture checks that whatever the loader let through can actually
            // be used.
            canvas.stretch_draw(Rect { 0, 0, 8, 8 }, p);
        } catch (const std::runtime_error&) {
            EXPECT_EQ(p.width(), 2);
            EXPECT_EQ(p.pixel(1, 1), clRed);
        }
    }
    // At least one damaged input must still load, so the test also exercises the accepting path.
    EXPECT_GT(accepted, 0);
}

TEST_F(UiTest, RandomTextInEditBoxesKeepsTheirRules)
{
    Form form;
    Edit& edit = form.add<Edit>();
    form.show();
    edit.set_focus();
    edit.set_max_length(28);
    std::mt19937 random(7);
    // The alphabet mixes ASCII, Hangul, an accented letter, a CJK character and an emoji with tab,
    // CR, LF, 0x01 and 0x7F control characters.
    const std::u32string alphabet = U"aZ9 가힣\u00e9\u4e2d\U0001F600\t\r\n\x01\x7f";
    for (int round = 0; round < 400; ++round) {
        std::u32string text;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        std::string bytes = text::utf8_encode(text);
        if (random() % 5 == 0 && !bytes.empty())
            bytes[random() % bytes.size()] = static_cast<char>(0xC3); // broken UTF-8
        switch (random() % 3) {
        case 0:
            InputSimulator::text_input(edit, bytes);
            break;
        case 1:
            Application::instance().set_clipboard_text(bytes);
            InputSimulator::press_key(edit, 'V', ssCtrl);
            break;
        case 2:
            // Raw key codes from 0x08 to 0x37, which include Backspace and other non-character
            // keys.
            InputSimulator::press_key(edit, static_cast<std::uint16_t>(0x08 + random() % 0x30));
            break;
        }
        const std::u32string now = text::utf8_decode(edit.text());
        for (char32_t c : now)
            ASSERT_GE(c, 32u) << "a control character got into the text";
        // The selection's end must stay within the text, counted in decoded characters.
        ASSERT_LE(edit.sel_start() + edit.sel_length(), static_cast<int>(now.size()));
        form.render();
    }
}

TEST(FilterFuzz, RandomFiltersAndNamesNeverFail)
{
    std::mt19937 random(3);
    const std::string alphabet = "ab*?.|;| xX";
    for (int round = 0; round < 2000; ++round) {
        std::string filter;
        std::string name;
        for (int n = static_cast<int>(random() % 20); n > 0; --n)
            filter += alphabet[random() % alphabet.size()];
        for (int n = static_cast<int>(random() % 8); n > 0; --n)
            name += alphabet[random() % 6];
        const auto pairs = SaveDialog::parse_filter(filter);
        for (const auto& [description, patterns] : pairs)
            SaveDialog::matches(name, patterns);
        // Filter indexes 0 to 3 can point past the filters that were parsed, which is part of what
        // is being tested.
        SaveDialog::apply_default_extension(name, filter, static_cast<int>(random() % 4), "xls");
    }
}

} // namespace
} // namespace tavlo::ui
