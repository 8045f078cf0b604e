#pragma once
// What the control's automation members share: the failure policy (an
// automation error keeps its own code, every other failure reports
// E_UNEXPECTED, as hosts of the control tell them apart), result pointers,
// and the Booleans and texts of the automation boundary. Members stay short:
// one call into the adapter, a dialog or a field, wrapped by guard().

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/com.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"

namespace tavlo::gerlo::members {

inline constexpr std::string_view source = "Gerlo.Tavlo";

template <class Body> HRESULT guard(Body&& body) noexcept
{
    return com::guard(source, E_UNEXPECTED, std::forward<Body>(body));
}

using com::require_result;

inline VARIANT_BOOL automation_bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

std::string text_of(BSTR value);

HRESULT get_bool(bool value, VARIANT_BOOL* result);
HRESULT get_long(std::int32_t value, LONG* result);
HRESULT get_text(const std::string& value, BSTR* result);

// Members that only keep a field for the host.
HRESULT put_bool(bool& field, VARIANT_BOOL value);
HRESULT put_long(std::int32_t& field, LONG value);
HRESULT put_text(std::string& field, BSTR value);

// Members whose work has not been built: never a silent success. The
// result, if any, is left empty.
HRESULT pending(std::string_view member);
HRESULT pending(std::string_view member, BSTR* result);
HRESULT pending(std::string_view member, VARIANT* result);
HRESULT pending(std::string_view member, IDispatch** result);
HRESULT pending(std::string_view member, LONG* result);
HRESULT pending(std::string_view member, VARIANT_BOOL* result);

} // namespace tavlo::gerlo::members
