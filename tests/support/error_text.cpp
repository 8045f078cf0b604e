#include "tests/support/error_text.h"

#include <optional>

#include "platform/com/api.h"
#include "platform/com/bstr.h"

namespace tavlo::test {

namespace {

// One text of the thread's error information; nothing when there is none.
std::optional<std::string> error_text(HRESULT (STDMETHODCALLTYPE IErrorInfo::*get)(BSTR*))
{
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return std::nullopt;
    BSTR text = nullptr;
    (info->*get)(&text);
    info->Release();
    std::string utf8 = com::bstr_to_utf8(text);
    SysFreeString(text);
    return utf8;
}

} // namespace

std::string error_description()
{
    return error_text(&IErrorInfo::GetDescription).value_or("");
}

std::string error_source()
{
    return error_text(&IErrorInfo::GetSource).value_or("<none>");
}

} // namespace tavlo::test
