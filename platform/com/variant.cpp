/*
 * Wraps one owned VARIANT. Most constructors first delegate to the default constructor, so m_value
 * is VT_EMPTY before any member is written. Copies go through VariantCopy, and conversions go
 * through VariantChangeType into a fresh Variant. check turns a failed HRESULT into an exception.
 * Moves, detach and attach copy the raw VARIANT and then reset the source with VariantInit, so
 * only one side ever clears the value.
 */
#include "platform/com/variant.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "platform/com/api.h"
#include "platform/com/com_error.h"
#include "platform/com/text_conversion.h"
#include "platform/com/variant_bool.h"

namespace tavlo::com {

namespace {

// Known codes get a short message. Any other code is printed as eight hex digits, and the 48-byte
// buffer holds the fixed text plus those digits.
std::string describe(HRESULT hr)
{
    switch (hr) {
    case DISP_E_TYPEMISMATCH:
        return "Type mismatch";
    case DISP_E_OVERFLOW:
        return "Overflow";
    case DISP_E_BADVARTYPE:
        return "Bad variable type";
    case E_OUTOFMEMORY:
        return "Out of memory";
    case E_INVALIDARG:
        return "Invalid argument";
    default: {
        char text[48];
        std::snprintf(text, sizeof text, "Variant operation failed (0x%08X)", static_cast<unsigned>(hr));
        return text;
    }
    }
}

// E_OUTOFMEMORY becomes std::bad_alloc, so callers can handle it like any failed allocation. Other
// failures become ComError. Success codes, including S_FALSE, pass silently.
void check(HRESULT hr)
{
    if (hr == E_OUTOFMEMORY)
        throw std::bad_alloc();
    if (FAILED(hr))
        throw ComError(hr, describe(hr));
}

} // namespace

Variant::Variant() noexcept
{
    VariantInit(&m_value);
}

Variant::Variant(bool value) noexcept
    : Variant()
{
    m_value.vt = VT_BOOL;
    m_value.boolVal = variant_bool(value);
}

Variant::Variant(double value) noexcept
    : Variant()
{
    m_value.vt = VT_R8;
    m_value.dblVal = value;
}

Variant::Variant(std::u16string_view text)
    : Variant()
{
    // If the Bstr allocation throws, the delegated constructor has already finished, so the
    // destructor still runs on the VT_EMPTY value.
    Bstr owned(text);
    m_value.vt = VT_BSTR;
    m_value.bstrVal = owned.detach();
}

Variant::Variant(const char16_t* text)
    : Variant(text ? std::u16string_view(text) : std::u16string_view())
{ }

Variant::Variant(const Bstr& text)
    : Variant()
{
    Bstr copy(text);
    m_value.vt = VT_BSTR;
    m_value.bstrVal = copy.detach();
}

Variant::Variant(IDispatch* object) noexcept
    : Variant()
{
    // The variant holds its own reference, which VariantClear releases in clear. A null pointer is
    // stored as it is.
    if (object)
        object->AddRef();
    m_value.vt = VT_DISPATCH;
    m_value.pdispVal = object;
}

Variant::Variant(const VARIANT& value)
    : Variant()
{
    // m_value is still VT_EMPTY here, so VariantCopy has no old value to free.
    check(VariantCopy(&m_value, &value));
}

Variant Variant::from_utf8(std::string_view text)
{
    Variant result;
    result.m_value.vt = VT_BSTR;
    result.m_value.bstrVal = Bstr::from_utf8(text).detach();
    return result;
}

Variant Variant::from_bstr(BSTR text)
{
    Variant result;
    result.m_value.vt = VT_BSTR;
    result.m_value.bstrVal = Bstr::copy_of(text).detach();
    return result;
}

Variant Variant::null() noexcept
{
    Variant result;
    result.m_value.vt = VT_NULL;
    return result;
}

Variant Variant::missing() noexcept
{
    Variant result;
    result.m_value.vt = VT_ERROR;
    result.m_value.scode = DISP_E_PARAMNOTFOUND;
    return result;
}

Variant::Variant(const Variant& other)
    : Variant()
{
    check(VariantCopy(&m_value, &other.m_value));
}

Variant::Variant(Variant&& other) noexcept
    : m_value(other.m_value)
{
    // Without this reset, both objects would free the same BSTR or release the same reference.
    VariantInit(&other.m_value);
}

Variant& Variant::operator=(const Variant& other)
{
    // VariantCopy leaves the old value in place when the copy fails.
    check(VariantCopy(&m_value, &other.m_value));
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    if (this != &other) {
        // The old value is freed first, because the memcpy overwrites it without releasing
        // anything.
        clear();
        std::memcpy(static_cast<void*>(&m_value), &other.m_value, sizeof(VARIANT));
        VariantInit(&other.m_value);
    }
    return *this;
}

Variant::~Variant()
{
    clear();
}

VARIANT* Variant::put() noexcept
{
    // A callee writing into the out-parameter would otherwise overwrite a value that still owns
    // resources.
    clear();
    return &m_value;
}

VARIANT Variant::detach() noexcept
{
    VARIANT value = m_value;
    VariantInit(&m_value);
    return value;
}

void Variant::attach(VARIANT& value) noexcept
{
    clear();
    std::memcpy(static_cast<void*>(&m_value), &value, sizeof(VARIANT));
    VariantInit(&value);
}

void Variant::clear() noexcept
{
    // Only a locked array refuses to go; it stays owned here rather than dangle.
    VariantClear(&m_value);
}

Variant Variant::changed_to(VARTYPE vt, USHORT flags) const
{
    Variant result;
    // The result starts VT_EMPTY. If the conversion fails, check throws and the result's
    // destructor clears it. Every to_...() conversion goes through here.
    check(VariantChangeType(&result.m_value, &m_value, flags, vt));
    return result;
}

std::int32_t Variant::to_int() const
{
    return changed_to(VT_I4).m_value.lVal;
}

std::int64_t Variant::to_int64() const
{
    return changed_to(VT_I8).m_value.llVal;
}

double Variant::to_double() const
{
    return changed_to(VT_R8).m_value.dblVal;
}

bool Variant::to_bool() const
{
    // Any non-zero VARIANT_BOOL counts as true, not only VARIANT_TRUE.
    return changed_to(VT_BOOL).m_value.boolVal != VARIANT_FALSE;
}

std::u16string Variant::to_u16string() const
{
    // The temporary Variant owns the BSTR until the end of the full expression, so the text is
    // copied before it is freed.
    return std::u16string(bstr_view(changed_to(VT_BSTR).m_value.bstrVal));
}

std::string Variant::to_utf8() const
{
    return bstr_to_utf8(changed_to(VT_BSTR).m_value.bstrVal);
}

Bstr Variant::to_bstr() const
{
    Variant text = changed_to(VT_BSTR);
    // Detaching hands the converted BSTR to the Bstr without a second copy.
    return Bstr::adopt(text.detach().bstrVal);
}

} // namespace tavlo::com
