/*
 * Tests the Variant and ComPtr wrappers over the raw runtime calls. It checks which automation
 * type each constructor picks and that failed conversions throw a ComError carrying the HRESULT.
 * It treats copy, move, attach, detach and put as transfers of ownership. It also follows a
 * FakeDispatch object's reference count through every ComPtr operation.
 */
#include <gtest/gtest.h>

#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "tests/platform/com/fake_dispatch.h"

using tavlo::com::Bstr;
using tavlo::com::ComError;
using tavlo::com::ComPtr;
using tavlo::com::Variant;
using tavlo::test::FakeDispatch;

TEST(VariantWrapper, ConstructorsPickTheAutomationType)
{
    EXPECT_EQ(Variant().type(), VT_EMPTY);
    EXPECT_EQ(Variant(true).value().boolVal, VARIANT_TRUE);
    EXPECT_EQ(Variant(false).value().boolVal, VARIANT_FALSE);
    EXPECT_EQ(Variant(5).type(), VT_I4);
    // A short is widened to VT_I4 rather than stored as VT_I2.
    EXPECT_EQ(Variant(short(5)).type(), VT_I4);
    EXPECT_EQ(Variant(5u).type(), VT_UI4);
    EXPECT_EQ(Variant(5LL).type(), VT_I8);
    EXPECT_EQ(Variant(2.5).type(), VT_R8);
    EXPECT_EQ(Variant(u"텍스트").type(), VT_BSTR);
    EXPECT_EQ(Variant::null().type(), VT_NULL);
    // missing() is an error variant holding DISP_E_PARAMNOTFOUND, the code automation uses for an
    // omitted optional argument.
    EXPECT_EQ(Variant::missing().value().scode, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(Variant::from_utf8("한글").to_u16string(), u"한글");
    EXPECT_EQ(Variant(Bstr(u"b")).to_utf8(), "b");
    // The BSTR's stored length counts, so the embedded NUL keeps all three characters.
    const char16_t with_nul[] = { u'a', 0, u'b' };
    Bstr raw(std::u16string_view(with_nul, 3));
    EXPECT_EQ(Variant::from_bstr(raw.get()).to_u16string().size(), 3u);
    // A null pointer gives an empty string rather than a failure.
    EXPECT_EQ(Variant(static_cast<const char16_t*>(nullptr)).to_u16string(), u"");
}

TEST(VariantWrapper, ConversionsFollowChangeTypeAndThrowOnFailure)
{
    // Conversions accept surrounding spaces and a grouping comma, and 2.5 converts to 2.
    EXPECT_EQ(Variant(u" 42 ").to_int(), 42);
    EXPECT_EQ(Variant(2.5).to_int(), 2);
    EXPECT_EQ(Variant(1e10).to_int64(), 10000000000LL);
    EXPECT_DOUBLE_EQ(Variant(u"1,234.5").to_double(), 1234.5);
    EXPECT_TRUE(Variant(u"True").to_bool());
    // 0.1 is shown as "0.1", not with every digit of the stored double.
    EXPECT_EQ(Variant(0.1).to_utf8(), "0.1");
    EXPECT_EQ(Variant(true).to_bstr().view(), u"True");

    try {
        Variant(u"abc").to_int();
        FAIL() << "no exception";
    } catch (const ComError& error) {
        EXPECT_EQ(error.code(), DISP_E_TYPEMISMATCH);
        EXPECT_STREQ(error.what(), "Type mismatch");
    }
    try {
        // 1e20 does not fit an int, so the code is DISP_E_OVERFLOW.
        Variant(1e20).to_int();
        FAIL() << "no exception";
    } catch (const ComError& error) {
        EXPECT_EQ(error.code(), DISP_E_OVERFLOW);
    }
    // A null variant has no text form, so this conversion throws.
    EXPECT_THROW(Variant::null().to_utf8(), ComError);
}

TEST(VariantWrapper, CopiesAreDeepAndMovesTransferOwnership)
{
    Variant original(u"원본");
    Variant copy = original;
    EXPECT_NE(copy.value().bstrVal, original.value().bstrVal);
    Variant moved = std::move(copy);
    // A moved-from Variant is left empty.
    EXPECT_TRUE(copy.is_empty());
    EXPECT_EQ(moved.to_u16string(), u"원본");
    moved = original;
    moved = Variant(3);
    EXPECT_EQ(moved.to_int(), 3);

    // detach hands the raw struct out and empties the wrapper; attach takes it back and resets raw
    // to VT_EMPTY, so raw is never cleared twice.
    VARIANT raw = original.detach();
    EXPECT_TRUE(original.is_empty());
    Variant adopted;
    adopted.attach(raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(adopted.to_u16string(), u"원본");

    // put() clears before an out-parameter is written.
    VARIANT* slot = adopted.put();
    EXPECT_EQ(slot->vt, VT_EMPTY);
    // Whatever is written through the slot becomes the wrapper's value.
    slot->vt = VT_I4;
    slot->lVal = 9;
    EXPECT_EQ(adopted.to_int(), 9);
}

TEST(VariantWrapper, HoldsObjectsByReference)
{
    // adopt takes the creation reference without an AddRef; the Variant and its copy each add one,
    // and leaving the scope releases both.
    auto object = ComPtr<FakeDispatch>::adopt(FakeDispatch::create());
    {
        Variant held(static_cast<IDispatch*>(object.get()));
        EXPECT_EQ(object->references(), 2u);
        Variant copy = held;
        EXPECT_EQ(object->references(), 3u);
    }
    EXPECT_EQ(object->references(), 1u);
}

TEST(ComPtrWrapper, CountsReferencesThroughEveryOperation)
{
    FakeDispatch* raw = FakeDispatch::create();
    {
        auto owner = ComPtr<FakeDispatch>::adopt(raw);
        EXPECT_EQ(raw->references(), 1u);
        // Constructing from a raw pointer adds a reference, unlike adopt.
        ComPtr<FakeDispatch> shared(raw);
        EXPECT_EQ(raw->references(), 2u);
        ComPtr<IUnknown> as_unknown = shared;
        EXPECT_EQ(raw->references(), 3u);
        // A move hands the reference over, so the count stays at 3 and shared becomes null.
        ComPtr<FakeDispatch> moved = std::move(shared);
        EXPECT_FALSE(shared);
        EXPECT_EQ(raw->references(), 3u);
        // moved already points at the same object, so assigning owner adds one reference and
        // releases one.
        moved = owner;
        EXPECT_EQ(raw->references(), 3u);
        moved = nullptr;
        EXPECT_EQ(raw->references(), 2u);

        ComPtr<IDispatch> dispatch;
        // A successful query adds the reference that the new pointer owns.
        ASSERT_EQ(as_unknown.query(IID_IDispatch, &dispatch), S_OK);
        EXPECT_EQ(raw->references(), 3u);
        // put() releases what the slot held before it is refilled.
        EXPECT_EQ(as_unknown->QueryInterface(IID_IDispatch, dispatch.put_void()), S_OK);
        // The released old reference and the one QueryInterface adds cancel out, so the count
        // stays at 3.
        EXPECT_EQ(raw->references(), 3u);
        ComPtr<IDispatch> missing;
        // A failed query leaves the target null and the count unchanged.
        EXPECT_EQ(as_unknown.query(IID_IClassFactory, &missing), E_NOINTERFACE);
        EXPECT_FALSE(missing);

        // detach hands the reference out without releasing it, and attach takes it back without an
        // AddRef; the temporary compared below adds and drops one.
        IDispatch* detached = dispatch.detach();
        EXPECT_EQ(raw->references(), 3u);
        dispatch.attach(detached);
        EXPECT_TRUE(dispatch == ComPtr<IDispatch>(detached));
    }
    // Leaving the scope released every owner, so the object is gone.
    EXPECT_EQ(FakeDispatch::live_objects(), 0);
}
