/*
 * These are the helpers every automation member uses. Getters run inside guard, check the result
 * pointer and write the value, converting strings from UTF-8 to a BSTR. Setters store into a field
 * the caller owns; put_text converts the BSTR through text_of. The pending overloads report
 * E_NOTIMPL under the control's source name.
 */
#include "gerlo/control/tavlo_members.h"

#include "platform/com/api.h"
#include "platform/com/bstr.h"

namespace tavlo::gerlo::members {

std::string text_of(BSTR value)
{
    return com::bstr_to_utf8(value);
}

HRESULT get_bool(bool value, VARIANT_BOOL* result)
{
    return guard([&] {
        require_result(result);
        *result = automation_bool(value);
    });
}

HRESULT get_long(std::int32_t value, LONG* result)
{
    return guard([&] {
        require_result(result);
        *result = value;
    });
}

HRESULT get_text(const std::string& value, BSTR* result)
{
    // The result is set to null before the conversion, so a failure leaves no stale pointer.
    if (result)
        *result = nullptr;
    return guard([&] {
        require_result(result);
        *result = com::Bstr::from_utf8(value).detach();
    });
}

HRESULT put_bool(bool& field, VARIANT_BOOL value)
{
    // Any nonzero VARIANT_BOOL counts as true, not only VARIANT_TRUE.
    field = value != 0;
    return S_OK;
}

HRESULT put_long(std::int32_t& field, LONG value)
{
    field = value;
    return S_OK;
}

HRESULT put_text(std::string& field, BSTR value)
{
    return guard([&] { field = text_of(value); });
}

HRESULT pending(std::string_view member)
{
    // For example, pending("Print") reports "Print is not implemented yet".
    return com::set_error(E_NOTIMPL, source, std::string(member) + " is not implemented yet");
}

HRESULT pending(std::string_view member, BSTR* result)
{
    if (result)
        *result = nullptr;
    return pending(member);
}

HRESULT pending(std::string_view member, VARIANT* result)
{
    if (result)
        VariantInit(result);
    return pending(member);
}

HRESULT pending(std::string_view member, IDispatch** result)
{
    if (result)
        *result = nullptr;
    return pending(member);
}

// LONG and VARIANT_BOOL results are left untouched.
HRESULT pending(std::string_view member, LONG*)
{
    return pending(member);
}

HRESULT pending(std::string_view member, VARIANT_BOOL*)
{
    return pending(member);
}

} // namespace tavlo::gerlo::members
