// The archives the build draws from resources/: every customer profile's
// pictures exist in both languages, fit the places the windows give them,
// and press visibly; the control's bitmaps and the logos are there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gerlo/common/control_resource_module.h"
#include "gerlo/common/customer_profile.h"
#include "gerlo/common/profile_image_module.h"
#include "gerlo/common/resource_picture.h"
#include "platform/system/resource_module.h"
#include "platform/system/virtual_root.h"
#include "platform/ui/picture.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;

namespace {

// The room each picture has in its window (Korean and English positions
// differ), and whether it has a pressed face.
struct Slot {
    // The name without the K_ or E_ prefix and without the _ON suffix; the test builds the full
    // resource names from it.
    const char* base;
    // Both widths are upper bounds: a picture may be narrower than its room but not wider.
    int korean_width;
    int english_width;
    // Unlike the widths, the height must match exactly.
    int height;
    // When true, the archive must also hold the same name with _ON, of the same size and darker.
    bool pressed;
};

constexpr Slot k_slots[] = {
    { "SAVETOEXCEL", 103, 103, 25, true }, // save window, 105 apart in both languages
    { "SAVETOTEXT", 97, 97, 25, true },
    { "SAVETOSTANDARD", 139, 151, 25, true }, // up to the close button
    { "CLOSE", 59, 59, 25, true },
    { "ADD", 65, 71, 25, true }, // between the two lists
    { "REMOVE", 65, 71, 25, true },
    { "SEARCH", 53, 53, 25, true }, // the narrower of the search pictures
    { "CLOSE_SM", 40, 40, 18, false },
    { "PREVIEW", 77, 77, 25, true }, // print window, up to the print button
    { "PRINT", 53, 57, 25, true },
};

// Averages luma, weighted 0.299, 0.587 and 0.114, over pixels with alpha of at least 128, so clear
// pixels do not pull the mean; a picture with no such pixel gives 0.
double mean_luminance(const ui::Picture& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.alpha(x, y) < 128)
                continue;
            const ui::Colour c = picture.pixel(x, y);
            sum += 0.299 * ui::red_of(c) + 0.587 * ui::green_of(c) + 0.114 * ui::blue_of(c);
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// Reads a named raw-data resource from the given module as a PNG picture.
ui::Picture load(const sys::ResourceModuleHandle& module, const std::string& name)
{
    ui::Picture picture;
    load_module_picture(module, picture, name, sys::rt_rcdata, PNG_PICTURE_KIND);
    return picture;
}

class ProfileArchiveTest : public testing::TestWithParam<CustomerProfile> { };

TEST_P(ProfileArchiveTest, HoldsEveryPictureOfTheWindows)
{
    const CustomerProfile& profile = GetParam();
    const sys::ResourceModuleHandle module = load_profile_image_module(profile);
    // An empty handle means the profile's archive did not load, and every picture below would
    // fail.
    ASSERT_TRUE(module) << profile.image_module << " not found beside the tests";
    for (const char* prefix : { "K_", "E_" }) {
        // The prefix chooses between each slot's Korean and English width.
        const bool english = prefix[0] == 'E';
        for (const Slot& slot : k_slots) {
            const std::string name = prefix + std::string(slot.base);
            SCOPED_TRACE(name);
            const ui::Picture face = load(module, name);
            EXPECT_LE(face.width(), english ? slot.english_width : slot.korean_width);
            // 30 pixels is the least width any face may have.
            EXPECT_GE(face.width(), 30);
            EXPECT_EQ(face.height(), slot.height);
            if (!slot.pressed)
                continue;
            const ui::Picture pressed = load(module, name + "_ON");
            EXPECT_EQ(pressed.width(), face.width());
            EXPECT_EQ(pressed.height(), face.height());
            // A face averaging 120 needs a pressed face averaging below 117.
            EXPECT_LT(mean_luminance(pressed), mean_luminance(face) - 3) << "the pressed face is darker";
        }
        // The search title is stretched over 384 x 34; the other two sit in
        // a 49-pixel banner at (21, 9), or are banners of their own.
        const ui::Picture search_title = load(module, prefix + std::string("LABEL_SEARCH"));
        EXPECT_EQ(search_title.width(), 384);
        EXPECT_EQ(search_title.height(), 34);
        for (const char* title : { "LABEL_FILESAVECONTENT", "LABEL_PRINTCONTENT" }) {
            const ui::Picture picture = load(module, prefix + std::string(title));
            // Inside the banner a title has 738 - 21 = 717 pixels of width and 49 - 9 = 40 of
            // height; a title exactly 738 wide and at least 40 high counts as a banner of its own.
            const bool fits_banner = picture.width() <= 738 - 21 && picture.height() <= 49 - 9;
            const bool own_banner = picture.width() == 738 && picture.height() >= 40;
            EXPECT_TRUE(fits_banner || own_banner)
                << title << " " << picture.width() << " x " << picture.height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileArchiveTest,
    testing::ValuesIn(CustomerProfiles().begin(), CustomerProfiles().end()),
    [](const testing::TestParamInfo<CustomerProfile>& info) {
        // Each test is named after its archive file up to the first dot, so TavloImgDefault.res
        // gives TavloImgDefault; a name without a dot is used whole.
        return std::string(info.param.image_module.substr(0, info.param.image_module.find('.')));
    });

TEST(CustomerProfile, UnknownNamesFallBackToTheDefaultRow)
{
    EXPECT_EQ(FindCustomerProfile("없는은행"), nullptr);
    // Comparing addresses checks that the fallback is the one shared default object; an empty name
    // falls back as well.
    EXPECT_EQ(&CustomerProfileOrDefault("없는은행"), &DefaultCustomerProfile());
    EXPECT_EQ(&CustomerProfileOrDefault(""), &DefaultCustomerProfile());
    ASSERT_NE(FindCustomerProfile("한빛은행"), nullptr);
    // Names compare exactly.
    EXPECT_EQ(FindCustomerProfile("한빛은행 "), nullptr);
    EXPECT_EQ(DefaultCustomerProfile().image_module, "TavloImgDefault.res");
}

TEST(CustomerProfile, LayoutFolderLiesUnderTheSystemDrive)
{
    const CustomerProfile* hanbit = FindCustomerProfile("한빛은행");
    ASSERT_NE(hanbit, nullptr);
    const std::string path = CustomerProfileLayoutPath(*hanbit);
    const std::string drive = sys::system_drive_root().string() + "/";
    // The path must begin with the system drive root and a slash and end in a slash; the default
    // profile has no layout folder and gives an empty string.
    EXPECT_EQ(path.substr(0, drive.size()), drive);
    EXPECT_EQ(path.back(), '/');
    EXPECT_EQ(CustomerProfileLayoutPath(DefaultCustomerProfile()), "");
}

TEST(ProfileImageModule, DamagedArchiveGivesNoModule)
{
    test::TempDir dir;
    {
        // The inner block closes the stream, so the bytes are on disk before the archive is looked
        // up.
        std::ofstream(dir.path() / "Damaged.res", std::ios::binary) << "not an archive";
    }
    // The variable points archive lookup at the temporary folder; it is removed at the end so
    // later tests search the usual place.
    setenv("TAVLO_RESOURCE_PATH", dir.path().c_str(), 1);
    const CustomerProfile damaged { "x", "Damaged.res", "" };
    const CustomerProfile missing { "y", "NoSuchArchive.res", "" };
    // A file that is not an archive and a file that does not exist both give an empty handle
    // rather than throwing.
    EXPECT_FALSE(load_profile_image_module(damaged));
    EXPECT_FALSE(load_profile_image_module(missing));
    unsetenv("TAVLO_RESOURCE_PATH");
}

TEST(ControlResourceModule, HoldsTheCheckBoxBitmaps)
{
    ui::Picture checked;
    ui::Picture unchecked;
    ui::Picture radio;
    load_control_bitmap(checked, "CHECKED");
    load_control_bitmap(unchecked, "UNCHECKED");
    load_control_bitmap(radio, "CB_2D_ITEM");
    EXPECT_EQ(checked.width(), 11);
    EXPECT_EQ(checked.height(), 12);
    EXPECT_EQ(unchecked.width(), 11);
    EXPECT_EQ(unchecked.height(), 12);
    EXPECT_EQ(radio.width(), 31);
    EXPECT_EQ(radio.height(), 14);
    // The tick darkens the box's middle; the marked radio glyph (the second
    // of 15 pixels) its centre.
    EXPECT_LT(mean_luminance(checked), mean_luminance(unchecked) - 10);
    EXPECT_EQ(unchecked.alpha(5, 11), 0) << "the last row is clear";
    // x = 22 falls in the marked second glyph, which must be opaque with a low red value, while x
    // = 7 in the first glyph keeps a high red value.
    EXPECT_GT(radio.alpha(22, 7), 200);
    EXPECT_LT(ui::red_of(radio.pixel(22, 7)), 100);
    EXPECT_GT(ui::red_of(radio.pixel(7, 7)), 200);
}

TEST(LogoArchive, HoldsALogoBitmapPerCustomer)
{
    const sys::ResourceModuleHandle logos
        = sys::load_resource_module((test::bin_dir() / "Pelmo.dll").string());
    ASSERT_TRUE(logos);
    for (const char* name : { "LOGO_TAVLO", "LOGO_HANBIT", "LOGO_SAESOL", "LOGO_NURI" }) {
        SCOPED_TRACE(name);
        ui::Picture logo;
        // Logos are looked up under the named type "BMP"; each must be at least 100 wide, exactly
        // 40 high, and white at its top-right pixel.
        logo.load_from_bytes(sys::find_resource(logos, name, sys::ResourceId("BMP")));
        EXPECT_GE(logo.width(), 100);
        EXPECT_EQ(logo.height(), 40);
        EXPECT_EQ(logo.pixel(logo.width() - 1, 0), ui::clWhite);
    }
}

} // namespace
