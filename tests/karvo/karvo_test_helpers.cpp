#include "tests/karvo/karvo_test_helpers.h"

namespace tavlo::karvo::test {

HRESULT call(IDispatch& object, const char16_t* name, const std::vector<com::Variant>& arguments,
    com::Variant* result, WORD flags)
{
    LPOLESTR names[] = { const_cast<LPOLESTR>(name) };
    DISPID id = DISPID_UNKNOWN;
    const HRESULT found = object.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(found))
        return found;
    std::vector<VARIANT> reversed;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
        reversed.push_back(it->value());
    DISPPARAMS params { reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0 };
    com::Variant ignored;
    // Without an EXCEPINFO the member's own HRESULT comes back and its error
    // information stays for error_description().
    return object.Invoke(
        id, IID_NULL, 0, flags, &params, result ? result->put() : ignored.put(), nullptr, nullptr);
}

} // namespace tavlo::karvo::test
