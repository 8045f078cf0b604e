/*
 * Turns failures into HRESULTs plus thread error information. set_error builds an error object
 * from UTF-8 source and description texts and stores it with SetErrorInfo.
 * error_from_current_exception rethrows the exception in flight to sort it by type and passes the
 * matching code to set_error.
 */
#include "platform/com/guard.h"

#include <exception>
#include <new>
#include <string>

#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

HRESULT set_error(HRESULT code, std::string_view source, std::string_view description)
{
    ICreateErrorInfo* create = nullptr;
    // Without an error object the code is still returned, just with no error information attached.
    if (FAILED(CreateErrorInfo(&create)) || !create)
        return code;
    std::u16string wide_source = utf8_to_utf16(source);
    std::u16string wide_description = utf8_to_utf16(description);
    create->SetSource(wide_source.data());
    create->SetDescription(wide_description.data());
    IErrorInfo* info = nullptr;
    // Results of the setters and of SetErrorInfo are ignored, so code comes back whether or not
    // the error information was stored.
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info))) && info) {
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
    return code;
}

void clear_error()
{
    SetErrorInfo(0, nullptr);
}

HRESULT error_from_current_exception(std::string_view source, HRESULT generic_failure) noexcept
{
    try {
        try {
            throw;
        } catch (const ComError& error) {
            // A success code would tell the caller the member worked.
            const HRESULT code = FAILED(error.code()) ? error.code() : E_FAIL;
            // The exception's message becomes the description; a ComError with a success code is
            // reported as E_FAIL.
            return set_error(code, source, error.what());
        } catch (const std::bad_alloc&) {
            return set_error(E_OUTOFMEMORY, source, "Out of memory");
        } catch (const std::exception& error) {
            return set_error(generic_failure, source, error.what());
        } catch (...) {
            return set_error(E_UNEXPECTED, source, "unknown error");
        }
    } catch (...) {
        // Reporting failed (no memory for the texts): the code still tells.
        return E_FAIL;
    }
}

} // namespace tavlo::com
