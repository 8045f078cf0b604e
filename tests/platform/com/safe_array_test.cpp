/*
 * Exercises the SAFEARRAY functions end to end: creation and bounds, column-major element layout,
 * index checks, and how BSTR, VARIANT and interface elements are copied, counted and released.
 * FakeDispatch supplies an object whose reference count and live-object total prove that puts,
 * gets, copies and destroys AddRef and Release the expected number of times. ArrayGuard destroys
 * arrays at scope end. Tests that destroy or hand off their array themselves either skip the guard
 * or clear its pointer, so nothing is destroyed twice.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "tests/platform/com/fake_dispatch.h"

using tavlo::test::FakeDispatch;

namespace {

// Destroys the array at the end of a test, whatever happened.
struct ArrayGuard {
    // Destroy refuses an array that still has locks, so the guard drops every remaining lock
    // first. With a null pointer the loop is skipped, and destroying null succeeds.
    SAFEARRAY* array;
    ~ArrayGuard()
    {
        while (array && array->cLocks)
            SafeArrayUnlock(array);
        SafeArrayDestroy(array);
    }
};

} // namespace

TEST(SafeArray, VectorOfI4HasBoundsAndZeroedElements)
{
    // Lower bound 1 and three elements give bounds 1..3; VT_I4 elements are 4 bytes.
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 1, 3);
    ArrayGuard guard { array };
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(SafeArrayGetDim(array), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(array), 4u);
    VARTYPE vt = VT_EMPTY;
    ASSERT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
    EXPECT_EQ(vt, VT_I4);
    LONG lower = 0;
    LONG upper = 0;
    ASSERT_EQ(SafeArrayGetLBound(array, 1, &lower), S_OK);
    ASSERT_EQ(SafeArrayGetUBound(array, 1, &upper), S_OK);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 3);

    LONG index = 2;
    LONG value = 77;
    ASSERT_EQ(SafeArrayPutElement(array, &index, &value), S_OK);
    for (LONG i = 1; i <= 3; ++i) {
        LONG read = -1;
        ASSERT_EQ(SafeArrayGetElement(array, &i, &read), S_OK);
        // Only index 2 was written; the rest read back as the zero fill.
        EXPECT_EQ(read, i == 2 ? 77 : 0);
    }
}

TEST(SafeArray, TwoDimensionsAreColumnMajorWithLeftmostIndexFirst)
{
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 3, 10 } }; // rows 0..1, columns 10..12
    SAFEARRAY* array = SafeArrayCreate(VT_UI1, 2, bounds);
    ArrayGuard guard { array };
    ASSERT_NE(array, nullptr);
    LONG bound = 0;
    // Dimensions are numbered from 1 in the order the bounds were given.
    ASSERT_EQ(SafeArrayGetLBound(array, 2, &bound), S_OK);
    EXPECT_EQ(bound, 10);
    ASSERT_EQ(SafeArrayGetUBound(array, 1, &bound), S_OK);
    EXPECT_EQ(bound, 1);
    // Dimension numbers outside 1..2 give DISP_E_BADINDEX.
    EXPECT_EQ(SafeArrayGetLBound(array, 3, &bound), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetLBound(array, 0, &bound), DISP_E_BADINDEX);

    for (LONG row = 0; row < 2; ++row)
        for (LONG column = 10; column < 13; ++column) {
            LONG indices[2] = { row, column };
            // Each value encodes its position: row 1, column 12 gives 1 × 10 + 2 = 12.
            BYTE value = static_cast<BYTE>(row * 10 + (column - 10));
            ASSERT_EQ(SafeArrayPutElement(array, indices, &value), S_OK);
        }
    BYTE* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
    // The leftmost index varies fastest, so memory runs (0,10), (1,10), (0,11), (1,11), (0,12),
    // (1,12), that is 0, 10, 1, 11, 2, 12.
    const BYTE expected[] = { 0, 10, 1, 11, 2, 12 };
    EXPECT_EQ(std::vector<BYTE>(data, data + 6), std::vector<BYTE>(std::begin(expected), std::end(expected)));
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
}

TEST(SafeArray, IndicesOutsideAnyDimensionAreRejected)
{
    // Rows run 0..1 and columns -1..1. Each bad pair breaks one bound, either just past an end or
    // far out at 0x7FFFFFFF.
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 3, -1 } };
    SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
    ArrayGuard guard { array };
    LONG value = 5;
    const LONG bad[][2] = { { 2, 0 }, { -1, 0 }, { 0, 2 }, { 0, -2 }, { 0x7FFFFFFF, 0 } };
    for (const auto& pair : bad) {
        LONG indices[2] = { pair[0], pair[1] };
        EXPECT_EQ(SafeArrayPutElement(array, indices, &value), DISP_E_BADINDEX) << pair[0] << "," << pair[1];
        EXPECT_EQ(SafeArrayGetElement(array, indices, &value), DISP_E_BADINDEX);
    }
    LONG good[2] = { 1, 1 };
    EXPECT_EQ(SafeArrayPutElement(array, good, &value), S_OK);
    // A null index list, a null value pointer or a null array gives E_INVALIDARG.
    EXPECT_EQ(SafeArrayPutElement(array, nullptr, &value), E_INVALIDARG);
    EXPECT_EQ(SafeArrayPutElement(array, good, nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayGetElement(nullptr, good, &value), E_INVALIDARG);
}

TEST(SafeArray, BadCreationRequestsGiveNull)
{
    SAFEARRAYBOUND bound { 4, 0 };
    // Zero dimensions, missing bounds, VT_EMPTY elements and by-reference element types each yield
    // a null array.
    EXPECT_EQ(SafeArrayCreate(VT_I4, 0, &bound), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_I4, 1, nullptr), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_EMPTY, 1, &bound), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_I4 | VT_BYREF, 1, &bound), nullptr);
    // Two dimensions of 0xFFFFFFFF elements each give a total element count too large to allocate,
    // so creation returns null.
    SAFEARRAYBOUND huge[2] = { { 0xFFFFFFFFu, 0 }, { 0xFFFFFFFFu, 0 } };
    EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 2, huge), nullptr);
    // Ten elements starting at 0x7FFFFFFF would need an upper bound of 0x7FFFFFFF + 9, past the
    // largest LONG.
    SAFEARRAYBOUND past_end { 10, 0x7FFFFFFF };
    EXPECT_EQ(SafeArrayCreate(VT_I4, 1, &past_end), nullptr);

    // An empty vector is valid: its upper bound = lower bound + count - 1 = 0 + 0 - 1 = -1.
    SAFEARRAY* empty = SafeArrayCreateVector(VT_BSTR, 0, 0);
    ASSERT_NE(empty, nullptr);
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetUBound(empty, 1, &upper), S_OK);
    EXPECT_EQ(upper, -1);
    EXPECT_EQ(SafeArrayDestroy(empty), S_OK);
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

TEST(SafeArray, BstrElementsAreCopiedInAndOut)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    ArrayGuard guard { array };
    BSTR text = SysAllocString(u"원본");
    LONG index = 0;
    ASSERT_EQ(SafeArrayPutElement(array, &index, text), S_OK);
    SysFreeString(text); // the array holds its own copy
    // Replacing frees the previous element (checked by the leak sanitizer).
    BSTR second = SysAllocString(u"둘째");
    ASSERT_EQ(SafeArrayPutElement(array, &index, second), S_OK);
    SysFreeString(second);

    // Getting a BSTR element returns a new copy that the caller must free.
    BSTR out = nullptr;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(out), u"둘째");
    SysFreeString(out);

    // A null BSTR element reads back as null.
    index = 1;
    // Get overwrites out without freeing it, so the old string is kept in previous and freed
    // afterwards.
    out = SysAllocString(u"ignored");
    BSTR previous = out;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(out, nullptr);
    SysFreeString(previous);
}

TEST(SafeArray, VariantElementsOwnTheirValuesAndObjects)
{
    // live_before is taken after the object exists, so the final check asks that no array or copy
    // leaves an extra object alive.
    FakeDispatch* object = FakeDispatch::create();
    const int live_before = FakeDispatch::live_objects();
    {
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 3);
        ASSERT_NE(array, nullptr);
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_DISPATCH;
        value.pdispVal = object;
        LONG index = 0;
        ASSERT_EQ(SafeArrayPutElement(array, &index, &value), S_OK);
        // Putting the variant AddRefs the object: the test's own reference plus the element's
        // makes 2.
        EXPECT_EQ(object->references(), 2u);

        // Reusing value for a BSTR is fine because the array holds its own reference; VariantClear
        // then frees only the string.
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocString(u"text");
        index = 1;
        ASSERT_EQ(SafeArrayPutElement(array, &index, &value), S_OK);
        VariantClear(&value);

        SAFEARRAY* copy = nullptr;
        ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
        // Copying the array copies the variant element too, which adds a third reference.
        EXPECT_EQ(object->references(), 3u);
        VARIANT read;
        index = 1;
        ASSERT_EQ(SafeArrayGetElement(copy, &index, &read), S_OK);
        EXPECT_EQ(read.vt, VT_BSTR);
        EXPECT_EQ(tavlo::com::bstr_view(read.bstrVal), u"text");
        VariantClear(&read);

        // Each destroy releases its element's reference: 3 to 2, then 2 to 1, leaving the test's
        // own.
        EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
        EXPECT_EQ(object->references(), 2u);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
        EXPECT_EQ(object->references(), 1u);
    }
    EXPECT_EQ(FakeDispatch::live_objects(), live_before);
    object->Release();
}

TEST(SafeArray, InterfaceElementsAreCountedReferences)
{
    FakeDispatch* object = FakeDispatch::create();
    SAFEARRAY* array = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    LONG index = 0;
    // Put AddRefs the element (2), and get hands out another reference that the caller must
    // release (3).
    ASSERT_EQ(SafeArrayPutElement(array, &index, static_cast<IDispatch*>(object)), S_OK);
    EXPECT_EQ(object->references(), 2u);
    IDispatch* out = nullptr;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(out, object);
    EXPECT_EQ(object->references(), 3u);
    out->Release();
    // Putting null releases the element it replaces.
    ASSERT_EQ(SafeArrayPutElement(array, &index, nullptr), S_OK);
    EXPECT_EQ(object->references(), 1u);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    object->Release();
}

TEST(SafeArray, LockedArrayCannotBeDestroyedOrResized)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    ArrayGuard guard { array };
    void* data = nullptr;
    // AccessData takes a lock, which blocks both destroy and redim.
    ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    SAFEARRAYBOUND bound { 5, 0 };
    EXPECT_EQ(SafeArrayRedim(array, &bound), DISP_E_ARRAYISLOCKED);

    // A variant owning a locked array keeps it rather than leave it dangling.
    VARIANT holder;
    VariantInit(&holder);
    holder.vt = VT_ARRAY | VT_BSTR;
    holder.parray = array;
    EXPECT_EQ(VariantClear(&holder), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(holder.vt, VT_ARRAY | VT_BSTR);

    // Unaccess drops the only lock, so a further unlock has nothing to undo and gives
    // E_UNEXPECTED. The variant clear then destroys the array, and the guard is emptied so it is
    // not destroyed twice.
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    EXPECT_EQ(SafeArrayUnlock(array), E_UNEXPECTED);
    EXPECT_EQ(VariantClear(&holder), S_OK);
    guard.array = nullptr;
}

TEST(SafeArray, RedimKeepsSurvivorsAndReleasesDroppedElements)
{
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 3, 0 } };
    SAFEARRAY* array = SafeArrayCreate(VT_BSTR, 2, bounds);
    ArrayGuard guard { array };
    for (LONG row = 0; row < 2; ++row)
        for (LONG column = 0; column < 3; ++column) {
            LONG indices[2] = { row, column };
            // Element (row, column) holds the letter 'a' + row × 3 + column, so (1,1) is 'e'. Bstr
            // frees its own string while the array keeps a copy.
            tavlo::com::Bstr text(std::u16string(1, static_cast<char16_t>(u'a' + row * 3 + column)));
            ASSERT_EQ(SafeArrayPutElement(array, indices, text.get()), S_OK);
        }
    // Redim resizes the last dimension.
    SAFEARRAYBOUND shrink { 2, 0 };
    // Shrinking to two columns frees the BSTRs in column 2 and keeps (1,1).
    ASSERT_EQ(SafeArrayRedim(array, &shrink), S_OK);
    LONG upper = 0;
    SafeArrayGetUBound(array, 2, &upper);
    EXPECT_EQ(upper, 1);
    LONG kept[2] = { 1, 1 };
    BSTR out = nullptr;
    ASSERT_EQ(SafeArrayGetElement(array, kept, &out), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(out), u"e");
    SysFreeString(out);

    SAFEARRAYBOUND grow { 4, 0 };
    // Growing adds empty elements, so the new column reads as a null BSTR; a null bound is
    // refused.
    ASSERT_EQ(SafeArrayRedim(array, &grow), S_OK);
    LONG added[2] = { 1, 3 };
    ASSERT_EQ(SafeArrayGetElement(array, added, &out), S_OK);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SafeArrayRedim(array, nullptr), E_INVALIDARG);
}

TEST(SafeArray, NullAndMalformedDescriptorsAreRejected)
{
    // Queries on a null array report 0 dimensions and element size 0; the calls that return an
    // HRESULT give E_INVALIDARG.
    EXPECT_EQ(SafeArrayGetDim(nullptr), 0u);
    EXPECT_EQ(SafeArrayGetElemsize(nullptr), 0u);
    VARTYPE vt = 0;
    EXPECT_EQ(SafeArrayGetVartype(nullptr, &vt), E_INVALIDARG);
    LONG bound = 0;
    EXPECT_EQ(SafeArrayGetLBound(nullptr, 1, &bound), E_INVALIDARG);
    EXPECT_EQ(SafeArrayLock(nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayAccessData(nullptr, nullptr), E_INVALIDARG);
    // copy is preset to a non-null value to show that copying null succeeds and writes null.
    SAFEARRAY* copy = reinterpret_cast<SAFEARRAY*>(1);
    EXPECT_EQ(SafeArrayCopy(nullptr, &copy), S_OK);
    EXPECT_EQ(copy, nullptr);

    // A caller-built descriptor with no dimensions is refused, not walked.
    SAFEARRAY bogus {};
    LONG index = 0;
    LONG value = 0;
    EXPECT_EQ(SafeArrayPutElement(&bogus, &index, &value), E_INVALIDARG);
    EXPECT_EQ(SafeArrayDestroy(&bogus), E_INVALIDARG);
    EXPECT_EQ(SafeArrayCopy(&bogus, &copy), E_INVALIDARG);
}
