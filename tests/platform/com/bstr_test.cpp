/*
 * Checks the BSTR functions, the CoTaskMem allocator, the owning Bstr wrapper and UTF-8 to UTF-16
 * conversion. A BSTR points at its UTF-16 text, with a 32-bit byte count stored just before it and
 * a terminator after it. The tests read that layout directly and try null, zero, odd and
 * impossible lengths. Bstr is checked for copying, moving, detaching, adopting and filling through
 * put, and the UTF-8 rows fix how malformed input is replaced.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/text_conversion.h"
#include "tests/support/named_rows.h"

using tavlo::com::Bstr;

TEST(SysString, AllocStringCarriesLengthPrefixAndTerminator)
{
    BSTR text = SysAllocString(u"가나다abc");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 6u);
    EXPECT_EQ(SysStringByteLen(text), 12u);
    std::uint32_t prefix = 0;
    // The four bytes before the pointer hold the byte length: 6 characters of two bytes each make
    // 12.
    std::memcpy(&prefix, reinterpret_cast<char*>(text) - 4, 4);
    EXPECT_EQ(prefix, 12u);
    EXPECT_EQ(text[6], u'\0');
    EXPECT_EQ(std::u16string(text), u"가나다abc");
    SysFreeString(text);
}

TEST(SysString, NullInputsAreEmptyNotErrors)
{
    // A null source with no length gives a null BSTR, and the length functions and free treat null
    // as empty.
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    SysFreeString(nullptr);

    // A null source with a length gives a zero-filled string of that length.
    BSTR blank = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 3u);
    EXPECT_EQ(std::u16string_view(blank, 3), std::u16string_view(u"\0\0\0", 3));
    SysFreeString(blank);

    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(SysString, EmbeddedNulsAndOddByteLengthsSurvive)
{
    const char16_t source[] = { u'a', 0, u'b', 0, u'c' };
    BSTR text = SysAllocStringLen(source, 5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 5u);
    EXPECT_EQ(std::u16string_view(text, 5), std::u16string_view(source, 5));
    SysFreeString(text);

    // Three bytes give a character length of 3 / 2 = 1, and two zero bytes follow the odd byte
    // count, which the five-byte memcmp checks.
    BSTR bytes = SysAllocStringByteLen("abc", 3);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(SysStringByteLen(bytes), 3u);
    EXPECT_EQ(SysStringLen(bytes), 1u);
    EXPECT_EQ(std::memcmp(bytes, "abc\0\0", 5), 0);
    SysFreeString(bytes);
}

TEST(SysString, ImpossibleLengthsFailCleanly)
{
    // A length of 0xFFFFFFFF leaves no room for the prefix and terminator, so these return null.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(SysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
}

TEST(SysString, ReAllocAcceptsItsOwnTextAsSource)
{
    BSTR text = SysAllocString(u"hello world");
    // The new text lies inside the old string.
    ASSERT_TRUE(SysReAllocStringLen(&text, text + 6, 5));
    EXPECT_EQ(std::u16string_view(text, SysStringLen(text)), u"world");
    ASSERT_TRUE(SysReAllocString(&text, u"x"));
    EXPECT_EQ(SysStringLen(text), 1u);
    // Reallocating from null frees the old text and leaves the slot null.
    ASSERT_TRUE(SysReAllocString(&text, nullptr));
    EXPECT_EQ(text, nullptr);
    // A null slot pointer makes reallocation fail with false.
    EXPECT_FALSE(SysReAllocString(nullptr, u"x"));
}

TEST(TaskMemory, ZeroBytesStillGivesAFreeablePointer)
{
    // Even a zero-byte request returns a non-null block, and freeing null is allowed.
    void* block = CoTaskMemAlloc(0);
    EXPECT_NE(block, nullptr);
    CoTaskMemFree(block);
    CoTaskMemFree(nullptr);
}

TEST(BstrWrapper, OwnsCopiesAndHandsOver)
{
    Bstr text(u"값");
    Bstr copy = text;
    // Copies are deep: a separate allocation holding equal text.
    EXPECT_NE(copy.get(), text.get());
    EXPECT_EQ(copy, text);
    EXPECT_EQ(copy.to_utf8(), "값");

    Bstr moved = std::move(copy);
    // A moved-from Bstr holds null and reports empty.
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(moved.view(), u"값");

    // detach hands out the raw BSTR and leaves the wrapper null; adopt gives ownership to a new
    // wrapper.
    BSTR raw = moved.detach();
    EXPECT_EQ(moved.get(), nullptr);
    Bstr adopted = Bstr::adopt(raw);
    EXPECT_EQ(adopted.view(), u"값");

    // put() frees the old text before an out-parameter fills the slot.
    *adopted.put() = SysAllocString(u"new");
    EXPECT_EQ(adopted.view(), u"new");
}

TEST(BstrWrapper, CopyOfKeepsEmbeddedNuls)
{
    const char16_t source[] = { u'x', 0, u'y' };
    BSTR raw = SysAllocStringLen(source, 3);
    Bstr copy = Bstr::copy_of(raw);
    // The raw string is freed before the copy is read, so the copy must own its own allocation.
    SysFreeString(raw);
    EXPECT_EQ(copy.length(), 3u);
    EXPECT_EQ(copy.view(), std::u16string_view(source, 3));
    EXPECT_EQ(Bstr::copy_of(nullptr).get(), nullptr);
    EXPECT_EQ(Bstr::from_utf8("한글 text").view(), u"한글 text");
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8ToUtf16 : public testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8ToUtf16, Decodes)
{
    EXPECT_EQ(tavlo::com::utf8_to_utf16(GetParam().utf8), GetParam().utf16);
    // Measured, then decoded in place into the string.
    EXPECT_EQ(Bstr::from_utf8(GetParam().utf8).view(), GetParam().utf16);
}

// Each byte of an overlong, surrogate or above-range sequence becomes its own U+FFFD, while a
// sequence cut short becomes a single U+FFFD and any ASCII byte after it is kept; the four-byte
// sequence decodes to a surrogate pair.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToUtf16,
    testing::Values(Utf8Case { "Ascii", "abc", u"abc" }, Utf8Case { "Korean", "\xED\x95\x9C", u"한" },
        Utf8Case { "Supplementary", "\xF0\x9F\x98\x80", u"\U0001F600" },
        Utf8Case { "EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3) },
        Utf8Case { "StrayContinuation", "a\x80z", u"a\uFFFDz" },
        Utf8Case { "OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD" },
        Utf8Case { "EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
        Utf8Case { "AboveUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },
        Utf8Case { "TruncatedAtEnd", "ok\xE2\x82", u"ok\uFFFD" },
        Utf8Case { "TruncatedBeforeAscii", "\xE2\x82z", u"\uFFFDz" },
        Utf8Case { "InvalidLeadByte", "\xFF", u"\uFFFD" }),
    tavlo::test::RowName());
