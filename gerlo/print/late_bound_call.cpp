/*
 * Calls members of an automation object by name through IDispatch. The name is resolved to a
 * dispatch id and the arguments are passed in the reversed order IDispatch expects. A failing
 * lookup or call becomes a com::ComError.
 */
#include "gerlo/print/late_bound_call.h"

#include <string>

#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/text_conversion.h"

namespace tavlo::gerlo {

namespace {

com::Variant invoke(IDispatch& object, std::u16string_view name, std::vector<VARIANT> reversed, WORD flags)
{
    std::u16string text(name);
    LPOLESTR names[] = { text.data() };
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = object.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(hr))
        throw com::ComError(hr, "Unknown member " + com::utf16_to_utf8(text));
    DISPID put_id = DISPID_PROPERTYPUT;
    // rgvarg holds the arguments last first, so call_member(obj, u"SetVariable", {a, b}) arrives
    // here as [b, a].
    DISPPARAMS params { reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0 };
    // A property put must name its single argument DISPID_PROPERTYPUT, or IDispatch does not take
    // the call as an assignment.
    if (flags == DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &put_id;
        params.cNamedArgs = 1;
    }
    com::Variant result;
    EXCEPINFO excep {};
    hr = object.Invoke(id, IID_NULL, 0, flags, &params, result.put(), &excep, nullptr);
    // The description is copied before the callee's three strings in excep are freed. It becomes
    // the error text, or "<name> failed" when it is empty.
    std::string message = excep.bstrDescription ? com::bstr_to_utf8(excep.bstrDescription) : std::string();
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    if (FAILED(hr))
        throw com::ComError(hr, message.empty() ? com::utf16_to_utf8(text) + " failed" : message);
    return result;
}

} // namespace

com::Variant call_member(
    IDispatch& object, std::u16string_view name, const std::vector<com::Variant>& arguments)
{
    std::vector<VARIANT> reversed;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
        reversed.push_back(it->value());
    return invoke(object, name, std::move(reversed), DISPATCH_METHOD);
}

void put_member(IDispatch& object, std::u16string_view name, const com::Variant& value)
{
    invoke(object, name, { value.value() }, DISPATCH_PROPERTYPUT);
}

} // namespace tavlo::gerlo
