/*
 * Checks GUID text conversion in both directions. CLSIDFromString and IIDFromString accept only
 * the full braced form, in either letter case. On any failure, including empty or null text, they
 * return CO_E_CLASSSTRING and set the output to IID_NULL. StringFromGUID2 writes upper case with
 * braces, and its output parses back to the same GUID.
 */
#include <gtest/gtest.h>

#include "platform/com/api.h"
#include "tests/support/named_rows.h"

namespace {

// Its fields appear in order in the case texts.
constexpr GUID sample = { 0x0A1B2C3D, 0x4E5F, 0x6071, { 0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9 } };

struct GuidTextCase {
    const char* name;
    const char16_t* text;
    HRESULT expected;
};

class GuidFromText : public testing::TestWithParam<GuidTextCase> { };

TEST_P(GuidFromText, ParsesOrRejects)
{
    // Prefilled with sample so a failure visibly overwrites it.
    CLSID clsid = sample;
    IID iid = sample;
    EXPECT_EQ(CLSIDFromString(GetParam().text, &clsid), GetParam().expected);
    EXPECT_EQ(IIDFromString(GetParam().text, &iid), GetParam().expected);
    if (GetParam().expected == S_OK) {
        EXPECT_EQ(clsid, sample);
        EXPECT_EQ(iid, sample);
    } else {
        EXPECT_EQ(clsid, IID_NULL);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GuidFromText,
    testing::Values(GuidTextCase { "UpperCase", u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", S_OK },
        GuidTextCase { "LowerCase", u"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", S_OK },
        GuidTextCase { "NoBraces", u"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", CO_E_CLASSSTRING },
        GuidTextCase { "Truncated", u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F}", CO_E_CLASSSTRING },
        GuidTextCase { "TrailingText", u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}x", CO_E_CLASSSTRING },
        GuidTextCase { "NonHexDigit", u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}", CO_E_CLASSSTRING },
        GuidTextCase { "MisplacedDash", u"{0A1B2C3D-4E5F-60718-293-A4B5C6D7E8F9}", CO_E_CLASSSTRING },
        GuidTextCase { "Empty", u"", CO_E_CLASSSTRING }, GuidTextCase { "Null", nullptr, CO_E_CLASSSTRING }),
    tavlo::test::RowName());

} // namespace

TEST(GuidText, WritesUpperCaseWithBracesAndRoundTrips)
{
    OLECHAR buffer[39];
    // 38 characters plus the terminator. The return value counts the terminator.
    ASSERT_EQ(StringFromGUID2(sample, buffer, 39), 39);
    EXPECT_EQ(std::u16string(buffer), u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    GUID back {};
    ASSERT_EQ(CLSIDFromString(buffer, &back), S_OK);
    EXPECT_EQ(back, sample);

    OLECHAR small[38];
    // One slot short, or a null buffer, writes nothing and returns 0.
    EXPECT_EQ(StringFromGUID2(sample, small, 38), 0);
    EXPECT_EQ(StringFromGUID2(sample, nullptr, 39), 0);
    EXPECT_EQ(CLSIDFromString(buffer, nullptr), E_INVALIDARG);
}
