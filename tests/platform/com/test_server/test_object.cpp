#include "tests/platform/com/test_server/test_object.h"

#include <stdexcept>
#include <string>

#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/text_conversion.h"

using tavlo::com::Bstr;
using tavlo::com::ComError;
using tavlo::com::guard;

namespace {

constexpr const char* source = "Tavlo.TestObject";

} // namespace

TestObject::TestObject()
{
    m_events = &add_connection_point(test_object_events_table());
    m_events->on_connect([this](DWORD cookie) { m_events->fire_to(cookie, test_on_ping_id); });
    set_safety_options(
        IID_ITestObject, INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA);
    set_safety_options(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA);
}

HRESULT TestObject::get_Name(BSTR* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = Bstr::copy_of(m_name.get()).detach();
    });
}

HRESULT TestObject::put_Name(BSTR value)
{
    return guard(source, [&] { m_name = Bstr::copy_of(value); });
}

HRESULT TestObject::get_Count(LONG* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = m_count;
    });
}

HRESULT TestObject::put_Count(LONG value)
{
    return guard(source, [&] { m_count = value; });
}

HRESULT TestObject::Combine(BSTR text, LONG count, BSTR separator, VARIANT_BOOL upper, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        if (count < 0)
            throw ComError(E_INVALIDARG, "ACount must not be negative");
        std::u16string combined;
        for (LONG i = 0; i < count; ++i) {
            if (i > 0)
                combined += tavlo::com::bstr_view(separator);
            combined += tavlo::com::bstr_view(text);
        }
        if (upper)
            for (char16_t& c : combined)
                if (c >= u'a' && c <= u'z')
                    c = static_cast<char16_t>(c - u'a' + u'A');
        *result = Bstr(combined).detach();
    });
}

HRESULT TestObject::Twice(LONG* value, BSTR* text)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        tavlo::com::require_result(text);
        *value *= 2;
        const std::u16string doubled
            = std::u16string(tavlo::com::bstr_view(*text)) + std::u16string(tavlo::com::bstr_view(*text));
        SysFreeString(*text);
        *text = Bstr(doubled).detach();
    });
}

HRESULT TestObject::Fail(LONG code, BSTR message)
{
    return guard(source, [&] {
        if (code == 0)
            throw std::runtime_error(tavlo::com::bstr_to_utf8(message));
        throw ComError(code, tavlo::com::bstr_to_utf8(message));
    });
}

HRESULT TestObject::Raise(BSTR text, LONG value, LONG* result)
{
    return guard(source, [&]() -> HRESULT {
        tavlo::com::require_result(result);
        LONG changed = value;
        const HRESULT hr = m_events->fire(test_on_changed_id, text, &changed);
        if (FAILED(hr))
            return hr;
        *result = changed;
        return S_OK;
    });
}

HRESULT TestObject::get_Data(VARIANT* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = tavlo::com::Variant(m_data).detach();
    });
}

HRESULT TestObject::put_Data(VARIANT value)
{
    return guard(source, [&] { m_data = tavlo::com::Variant(value); });
}

HRESULT TestObject::Mix(
    double real, DATE date, CY money, SHORT small, VARIANT_BOOL flag, VARIANT any, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        const std::string text = "real=" + std::to_string(real) + " date=" + std::to_string(date)
            + " money=" + std::to_string(money.int64) + " small=" + std::to_string(small)
            + " flag=" + std::to_string(flag) + " any=" + std::to_string(any.vt);
        *result = Bstr::from_utf8(text).detach();
    });
}

HRESULT TestObject::get_Self(ITestObject** value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        AddRef();
        *value = this;
    });
}

HRESULT TestObject::Note(BSTR text, VARIANT extra, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        std::string note = tavlo::com::bstr_to_utf8(text) + "|";
        if (extra.vt == VT_ERROR && extra.scode == DISP_E_PARAMNOTFOUND)
            note += "missing";
        else
            note += tavlo::com::Variant(extra).to_utf8();
        *result = Bstr::from_utf8(note).detach();
    });
}

HRESULT TestObject::get_Hidden(LONG* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = m_hidden;
    });
}

HRESULT TestObject::put_Hidden(LONG value)
{
    return guard(source, [&] { m_hidden = value; });
}

HRESULT TestObject::Gather(DISPPARAMS* params, VARIANT* result)
{
    return guard(source, [&] {
        std::string joined;
        const UINT positional = params->cArgs - params->cNamedArgs;
        for (UINT i = 0; i < positional; ++i) {
            if (i > 0)
                joined += ",";
            joined += tavlo::com::Variant(params->rgvarg[params->cArgs - 1 - i]).to_utf8();
        }
        result->vt = VT_BSTR;
        result->bstrVal = Bstr::from_utf8(joined).detach();
    });
}
