// The one error helper: every kind of failure becomes an HRESULT with the
// message as the thread's error information.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "tests/platform/com/test_server_client.h"

namespace tavlo::test {
namespace {

using tavlo::com::ComError;
using tavlo::com::guard;

std::string error_source()
{
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return "<none>";
    BSTR text = nullptr;
    info->GetSource(&text);
    info->Release();
    std::string source = tavlo::com::bstr_to_utf8(text);
    SysFreeString(text);
    return source;
}

TEST(Guard, EachKindOfFailureGivesItsCodeAndMessage)
{
    EXPECT_EQ(guard("Src", [] { throw ComError(DISP_E_OVERFLOW, "too big 너무"); }), DISP_E_OVERFLOW);
    EXPECT_EQ(error_description(), "too big 너무");
    EXPECT_EQ(guard("Src", [] { throw ComError(DISP_E_OVERFLOW, "x"); }), DISP_E_OVERFLOW);
    EXPECT_EQ(error_source(), "Src");

    EXPECT_EQ(guard("Src", [] { throw std::out_of_range("RecordIndex out of range"); }), E_FAIL);
    EXPECT_EQ(error_description(), "RecordIndex out of range");
    EXPECT_EQ(guard("Src", [] { throw 42; }), E_UNEXPECTED);
    EXPECT_EQ(error_description(), "unknown error");
    // A "failure" that carries a success code must not read as success.
    EXPECT_EQ(guard("Src", [] { throw ComError(S_FALSE, "odd"); }), E_FAIL);
}

TEST(Guard, AServerMayNameItsGenericFailureCode)
{
    EXPECT_EQ(guard("Src", E_UNEXPECTED, [] { throw std::out_of_range("RecordIndex out of range"); }),
        E_UNEXPECTED);
    EXPECT_EQ(error_description(), "RecordIndex out of range");
    // Its own code and running out of memory still tell themselves.
    EXPECT_EQ(
        guard("Src", E_UNEXPECTED, [] { throw ComError(DISP_E_TYPEMISMATCH, "x"); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(guard("Src", E_UNEXPECTED, [] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
}

TEST(Guard, SuccessClearsErrorInformation)
{
    guard("Src", [] { throw ComError(E_ACCESSDENIED, "old"); });
    int ran = 0;
    EXPECT_EQ(guard("Src", [&] { ++ran; }), S_OK);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(error_source(), "<none>");
    // A body that returns its own result keeps it.
    EXPECT_EQ(guard("Src", [] { return S_FALSE; }), S_FALSE);
}

} // namespace
} // namespace tavlo::test
