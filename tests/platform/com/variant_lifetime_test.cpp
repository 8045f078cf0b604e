/*
 * Tests how the runtime's VariantClear, VariantCopy and VariantCopyInd treat what a variant owns.
 * Strings, arrays and decimals are duplicated into the destination, objects gain a reference
 * counted by FakeDispatch, by-reference variants leave their targets alone, and unknown type codes
 * are refused without touching either variant. The variants here are raw VARIANT structs, so each
 * test frees by hand what it allocated. One test also checks through live_objects that no fake
 * object outlives it.
 */
#include <gtest/gtest.h>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "tests/platform/com/fake_dispatch.h"

using tavlo::com::bstr_view;
using tavlo::test::FakeDispatch;

namespace {

// Returns a raw variant that owns a newly allocated BSTR; whoever ends up holding the returned
// struct must clear it exactly once.
VARIANT text_variant(const char16_t* text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
}

} // namespace

TEST(VariantLifetime, ClearFreesOwnedValuesAndLeavesReferencesAlone)
{
    // Creation leaves one reference, the test's own; the AddRef below is the reference the variant
    // owns, so after the clear the count is back to 1.
    FakeDispatch* object = FakeDispatch::create();
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    object->AddRef();
    ASSERT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(object->references(), 1u);

    // A by-reference variant does not own its target.
    BSTR target = SysAllocString(u"kept");
    // v is VT_EMPTY after the clear, so its fields can be reused; the target string stays the
    // test's to free.
    v.vt = VT_BYREF | VT_BSTR;
    v.pbstrVal = &target;
    ASSERT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(bstr_view(target), u"kept");
    SysFreeString(target);

    // Overwriting the emptied v drops nothing, and the clear then frees the owned string.
    v = text_variant(u"freed");
    EXPECT_EQ(VariantClear(&v), S_OK);
    // Drops the last reference, the one from creation.
    object->Release();
}

TEST(VariantLifetime, UnknownTypesAreRejectedUntouched)
{
    VARIANT v;
    VariantInit(&v);
    // Each of these codes is refused by clear and copy alike with DISP_E_BADVARTYPE.
    for (VARTYPE bad : { VARTYPE(15), VARTYPE(VT_VOID), VARTYPE(VT_VARIANT), VARTYPE(VT_EMPTY | VT_BYREF),
             VARTYPE(VT_NULL | VT_ARRAY), VARTYPE(VT_I4 | VT_RESERVED), VARTYPE(0x0FFF) }) {
        v.vt = bad;
        EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE) << bad;
        // A refused clear keeps vt, so v can be reused for the next code, and the refused copy
        // leaves its destination VT_EMPTY.
        EXPECT_EQ(v.vt, bad);
        VARIANT copy;
        VariantInit(&copy);
        EXPECT_EQ(VariantCopy(&copy, &v), DISP_E_BADVARTYPE) << bad;
        EXPECT_EQ(copy.vt, VT_EMPTY);
    }
    // Null arguments report E_INVALIDARG, not the bad-type code.
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
    EXPECT_EQ(VariantCopy(nullptr, &v), E_INVALIDARG);
}

TEST(VariantLifetime, CopyIsDeepForTextArraysAndCountsObjects)
{
    VARIANT source = text_variant(u"원문");
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    // Different pointers with the same text show that the string was duplicated.
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(bstr_view(copy.bstrVal), u"원문");

    // Copying over a value frees what the destination held.
    VARIANT numbers;
    VariantInit(&numbers);
    numbers.vt = VT_ARRAY | VT_I4;
    // A two-element I4 vector with lower bound 0, so index 1 is its last element; numbers owns the
    // array until it is cleared.
    numbers.parray = SafeArrayCreateVector(VT_I4, 0, 2);
    LONG index = 1;
    LONG value = 9;
    SafeArrayPutElement(numbers.parray, &index, &value);
    ASSERT_EQ(VariantCopy(&copy, &numbers), S_OK);
    // A separate array that still holds 9 shows the elements were copied, not shared.
    ASSERT_NE(copy.parray, numbers.parray);
    LONG read = 0;
    SafeArrayGetElement(copy.parray, &index, &read);
    EXPECT_EQ(read, 9);

    // holder takes the creation reference without an AddRef, so the copy below brings the count to
    // 2, and clearing holder later drops that first reference.
    FakeDispatch* object = FakeDispatch::create();
    VARIANT holder;
    VariantInit(&holder);
    holder.vt = VT_UNKNOWN;
    holder.punkVal = object;
    ASSERT_EQ(VariantCopy(&copy, &holder), S_OK);
    EXPECT_EQ(object->references(), 2u);

    // Copying onto itself changes nothing.
    ASSERT_EQ(VariantCopy(&copy, &copy), S_OK);
    // The count staying at 2 shows that the self-copy neither released nor added a reference.
    EXPECT_EQ(object->references(), 2u);

    // Clearing copy and holder drops both references, so no fake object is left.
    VariantClear(&copy);
    VariantClear(&holder);
    VariantClear(&numbers);
    VariantClear(&source);
    EXPECT_EQ(FakeDispatch::live_objects(), 0);
}

TEST(VariantLifetime, CopyOfDecimalKeepsAllSixteenBytes)
{
    VARIANT source;
    VariantInit(&source);
    // Hi32, scale and sign lie outside the 8-byte value slot, so checking them shows the copy took
    // the whole decimal; vt is written last because the decimal's leading reserved word shares its
    // storage.
    source.decVal.scale = 3;
    source.decVal.sign = 0x80;
    source.decVal.Hi32 = 7;
    source.decVal.Lo64 = 0x1234567890ABCDEFull;
    source.vt = VT_DECIMAL;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, VT_DECIMAL);
    EXPECT_EQ(copy.decVal.scale, 3);
    EXPECT_EQ(copy.decVal.sign, 0x80);
    EXPECT_EQ(copy.decVal.Hi32, 7u);
    EXPECT_EQ(copy.decVal.Lo64, 0x1234567890ABCDEFull);
}

TEST(VariantLifetime, CopyIndDereferencesEachKindOfReference)
{
    LONG number = 42;
    BSTR text = SysAllocString(u"참조");
    VARIANT inner = text_variant(u"안쪽");
    // A one-element array of variants, owned by the test and destroyed at the end.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    DECIMAL decimal {};
    decimal.Lo64 = 5;
    decimal.scale = 1;

    VARIANT reference;
    VariantInit(&reference);
    VARIANT out;
    VariantInit(&out);

    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    // out is reused for every case and cleared only once at the end, so each call has to release
    // whatever out held before.
    ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK);
    EXPECT_EQ(out.vt, VT_I4);
    EXPECT_EQ(out.lVal, 42);

    reference.vt = VT_BYREF | VT_BSTR;
    reference.pbstrVal = &text;
    ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK);
    EXPECT_EQ(out.vt, VT_BSTR);
    // The referenced string is copied, so text stays the test's to free.
    EXPECT_NE(out.bstrVal, text);
    EXPECT_EQ(bstr_view(out.bstrVal), u"참조");

    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &inner;
    // A reference to a variant yields a copy of that variant's value, here its string.
    ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK);
    EXPECT_EQ(out.vt, VT_BSTR);
    EXPECT_EQ(bstr_view(out.bstrVal), u"안쪽");

    reference.vt = VT_BYREF | VT_ARRAY | VT_VARIANT;
    reference.pparray = &array;
    ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK);
    EXPECT_EQ(out.vt, VT_ARRAY | VT_VARIANT);
    // The array is duplicated; the original stays owned by the test.
    EXPECT_NE(out.parray, array);

    reference.vt = VT_BYREF | VT_DECIMAL;
    reference.pdecVal = &decimal;
    ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK);
    EXPECT_EQ(out.vt, VT_DECIMAL);
    EXPECT_EQ(out.decVal.Lo64, 5u);

    // In place: the reference is replaced by the value it pointed at.
    reference.vt = VT_BYREF | VT_BSTR;
    reference.pbstrVal = &text;
    // Source and destination are the same variant; the result is a new string, so reference is
    // cleared below and text stays the test's to free.
    ASSERT_EQ(VariantCopyInd(&reference, &reference), S_OK);
    EXPECT_EQ(reference.vt, VT_BSTR);
    EXPECT_NE(reference.bstrVal, text);
    VariantClear(&reference);

    // Broken references fail and leave the destination as it was.
    VARIANT nested;
    VariantInit(&nested);
    nested.vt = VT_BYREF | VT_I4;
    nested.plVal = &number;
    // A reference to a variant that is itself a reference is refused, and so is a by-reference
    // variant with a null pointer.
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &nested;
    EXPECT_EQ(VariantCopyInd(&out, &reference), E_INVALIDARG);
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = nullptr;
    EXPECT_EQ(VariantCopyInd(&out, &reference), E_INVALIDARG);
    // out still holds the DECIMAL from the earlier case, which shows that both failures left it as
    // it was.
    EXPECT_EQ(out.vt, VT_DECIMAL);

    VariantClear(&out);
    VariantClear(&inner);
    SafeArrayDestroy(array);
    SysFreeString(text);
}
