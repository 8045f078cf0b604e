/*
 * Builds a small resource archive in a temporary folder, loads it and installs it as the profile
 * image module, then checks LoadResourcePicture for each picture kind, its errors for missing and
 * damaged data, the language-prefixed names, and the picture button that swaps to its pressed
 * face. The archive holds PNG faces in both languages, a hand-made GIF, damaged data and a bare
 * bitmap. SetUp must install the module before any load, because the loader reads the installed
 * module. TearDown clears that module, the English flag and the exception handler, so no state
 * carries into other tests. A fuzz test feeds truncated and altered GIFs straight to decode_gif.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "gerlo/common/gif_decoder.h"
#include "gerlo/common/language.h"
#include "gerlo/common/picture_button.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/resource_picture.h"
#include "platform/system/resource_archive_writer.h"
#include "platform/system/resource_not_found_error.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/picture.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// A GIF of `width` x `height` pixels of a four-colour palette; `indices`
// gives each pixel's entry and `transparent` (or -1) the clear entry. The
// LZW stream sends a clear code after every two pixels, so its codes stay
// three bits wide and need no dictionary here.
std::vector<std::uint8_t> make_gif(int width, int height, const std::vector<ui::Colour>& palette,
    const std::vector<int>& indices, int transparent = -1)
{
    std::vector<std::uint8_t> out = { 'G', 'I', 'F', '8', '9', 'a' };
    // Writes a 16-bit value low byte first, the order GIF uses for its sizes.
    const auto u16 = [&out](int v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    u16(width);
    u16(height);
    out.push_back(0x91); // global table of 4 entries
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 4; ++i) {
        // Entries past those given are filled with black, so the table always has the four entries
        // the header promises.
        const ui::Colour c = i < static_cast<int>(palette.size()) ? palette[i] : ui::clBlack;
        out.push_back(static_cast<std::uint8_t>(ui::red_of(c)));
        out.push_back(static_cast<std::uint8_t>(ui::green_of(c)));
        out.push_back(static_cast<std::uint8_t>(ui::blue_of(c)));
    }
    // The extension carrying the clear entry's index is written only when a transparent index is
    // given.
    if (transparent >= 0)
        out.insert(out.end(), { 0x21, 0xF9, 0x04, 0x01, 0, 0, static_cast<std::uint8_t>(transparent), 0 });
    // The single image starts at (0, 0) and covers the whole width x height.
    out.push_back(0x2C);
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    out.push_back(0);
    out.push_back(2); // minimum code size

    // With a minimum code size of 2, code 4 clears, code 5 ends, and indices 0 to 3 are their own
    // codes; indices {0,1,2,3,3,0} become 4,0,1,4,2,3,4,3,0,5.
    std::vector<int> codes;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            codes.push_back(4);
        codes.push_back(indices[i]);
    }
    codes.push_back(5);
    std::vector<std::uint8_t> packed;
    std::uint32_t bits = 0;
    int count = 0;
    // Codes are packed least significant bit first, three bits each; the ten codes above take 30
    // bits, so four bytes with the last one partly filled.
    for (int code : codes) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += 3;
        while (count >= 8) {
            packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    // The packed data goes out in sub-blocks of at most 255 bytes, each led by its length; a
    // zero-length block ends the data and the trailer byte ends the file.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
            packed.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}

// A bare 24-bit device-independent bitmap, as bitmap resources hold them.
std::vector<std::uint8_t> make_dib(int width, int height, ui::Colour color)
{
    std::vector<std::uint8_t> out;
    const auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Rows are padded to a multiple of four bytes: width 4 gives 12 bytes, while width 5 gives 15,
    // rounded up to 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u32(1 | (24 << 16)); // planes, bits per pixel
    u32(0);
    u32(stride * static_cast<std::uint32_t>(height));
    u32(0);
    u32(0);
    u32(0);
    u32(0);
    // Each pixel is written blue, green, red; every row has the same colour, so the order of the
    // rows does not change the result.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(ui::blue_of(color)));
            out.push_back(static_cast<std::uint8_t>(ui::green_of(color)));
            out.push_back(static_cast<std::uint8_t>(ui::red_of(color)));
        }
        out.resize(out.size() + stride - static_cast<std::size_t>(width) * 3, 0);
    }
    return out;
}

// A solid picture of one colour, encoded as PNG by the picture class itself.
std::vector<std::uint8_t> png_of(int width, int height, ui::Colour color)
{
    return ui::Picture(width, height, color).save_png();
}

// A profile image module made for the test and set as the process's module.
class ResourcePictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        sys::ResourceArchiveWriter writer;
        const sys::ResourceId rcdata(sys::rt_rcdata);
        // The Korean and English faces differ in size and colour, and each pressed face is a
        // darker shade, so one pixel tells which of the four was loaded.
        writer.add(rcdata, "K_SEARCH", png_of(5, 3, ui::clRed));
        writer.add(rcdata, "K_SEARCH_ON", png_of(5, 3, ui::clMaroon));
        writer.add(rcdata, "E_SEARCH", png_of(6, 3, ui::clBlue));
        writer.add(rcdata, "E_SEARCH_ON", png_of(6, 3, ui::clNavy));
        // Row 0 is red, lime, blue and row 1 is white, white, red, with white (entry 3) as the
        // transparent entry.
        writer.add(rcdata, "LOGO_GIF",
            make_gif(3, 2, { ui::clRed, ui::clLime, ui::clBlue, ui::clWhite }, { 0, 1, 2, 3, 3, 0 }, 3));
        // These entries are not valid pictures; DamagedDataNamesTheResourceAndKeepsThePicture
        // expects each to fail with a message naming it.
        writer.add(rcdata, "BROKEN_GIF", { 'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x91, 0, 0 });
        writer.add(rcdata, "HUGE_GIF", { 'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x91, 0, 0 });
        writer.add(rcdata, "NOT_PNG", { 1, 2, 3, 4 });
        // These two are stored under a named type and the bitmap type instead of raw data, to
        // exercise the type argument.
        writer.add(sys::ResourceId("PNG"), "OWN_TYPE", png_of(2, 2, ui::clLime));
        writer.add(sys::ResourceId(sys::rt_bitmap), "GLYPH", make_dib(4, 2, ui::clYellow));
        m_path = m_dir.path() / "TestImages.res";
        writer.write_file(m_path);
        m_module = sys::load_resource_module(m_path.string());
        ASSERT_TRUE(m_module);
        // From here on, LoadResourcePicture reads this archive.
        set_profile_image_module(m_module);
    }
    void TearDown() override
    {
        set_profile_image_module(nullptr);
        set_english_flag(false);
        ui::Application::instance().set_on_exception(nullptr);
    }

    test::TempDir m_dir;
    std::filesystem::path m_path;
    sys::ResourceModuleHandle m_module;
};

TEST_F(ResourcePictureTest, EachKindReadsItsFormat)
{
    ui::Picture png;
    LoadResourcePicture(png, "K_SEARCH", sys::rt_rcdata, PNG_PICTURE_KIND);
    EXPECT_EQ(png.width(), 5);
    EXPECT_EQ(png.pixel(0, 0), ui::clRed);

    ui::Picture gif;
    LoadResourcePicture(gif, "LOGO_GIF", sys::rt_rcdata, GIF_PICTURE_KIND);
    ASSERT_EQ(gif.width(), 3);
    ASSERT_EQ(gif.height(), 2);
    EXPECT_EQ(gif.pixel(0, 0), ui::clRed);
    EXPECT_EQ(gif.pixel(1, 0), ui::clLime);
    EXPECT_EQ(gif.pixel(2, 0), ui::clBlue);
    // (0, 1) holds entry 3, the transparent one, so it is clear, while (2, 1) holds entry 0 and is
    // opaque red.
    EXPECT_EQ(gif.alpha(0, 1), 0) << "the transparent entry stays clear";
    EXPECT_EQ(gif.alpha(2, 1), 255);

    // The bitmap kind reads the bitmap type whatever type it is given.
    ui::Picture bitmap;
    LoadResourcePicture(bitmap, "GLYPH", sys::rt_rcdata, BITMAP_PICTURE_KIND);
    EXPECT_EQ(bitmap.width(), 4);
    EXPECT_EQ(bitmap.pixel(3, 1), ui::clYellow);

    ui::Picture own_type;
    // The lowercase "png" still finds the entry added under "PNG".
    LoadResourcePicture(own_type, "OWN_TYPE", sys::ResourceId("png"), PNG_PICTURE_KIND);
    EXPECT_EQ(own_type.pixel(1, 1), ui::clLime);
}

TEST_F(ResourcePictureTest, OtherKindsLoadNothingEvenWithoutAModule)
{
    set_profile_image_module(nullptr);
    // Kinds outside the known ones load nothing, so neither the missing module nor the missing
    // name is reported, and the aqua pixel stays.
    for (int kind : { 2, 4, -1, 99 }) {
        ui::Picture picture(1, 1, ui::clAqua);
        EXPECT_NO_THROW(LoadResourcePicture(picture, "NO_SUCH", sys::rt_rcdata, kind)) << kind;
        EXPECT_EQ(picture.pixel(0, 0), ui::clAqua);
    }
}

TEST_F(ResourcePictureTest, MissingPictureOrModuleRaisesResourceNotFound)
{
    struct Case {
        const char* what;
        std::string name;
        sys::ResourceId type;
        bool module;
        int kind;
    };
    // K_SEARCH is stored as raw data, so asking under "PNG" or as a bitmap finds nothing; the
    // empty name gives "Resource  not found" with two spaces.
    const Case cases[] = {
        { "missing name", "K_NO_SUCH", sys::rt_rcdata, true, PNG_PICTURE_KIND },
        { "wrong type", "K_SEARCH", sys::ResourceId("PNG"), true, PNG_PICTURE_KIND },
        { "not a bitmap", "K_SEARCH", sys::rt_rcdata, true, BITMAP_PICTURE_KIND },
        { "empty name", "", sys::rt_rcdata, true, GIF_PICTURE_KIND },
        { "before any profile", "K_SEARCH", sys::rt_rcdata, false, PNG_PICTURE_KIND },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case without a module installs none, so the loader has no archive to search; the next
        // case installs the test's own archive again.
        set_profile_image_module(c.module ? m_module : nullptr);
        ui::Picture picture(2, 2, ui::clFuchsia);
        try {
            LoadResourcePicture(picture, c.name, c.type, c.kind);
            ADD_FAILURE() << "no error";
        } catch (const sys::ResourceNotFoundError& e) {
            EXPECT_EQ(std::string(e.what()), "Resource " + c.name + " not found");
        }
        // The error comes before the picture is changed, so its size and pixels stay.
        EXPECT_EQ(picture.width(), 2);
        EXPECT_EQ(picture.pixel(1, 1), ui::clFuchsia);
    }
}

TEST_F(ResourcePictureTest, DamagedDataNamesTheResourceAndKeepsThePicture)
{
    struct Case {
        const char* name;
        int kind;
        const char* says;
    };
    // K_SEARCH is valid PNG, so reading it as GIF fails on the format and is not reported as
    // missing.
    const Case cases[] = {
        { "BROKEN_GIF", GIF_PICTURE_KIND, "GIF" },
        { "HUGE_GIF", GIF_PICTURE_KIND, "too large" },
        { "K_SEARCH", GIF_PICTURE_KIND, "GIF" },
        { "NOT_PNG", PNG_PICTURE_KIND, "PNG" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Picture picture(2, 2, ui::clFuchsia);
        // Handlers are tried in order, so a not-found error lands in the first one even if it also
        // derives from std::runtime_error.
        try {
            LoadResourcePicture(picture, c.name, sys::rt_rcdata, c.kind);
            ADD_FAILURE() << "no error";
        } catch (const sys::ResourceNotFoundError&) {
            ADD_FAILURE() << "reported as missing";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string("Resource ") + c.name), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        EXPECT_EQ(picture.pixel(1, 1), ui::clFuchsia);
    }
}

TEST_F(ResourcePictureTest, PressedStateNamesFollowTheEnglishFlag)
{
    EXPECT_EQ(picture_resource_name("SEARCH"), "K_SEARCH");
    EXPECT_EQ(picture_resource_name("SEARCH", true), "K_SEARCH_ON");
    set_english_flag(true);
    EXPECT_EQ(picture_resource_name("SEARCH"), "E_SEARCH");
    EXPECT_EQ(picture_resource_name("SEARCH", true), "E_SEARCH_ON");
}

TEST_F(ResourcePictureTest, PictureButtonShowsThePressedFaceWhileHeld)
{
    ui::Form form;
    form.set_bounds(0, 0, 100, 60);
    ui::Image& image = form.add<ui::Image>();
    image.set_bounds(10, 10, 40, 20);
    // Binding ties the mouse events to the name SEARCH, and loading then shows the unpressed face
    // for the current language, here K_SEARCH.
    bind_picture_button(image, "SEARCH");
    load_button_picture(image, "SEARCH");
    form.show();
    EXPECT_EQ(image.picture().pixel(0, 0), ui::clRed);

    set_english_flag(true);
    ui::InputSimulator::mouse_down(image, { 3, 3 });
    // The name is rebuilt from the flag at each event, so a flag set after loading already picks
    // the English pressed face.
    EXPECT_EQ(image.picture().pixel(0, 0), ui::clNavy) << "E_SEARCH_ON";
    // A switch while the button is held decides the face shown on release.
    set_english_flag(false);
    ui::InputSimulator::mouse_up(image, { 3, 3 });
    EXPECT_EQ(image.picture().pixel(0, 0), ui::clRed) << "K_SEARCH";
    // The right button presses the button as well.
    ui::InputSimulator::mouse_down(image, { 3, 3 }, ui::MouseButton::right);
    EXPECT_EQ(image.picture().pixel(0, 0), ui::clMaroon) << "K_SEARCH_ON";
}

TEST_F(ResourcePictureTest, PictureButtonWithoutItsPictureReportsAndKeepsItsFace)
{
    std::vector<std::string> errors;
    // Errors raised in the mouse handler reach this application handler instead of escaping the
    // simulated event.
    ui::Application::instance().set_on_exception(
        [&](const std::exception& e) { errors.push_back(e.what()); });
    ui::Form form;
    ui::Image& image = form.add<ui::Image>();
    bind_picture_button(image, "CLOSE");
    image.set_picture(ui::Picture(3, 3, ui::clGreen));
    form.show();
    ui::InputSimulator::mouse_down(image, { 1, 1 });
    ASSERT_EQ(errors.size(), 1u);
    // The archive has no CLOSE pictures, so pressing looks up K_CLOSE_ON, reports it as missing,
    // and keeps the face set directly above.
    EXPECT_EQ(errors[0], "Resource K_CLOSE_ON not found");
    EXPECT_EQ(image.picture().pixel(0, 0), ui::clGreen);
}

// Damaged GIF data from a module: every input gives a picture or a clear
// error, never a crash or a read out of bounds (the sanitizer build checks).
TEST(GifDecoderFuzz, TruncatedAndDamagedImagesFailCleanly)
{
    // The pattern spreads all four entries over the image: pixel 0 gets entry 0 (red), and pixel 2
    // gets 14 % 4 = 2, the transparent entry.
    std::vector<int> indices(20 * 10);
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>((i * 7 + i / 20) % 4);
    const std::vector<std::uint8_t> whole
        = make_gif(20, 10, { ui::clRed, ui::clLime, ui::clBlue, ui::clWhite }, indices, 2);
    const auto decode = [](const std::vector<std::uint8_t>& bytes) {
        try {
            const ui::Picture picture = decode_gif(bytes);
            EXPECT_GT(picture.width(), 0);
            return true;
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
            return false;
        }
    };
    ASSERT_TRUE(decode(whole));
    const ui::Picture picture = decode_gif(whole);
    EXPECT_EQ(picture.pixel(0, 0), ui::clRed);
    EXPECT_EQ(picture.alpha(2, 0), 0) << "entry 2 is the transparent one";
    // Every proper prefix, from empty to one byte short, must either decode or throw.
    for (std::size_t length = 0; length < whole.size(); ++length)
        decode(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    // The fixed seed gives the same 3000 damaged inputs on every run; each input has one to six
    // random bytes replaced.
    std::mt19937 random(20240515);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = whole;
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        decode(bytes);
    }
}

} // namespace
