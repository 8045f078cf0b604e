// Colours, pictures, fonts and text layout of the canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/font_map.h"
#include "platform/ui/picture.h"
#include "tests/platform/ui/ui_test_fixture.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

#include <filesystem>

namespace tavlo::ui {
namespace {

using tavlo::test::UiTest;

// Colours pack red into the low byte, so rgb_colour(0x12, 0x34, 0x56) is 0x563412 with blue
// highest. resolve_color maps system colour constants to fixed RGB values and passes plain RGB
// through unchanged. It resolves system_colour(200) to black.
TEST(Colour, RedSitsInTheLowByteAndSystemColoursResolve)
{
    EXPECT_EQ(rgb_colour(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(red_of(rgb_colour(1, 2, 3)), 1);
    EXPECT_EQ(blue_of(rgb_colour(1, 2, 3)), 3);
    EXPECT_EQ(resolve_color(clBtnFace), rgb_colour(236, 233, 216));
    EXPECT_EQ(resolve_color(clWindow), clWhite);
    EXPECT_EQ(resolve_color(clHighlight), rgb_colour(49, 106, 197));
    EXPECT_EQ(resolve_color(rgb_colour(0, 174, 198)), rgb_colour(0, 174, 198));
    EXPECT_EQ(resolve_color(tavlo::base::system_colour(200)), clBlack);
}

// requested is the face a caller asks for, and face is the expected result. sample is the text to
// be drawn, because the same requested face can resolve differently for Latin and Hangul samples.
struct FontCase {
    const char* name;
    const char* requested;
    const char* sample;
    const char* face;
};

class FontMapping : public testing::TestWithParam<FontCase> { };

TEST_P(FontMapping, SystemNamesResolveToTheProjectsFaces)
{
    const FontCase& c = GetParam();
    EXPECT_EQ(FontMap::instance().resolved_family(Font(c.requested, 9), c.sample), c.face);
}

// An unknown face resolves to the same face as the generic sans-serif name.
INSTANTIATE_TEST_SUITE_P(Faces, FontMapping,
    testing::Values(FontCase { "Gulim", "굴림", "가나다", "NanumGothic" },
        FontCase { "GulimLatin", "굴림", "Abc", "NanumGothic" },
        FontCase { "GulimChe", "굴림체", "가나다", "NanumGothicCoding" },
        FontCase { "Verdana", "Verdana", "Abc", "DejaVu Sans" },
        FontCase { "VerdanaHangulFallsBack", "Verdana", "가나다", "NanumGothic" },
        FontCase { "SansSerif", "sans-serif", "Abc", "DejaVu Sans" },
        FontCase { "Monospace", "monospace", "Abc", "DejaVu Sans Mono" },
        FontCase { "UnknownFace", "No Such Face", "Abc", "DejaVu Sans" }),
    tavlo::test::RowName());

// The expectation depends on the build output. If fonts/fonts.conf exists under bin_dir, both
// paths are canonicalised before comparison, so relative parts or links do not matter. Otherwise
// config_source must report "built-in".
TEST(FontMapSetUp, ReadsTheConfigurationBesideTheLibrary)
{
    // The build copies it there; without it the built-in copy serves.
    const std::string source = FontMap::instance().config_source();
    const auto beside = tavlo::test::bin_dir() / "fonts" / "fonts.conf";
    if (std::filesystem::exists(beside))
        EXPECT_EQ(std::filesystem::canonical(source), std::filesystem::canonical(beside));
    else
        EXPECT_EQ(source, "built-in");
}

// The pixel height is negative and agrees with 96 pixels per inch: 9 pt × 96 / 72 = 12, giving
// −12. −11 pixels gives 11 × 72 / 96 = 8.25, rounded to 8 pt. Setting 8 pt gives 10.67, rounded
// back to −11.
TEST(Font, PointsAndPixelsFollowTheClassicConvention)
{
    Font f("굴림", 9);
    EXPECT_EQ(f.height(), -12);
    EXPECT_EQ(f.size(), 9);
    f.set_height(-11);
    EXPECT_EQ(f.size(), 8);
    f.set_size(8);
    EXPECT_EQ(f.height(), -11);
    int notices = 0;
    f.set_on_change([&] { ++notices; });
    f.set_style(fsBold | fsUnderline);
    // The repeated style is not a change, so on_change fires only once for the two calls.
    f.set_style(fsBold | fsUnderline);
    EXPECT_EQ(notices, 1);
    Font copy = f;
    copy.set_color(clRed); // the copy carries no notice of its source
    EXPECT_EQ(notices, 1);
}

TEST(Canvas, KoreanTextRendersWithGlyphsOfTheMappedFont)
{
    Picture pic(120, 30, clWhite);
    Canvas canvas(pic);
    canvas.set_font(Font("굴림", 9));
    canvas.brush().style = BrushStyle::clear;
    canvas.text_out(4, 4, "한글 텍스트");
    // Pixels with red below 128 count as ink, and more than 40 of them show that glyphs were drawn
    // rather than nothing.
    int dark = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            dark += red_of(pic.pixel(x, y)) < 128;
    EXPECT_GT(dark, 40);
    // Distinct syllables draw distinct glyphs (missing-glyph boxes would
    // all look the same).
    auto draw = [](const char* text) {
        Picture one(20, 20, clWhite);
        Canvas c(one);
        c.set_font(Font("굴림", 9));
        c.brush().style = BrushStyle::clear;
        c.text_out(2, 2, text);
        return one.save_png();
    };
    // The PNG bytes of two single-syllable drawings must differ.
    EXPECT_NE(draw("가"), draw("나"));
    // Two Hangul syllables must measure wider than two Latin capitals in the mapped face.
    EXPECT_GT(canvas.text_width("한글"), canvas.text_width("AB"));
}

TEST(Canvas, TextRectAlignsWrapsAndEllipsises)
{
    Picture pic(200, 100, clWhite);
    Canvas canvas(pic);
    canvas.set_font(Font("Verdana", 8));
    canvas.brush().style = BrushStyle::clear;
    const Rect box { 0, 0, 200, 100 };
    const int w = canvas.text_width("Middle");
    TextFormat centre;
    centre.h_align = HAlign::center;
    centre.v_align = VAlign::center;
    // text_rect returns where the text landed. Centred, left should be about (200 − w) / 2; the
    // tolerance of 1 absorbs rounding of an odd leftover.
    const Rect drawn = canvas.text_rect(box, "Middle", centre);
    EXPECT_NEAR(drawn.left, (200 - w) / 2, 1);
    EXPECT_NEAR(drawn.top + drawn.height() / 2, 50, 1);
    TextFormat right;
    right.h_align = HAlign::right;
    right.v_align = VAlign::bottom;
    const Rect r = canvas.text_rect(box, "Right", right);
    EXPECT_NEAR(r.right, 200, 1);
    EXPECT_NEAR(r.bottom, 100, 1);

    TextFormat wrap;
    wrap.word_break = true;
    const int line = canvas.text_height("A");
    // Wrapping inside 60 pixels must take at least three lines, each as tall as text_height("A").
    EXPECT_GE(canvas.measure_text(60, "several words that need more lines", wrap).height, 3 * line);
    TextFormat ellipsis;
    ellipsis.end_ellipsis = true;
    // An end ellipsis shortens the measured text to fit within the 60-pixel limit.
    EXPECT_LE(canvas.measure_text(60, "a long caption that does not fit", ellipsis).width, 60);

    TextFormat prefix;
    prefix.prefix = true;
    // With prefix set, a single '&' is not drawn and "&&" draws one '&', so the widths match the
    // text without the markers.
    EXPECT_EQ(canvas.measure_text(0, "&Save", prefix).width, canvas.text_width("Save"));
    EXPECT_EQ(canvas.measure_text(0, "A&&B", prefix).width, canvas.text_width("A&B"));
}

TEST(Canvas, LinesAndFramesSitOnWholePixels)
{
    Picture pic(10, 10, clWhite);
    Canvas canvas(pic);
    canvas.line(2, 5, 8, 5, clBlack);
    EXPECT_EQ(pic.pixel(2, 5), clBlack);
    EXPECT_EQ(pic.pixel(7, 5), clBlack);
    EXPECT_EQ(pic.pixel(8, 5), clWhite); // the end point is not drawn
    EXPECT_EQ(pic.pixel(2, 4), clWhite);
    // frame_rect paints the rectangle's outer ring of pixels. Right and bottom are exclusive, so
    // the ring reaches 9, not 10, and the inside stays white.
    canvas.frame_rect(Rect { 0, 0, 10, 10 }, clRed);
    EXPECT_EQ(pic.pixel(0, 0), clRed);
    EXPECT_EQ(pic.pixel(9, 9), clRed);
    EXPECT_EQ(pic.pixel(1, 1), clWhite);
}

// Builds a BMP in memory: a 14-byte file header and a 40-byte info header (54 bytes), then the
// palette of 4-byte entries, then the pixel bytes exactly as given. Only the fields used here are
// set: offset, header size, width, height, one plane, bit depth and colours used. Compression
// stays 0.
std::vector<std::uint8_t> bmp_file(int width, int height, int bpp, const std::vector<std::uint8_t>& pixels,
    const std::vector<std::uint8_t>& palette = {})
{
    std::vector<std::uint8_t> out(54 + palette.size());
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(10, static_cast<std::uint32_t>(54 + palette.size()));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    out[26] = 1;
    out[28] = static_cast<std::uint8_t>(bpp);
    put32(46, static_cast<std::uint32_t>(palette.size() / 4));
    if (!palette.empty())
        std::memcpy(out.data() + 54, palette.data(), palette.size());
    out.insert(out.end(), pixels.begin(), pixels.end());
    // The total file size is written last, after the pixels have been appended.
    put32(2, static_cast<std::uint32_t>(out.size()));
    return out;
}

TEST(Picture, LoadsBitmapsOfSeveralDepths)
{
    // 2 x 2, 24 bits, bottom-up rows padded to 4 bytes: red, green / blue, white.
    const auto bmp24 = bmp_file(2, 2, 24, { 255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0 });
    Picture p;
    p.load_from_bytes(bmp24);
    ASSERT_EQ(p.width(), 2);
    // BMP stores rows bottom-up, so row 0 here is the second row in the byte list.
    EXPECT_EQ(p.pixel(0, 0), clRed);
    EXPECT_EQ(p.pixel(1, 0), clLime);
    EXPECT_EQ(p.pixel(0, 1), clBlue);
    EXPECT_EQ(p.pixel(1, 1), clWhite);

    // 8 bits with a two-colour palette; a bare bitmap without the file header
    // (as bitmap resources store it) loads too.
    const auto bmp8 = bmp_file(1, 1, 8, { 1, 0, 0, 0 }, { 0, 0, 0, 0, 0, 128, 0, 0 });
    p.load_from_bytes(bmp8);
    // The single pixel byte is index 1, selecting the palette's second 4-byte entry.
    EXPECT_EQ(p.pixel(0, 0), rgb_colour(0, 128, 0));
    p.load_from_bytes(std::vector<std::uint8_t>(bmp8.begin() + 14, bmp8.end()));
    EXPECT_EQ(p.pixel(0, 0), rgb_colour(0, 128, 0));
}

// Each damaged input must throw std::runtime_error and leave the 3 × 3 red picture unchanged.
// load_from_bytes must therefore not touch the picture until decoding succeeds.
TEST(Picture, DamagedDataIsRefusedAndTheOldPictureKept)
{
    Picture p(3, 3, clRed);
    const auto good = bmp_file(2, 2, 24, std::vector<std::uint8_t>(16, 0));
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        { 'B', 'M', 1, 2 },
        std::vector<std::uint8_t>(good.begin(), good.end() - 4), // pixels cut short
        { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0 }, // PNG signature only
        { 'G', 'I', 'F', '8', '9', 'a' },
    };
    auto huge = good;
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF;
    huge[21] = 0x7F; // width 2^31 - 1
    bad.push_back(huge);
    auto rle = good;
    // The compression field starts at this offset, and a value of 1 asks for run-length data.
    rle[30] = 1; // run-length compression
    bad.push_back(rle);
    for (const auto& bytes : bad) {
        EXPECT_THROW(p.load_from_bytes(bytes), std::runtime_error);
        EXPECT_EQ(p.width(), 3);
        EXPECT_EQ(p.pixel(1, 1), clRed);
    }
}

TEST(Picture, PngRoundTripAndStretchDraw)
{
    Picture source(4, 2, clBlue);
    Picture back;
    // The PNG written by save_png is read back by load_from_bytes, and the size and colour must
    // survive the trip.
    back.load_from_bytes(source.save_png());
    EXPECT_EQ(back.width(), 4);
    EXPECT_EQ(back.pixel(3, 1), clBlue);

    Picture target(40, 20, clWhite);
    Canvas canvas(target);
    // Stretching 4 × 2 over 40 × 20 must cover every target pixel, including the far corner.
    canvas.stretch_draw(Rect { 0, 0, 40, 20 }, back);
    EXPECT_EQ(target.pixel(20, 10), clBlue);
    EXPECT_EQ(target.pixel(39, 19), clBlue);

    Picture keyed(2, 1, clFuchsia);
    // make_transparent sets alpha to 0 on every pixel of the key colour.
    keyed.make_transparent(clFuchsia);
    EXPECT_EQ(keyed.alpha(0, 0), 0);
}

} // namespace
} // namespace tavlo::ui
