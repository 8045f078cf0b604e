/*
 * Checks the error-information object made by CreateErrorInfo and the per-thread slot behind
 * SetErrorInfo and GetErrorInfo. One object answers both ICreateErrorInfo and IErrorInfo and keeps
 * what was set. GetErrorInfo takes the pending object out of the slot, so a second read finds
 * nothing. Each thread has its own slot, and a worker's leftover error never reaches the main
 * thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"

using tavlo::com::Bstr;
using tavlo::com::ComPtr;

namespace {

// Builds an error object with the given description and a fixed source, read through its
// IErrorInfo side.
ComPtr<IErrorInfo> make_error(const char16_t* description)
{
    ComPtr<ICreateErrorInfo> create;
    EXPECT_EQ(CreateErrorInfo(create.put()), S_OK);
    create->SetDescription(const_cast<LPOLESTR>(description));
    create->SetSource(const_cast<LPOLESTR>(u"Tavlo.Test"));
    ComPtr<IErrorInfo> info;
    EXPECT_EQ(create.query(IID_IErrorInfo, &info), S_OK);
    return info;
}

std::u16string description_of(IErrorInfo* info)
{
    Bstr text;
    EXPECT_EQ(info->GetDescription(text.put()), S_OK);
    return text.str();
}

} // namespace

TEST(ErrorInfo, ObjectKeepsWhatWasSetAndAnswersBothInterfaces)
{
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(CreateErrorInfo(create.put()), S_OK);
    // An arbitrary GUID, used only to check that it round-trips.
    const GUID guid = { 0x12345678, 0x1234, 0x5678, { 1, 2, 3, 4, 5, 6, 7, 8 } };
    create->SetGUID(guid);
    create->SetDescription(const_cast<LPOLESTR>(u"값이 잘못되었습니다"));
    create->SetHelpContext(7);
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(create.query(IID_IErrorInfo, &info), S_OK);

    GUID read {};
    info->GetGUID(&read);
    EXPECT_EQ(read, guid);
    EXPECT_EQ(description_of(info.get()), u"값이 잘못되었습니다");
    // Texts never set come back as empty strings, not null.
    Bstr source;
    ASSERT_EQ(info->GetSource(source.put()), S_OK);
    EXPECT_NE(source.get(), nullptr);
    EXPECT_TRUE(source.empty());
    DWORD context = 0;
    info->GetHelpContext(&context);
    EXPECT_EQ(context, 7u);

    ComPtr<IUnknown> from_create;
    ComPtr<IUnknown> from_info;
    ASSERT_EQ(create.query(IID_IUnknown, &from_create), S_OK);
    ASSERT_EQ(info.query(IID_IUnknown, &from_info), S_OK);
    // Both interfaces belong to one object, so their IUnknown pointers are equal.
    EXPECT_EQ(from_create.get(), from_info.get());
    ComPtr<IDispatch> none;
    EXPECT_EQ(info.query(IID_IDispatch, &none), E_NOINTERFACE);
    // Null out-parameters are rejected with E_INVALIDARG.
    EXPECT_EQ(CreateErrorInfo(nullptr), E_INVALIDARG);
    EXPECT_EQ(info->GetDescription(nullptr), E_INVALIDARG);
}

TEST(ErrorInfo, GetHandsTheObjectOverAndClearsTheSlot)
{
    ComPtr<IErrorInfo> none;
    // An empty slot answers S_FALSE and sets the out pointer to null.
    EXPECT_EQ(GetErrorInfo(0, none.put()), S_FALSE);
    EXPECT_EQ(none.get(), nullptr);

    ComPtr<IErrorInfo> error = make_error(u"first");
    ASSERT_EQ(SetErrorInfo(0, error.get()), S_OK);
    ComPtr<IErrorInfo> taken;
    ASSERT_EQ(GetErrorInfo(0, taken.put()), S_OK);
    EXPECT_EQ(taken.get(), error.get());
    // The first Get emptied the slot.
    EXPECT_EQ(GetErrorInfo(0, none.put()), S_FALSE);

    // A newer error replaces an older one; null clears.
    SetErrorInfo(0, make_error(u"old").get());
    SetErrorInfo(0, make_error(u"new").get());
    ASSERT_EQ(GetErrorInfo(0, taken.put()), S_OK);
    EXPECT_EQ(description_of(taken.get()), u"new");
    SetErrorInfo(0, make_error(u"dropped").get());
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(GetErrorInfo(0, none.put()), S_FALSE);

    EXPECT_EQ(GetErrorInfo(0, nullptr), E_INVALIDARG);
    // The reserved first argument must be 0.
    EXPECT_EQ(SetErrorInfo(1, nullptr), E_INVALIDARG);
}

TEST(ErrorInfo, EachThreadHasItsOwnSlot)
{
    SetErrorInfo(0, make_error(u"main thread").get());
    std::u16string seen_on_worker;
    HRESULT worker_before = E_FAIL;
    std::thread worker([&] {
        ComPtr<IErrorInfo> info;
        // The main thread's pending error is invisible here, so this reads S_FALSE.
        worker_before = GetErrorInfo(0, info.put());
        SetErrorInfo(0, make_error(u"worker").get());
        ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
        seen_on_worker = description_of(info.get());
        // Left pending on purpose: the thread's end must release it.
        SetErrorInfo(0, make_error(u"left behind").get());
    });
    worker.join();
    EXPECT_EQ(worker_before, S_FALSE);
    EXPECT_EQ(seen_on_worker, u"worker");
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
    EXPECT_EQ(description_of(info.get()), u"main thread");
}
