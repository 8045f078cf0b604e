#pragma once
// The one place where errors turn into HRESULTs. Every automation member
// wraps its body:
//
//     return tavlo::com::guard("Tavlo.TestObject", [&] { ... });
//
// A ComError reports its own code, any other std::exception the server's
// generic failure code (E_FAIL unless the server names another; bad_alloc
// E_OUTOFMEMORY), anything else E_UNEXPECTED; the message becomes the
// thread's error information. Success clears the error information.

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/types.h"

namespace tavlo::com {

// Sets the thread's error information (UTF-8 texts) and returns code.
HRESULT set_error(HRESULT code, std::string_view source, std::string_view description);

// Drops the thread's error information.
void clear_error();

// Turns the exception being handled into error information and its HRESULT.
// Only valid inside a catch block.
HRESULT error_from_current_exception(std::string_view source, HRESULT generic_failure = E_FAIL) noexcept;

template <class Body> HRESULT guard(std::string_view source, HRESULT generic_failure, Body&& body) noexcept
{
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<Body>, HRESULT>) {
            const HRESULT result = body();
            if (SUCCEEDED(result))
                clear_error();
            return result;
        } else {
            body();
            clear_error();
            return S_OK;
        }
    } catch (...) {
        return error_from_current_exception(source, generic_failure);
    }
}

template <class Body> HRESULT guard(std::string_view source, Body&& body) noexcept
{
    return guard(source, E_FAIL, std::forward<Body>(body));
}

} // namespace tavlo::com
