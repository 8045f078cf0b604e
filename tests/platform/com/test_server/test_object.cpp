/*
 * Implements the test server's scriptable object. Every method body runs as a lambda inside guard
 * with the shared source name and reports errors by throwing; Raise's lambda instead returns its
 * HRESULT. Properties copy values into and out of private fields. Split and Range build
 * one-dimensional variant arrays with variant_array, and Join reads arrays of any element type
 * through array_item. The constructor must register the events connection point first, because
 * Raise and each new connection reach it through m_events.
 */
#include "tests/platform/com/test_server/test_object.h"

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/text_conversion.h"
#include "platform/text/ascii_case.h"

using tavlo::com::Bstr;
using tavlo::com::ComError;
using tavlo::com::guard;
using tavlo::com::Variant;

namespace {

// Passed to every guard call in this file, so all errors carry the same source name.
constexpr const char* source = "Tavlo.TestObject";

// A one-dimensional array of variants (lower bound 0), as script hosts read them.
Variant variant_array(const std::vector<Variant>& items)
{
    // Lower bound 0 and one slot per item; a null result is reported as an allocation failure.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(items.size()));
    if (!array)
        throw std::bad_alloc();
    // The array is attached to result before the fill loop, so a throw while filling leaves it
    // held by result rather than by a bare pointer.
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_ARRAY | VT_VARIANT;
    raw.parray = array;
    Variant result;
    result.attach(raw);
    // The index is passed by address, so it must be a LONG variable; const_cast is needed because
    // the API takes a non-const pointer.
    for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
        // Copies the item into the array.
        const HRESULT hr = SafeArrayPutElement(array, &i, const_cast<VARIANT*>(items[i].get()));
        if (FAILED(hr))
            throw ComError(hr, "Cannot fill an array");
    }
    return result;
}

// One item of an array whose elements are of type element.
Variant array_item(SAFEARRAY* array, VARTYPE element, LONG index)
{
    Variant item;
    // Variant elements are copied straight into the item; no type adjustment is needed.
    if (element == VT_VARIANT) {
        const HRESULT hr = SafeArrayGetElement(array, &index, item.put());
        if (FAILED(hr))
            throw ComError(hr, "Cannot read an array item");
        return item;
    }
    // Each other element is read into the 8-byte scalar slot of a VARIANT, so wider or structured
    // element types are refused.
    if (element == VT_DECIMAL || element == VT_RECORD || SafeArrayGetElemsize(array) > sizeof(LONGLONG))
        throw ComError(DISP_E_BADVARTYPE, "Arrays of this element type are not supported");
    VARIANT raw;
    VariantInit(&raw);
    // Texts and objects come out as copies the item then owns.
    const HRESULT hr = SafeArrayGetElement(array, &index, &raw.llVal);
    if (FAILED(hr))
        throw ComError(hr, "Cannot read an array item");
    // vt is set only after a successful read, so a failed read leaves raw as VT_EMPTY with nothing
    // to free.
    raw.vt = element;
    item.attach(raw);
    return item;
}

} // namespace

TestObject::TestObject()
{
    // The pointer stays valid for the object's lifetime; on_connect pings only the sink with the
    // new cookie, not the ones already connected.
    m_events = &add_connection_point(test_object_events_table());
    m_events->on_connect([this](DWORD cookie) { m_events->fire_to(cookie, test_on_ping_id); });
    // Both the custom interface and IDispatch are marked, since a host may query safety on either.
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
    // In parameters stay owned by the caller, so the text is copied rather than kept.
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

// Builds the text in UTF-16. For example "ab", 3, "-", true gives "AB-AB-AB"; a count of 0 gives
// an empty text.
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
                c = tavlo::text::upper_ascii(c);
        *result = Bstr(combined).detach();
    });
}

// Both arguments are in/out. For example 21 and "ab" become 42 and "abab".
HRESULT TestObject::Twice(LONG* value, BSTR* text)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        tavlo::com::require_result(text);
        *value *= 2;
        const std::u16string doubled
            = std::u16string(tavlo::com::bstr_view(*text)) + std::u16string(tavlo::com::bstr_view(*text));
        // The caller handed over the old string, so it is freed, but only after the doubled copy
        // has been built from it.
        SysFreeString(*text);
        *text = Bstr(doubled).detach();
    });
}

HRESULT TestObject::Fail(LONG code, BSTR message)
{
    return guard(source, [&] {
        // A code of 0 tests the path for exceptions that are not ComError; any other code is used
        // as the HRESULT.
        if (code == 0)
            throw std::runtime_error(tavlo::com::bstr_to_utf8(message));
        throw ComError(code, tavlo::com::bstr_to_utf8(message));
    });
}

HRESULT TestObject::Raise(BSTR text, LONG value, LONG* result)
{
    return guard(source, [&]() -> HRESULT {
        tavlo::com::require_result(result);
        // Sinks receive changed by reference, so each can rewrite it. A value of 5 that a sink
        // sets to 7 returns 7.
        LONG changed = value;
        const HRESULT hr = m_events->fire(test_on_changed_id, text, &changed);
        // A failed fire returns at once and leaves *result unwritten.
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
    // The caller keeps its VARIANT, so a copy is stored.
    return guard(source, [&] { m_data = tavlo::com::Variant(value); });
}

HRESULT TestObject::Mix(
    double real, DATE date, CY money, SHORT small, VARIANT_BOOL flag, VARIANT any, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        // Values are printed raw. money.int64 is the currency scaled by 10000 (1.5 prints 15000),
        // a VARIANT_TRUE flag prints -1, and any reports only its type number (a text prints 8).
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
        // The caller receives a new reference that it must release.
        AddRef();
        *value = this;
    });
}

HRESULT TestObject::Note(BSTR text, VARIANT extra, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        std::string note = tavlo::com::bstr_to_utf8(text) + "|";
        // An omitted optional argument arrives as VT_ERROR carrying DISP_E_PARAMNOTFOUND, so
        // Note("a") gives "a|missing".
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
        // Named arguments occupy the front of rgvarg and are skipped. Positional arguments are
        // stored last-first, so Gather(1, 2, 3) arrives as [3, 2, 1], and reading from cArgs - 1
        // downward gives "1,2,3".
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

HRESULT TestObject::get_When(DATE* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = m_when;
    });
}

HRESULT TestObject::put_When(DATE value)
{
    return guard(source, [&] { m_when = value; });
}

HRESULT TestObject::get_Price(CY* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = m_price;
    });
}

HRESULT TestObject::put_Price(CY value)
{
    return guard(source, [&] { m_price = value; });
}

HRESULT TestObject::get_Active(VARIANT_BOOL* value)
{
    return guard(source, [&] {
        tavlo::com::require_result(value);
        *value = m_active;
    });
}

HRESULT TestObject::put_Active(VARIANT_BOOL value)
{
    // Any non-zero value is stored as VARIANT_TRUE, so put 1 then get returns -1.
    return guard(source, [&] { m_active = value ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT TestObject::Split(BSTR text, BSTR separator, VARIANT* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        const std::u16string_view whole = tavlo::com::bstr_view(text);
        const std::u16string_view cut = tavlo::com::bstr_view(separator);
        // An empty separator would match at the same position forever.
        if (cut.empty())
            throw ComError(E_INVALIDARG, "ASeparator must not be empty");
        std::vector<Variant> pieces;
        std::size_t start = 0;
        // Empty pieces are kept: "a,,b" with "," gives "a", "", "b". Text without a separator,
        // including empty text, gives one piece.
        for (std::size_t end; (end = whole.find(cut, start)) != std::u16string_view::npos;
             start = end + cut.size())
            pieces.emplace_back(whole.substr(start, end - start));
        pieces.emplace_back(whole.substr(start));
        *result = variant_array(pieces).detach();
    });
}

HRESULT TestObject::Range(LONG count, LONG start, VARIANT* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        if (count < 0)
            throw ComError(E_INVALIDARG, "ACount must not be negative");
        // The last value is computed in 64 bits so it cannot wrap. Count 3 from 2147483646 would
        // end at 2147483648 and is refused.
        if (std::int64_t(start) + count - 1 > std::numeric_limits<LONG>::max())
            throw ComError(DISP_E_OVERFLOW, "The range goes beyond the largest 32-bit integer");
        std::vector<Variant> numbers;
        for (LONG i = 0; i < count; ++i)
            numbers.emplace_back(start + i);
        *result = variant_array(numbers).detach();
    });
}

HRESULT TestObject::Join(VARIANT values, BSTR separator, BSTR* result)
{
    return guard(source, [&] {
        tavlo::com::require_result(result);
        const VARIANT* given = &values;
        // A script variable passed by reference.
        if (given->vt == (VT_BYREF | VT_VARIANT) && given->pvarVal)
            given = given->pvarVal;
        // The array may arrive directly or by reference; VT_BYREF is read through pparray.
        if (!(given->vt & VT_ARRAY))
            throw ComError(DISP_E_TYPEMISMATCH, "AValues must be an array");
        SAFEARRAY* array
            = (given->vt & VT_BYREF) ? (given->pparray ? *given->pparray : nullptr) : given->parray;
        if (!array || SafeArrayGetDim(array) != 1)
            throw ComError(E_INVALIDARG, "AValues must be an array of one dimension");
        // If the bound calls fail, these defaults leave the loop empty. The loop runs from the
        // actual lower bound, so arrays that do not start at 0 also work.
        LONG low = 0;
        LONG high = -1;
        SafeArrayGetLBound(array, 1, &low);
        SafeArrayGetUBound(array, 1, &high);
        std::u16string joined;
        for (LONG i = low; i <= high; ++i) {
            if (i > low)
                joined += tavlo::com::bstr_view(separator);
            // VT_TYPEMASK strips the array and by-reference flags, leaving the element type.
            joined += array_item(array, given->vt & VT_TYPEMASK, i).to_u16string();
        }
        *result = Bstr(joined).detach();
    });
}
