#pragma once
// An owned VARIANT for our own code. Copies are deep (VariantCopy); the
// to_...() conversions follow VariantChangeType and throw ComError carrying
// the failing HRESULT (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW, ...).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/com/bstr.h"
#include "platform/com/interfaces.h"

namespace tavlo::com {

template <typename T>
concept PlainInteger
    = std::is_integral_v<T> && !std::is_same_v<T,
          bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

class Variant {
public:
    Variant() noexcept; // VT_EMPTY
    Variant(bool value) noexcept; // VT_BOOL
    Variant(double value) noexcept; // VT_R8
    // VT_I4 for types of up to 32 bits (VT_UI4 for unsigned 32-bit), VT_I8 or VT_UI8 for 64 bits.
    template <PlainInteger T>
    Variant(T value) noexcept
        : Variant()
    {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
            m_value.vt = VT_I4;
            m_value.lVal = static_cast<LONG>(value);
        } else if constexpr (sizeof(T) == 4) {
            m_value.vt = VT_UI4;
            m_value.ulVal = static_cast<ULONG>(value);
        } else if constexpr (std::is_signed_v<T>) {
            m_value.vt = VT_I8;
            m_value.llVal = static_cast<LONGLONG>(value);
        } else {
            m_value.vt = VT_UI8;
            m_value.ullVal = static_cast<ULONGLONG>(value);
        }
    }
    // VT_BSTR. Throws std::bad_alloc.
    Variant(std::u16string_view text);
    Variant(const char16_t* text);
    Variant(const Bstr& text);
    // Narrow text is UTF-8 and must say so: see from_utf8.
    Variant(const char* text) = delete;
    // VT_DISPATCH sharing the object (AddRef); a null object is Nothing.
    explicit Variant(IDispatch* object) noexcept;
    // A deep copy of a variant owned elsewhere.
    explicit Variant(const VARIANT& value);

    static Variant from_utf8(std::string_view text);
    // Copies a BSTR owned elsewhere, keeping its exact length.
    static Variant from_bstr(BSTR text);
    static Variant null() noexcept; // VT_NULL
    // VT_ERROR DISP_E_PARAMNOTFOUND: an optional argument left out.
    static Variant missing() noexcept;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    VARTYPE type() const noexcept { return m_value.vt; }
    bool is_empty() const noexcept { return m_value.vt == VT_EMPTY; }
    bool is_null() const noexcept { return m_value.vt == VT_NULL; }

    const VARIANT& value() const noexcept { return m_value; }
    const VARIANT* get() const noexcept { return &m_value; }
    // For calls that take a VARIANT* they may change (VariantChangeType in place, VarCmp).
    VARIANT* get() noexcept { return &m_value; }
    // Clears the value and hands out the variant for an out-parameter.
    VARIANT* put() noexcept;
    // The caller now owns the value; this becomes VT_EMPTY.
    VARIANT detach() noexcept;
    // Takes over value, which is left VT_EMPTY.
    void attach(VARIANT& value) noexcept;
    void clear() noexcept;

    std::int32_t to_int() const;
    std::int64_t to_int64() const;
    double to_double() const;
    bool to_bool() const;
    std::u16string to_u16string() const;
    std::string to_utf8() const;
    Bstr to_bstr() const;
    // The value converted to vt (flags as for VariantChangeType).
    Variant changed_to(VARTYPE vt, USHORT flags = 0) const;

private:
    VARIANT m_value;
};

} // namespace tavlo::com
