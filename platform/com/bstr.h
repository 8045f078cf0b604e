#pragma once
// An owned BSTR. A null BSTR is the empty string, as everywhere in
// automation; copies are deep and keep embedded NULs.

#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace tavlo::com {

class Bstr {
public:
    Bstr() noexcept = default;
    // Throws std::bad_alloc when the string cannot be allocated.
    explicit Bstr(std::u16string_view text);
    static Bstr from_utf8(std::string_view text);
    // Copies a string someone else owns.
    static Bstr copy_of(BSTR text);
    // Takes over a string the caller owned.
    static Bstr adopt(BSTR text) noexcept;

    Bstr(const Bstr& other);
    Bstr(Bstr&& other) noexcept;
    Bstr& operator=(const Bstr& other);
    Bstr& operator=(Bstr&& other) noexcept;
    ~Bstr();

    BSTR get() const noexcept { return m_text; }
    // Frees the current text and hands out the slot for an out-parameter.
    BSTR* put() noexcept;
    // The caller now owns the string.
    BSTR detach() noexcept;
    void reset() noexcept;

    UINT length() const noexcept;
    bool empty() const noexcept { return length() == 0; }
    std::u16string_view view() const noexcept;
    std::u16string str() const { return std::u16string(view()); }
    std::string to_utf8() const;

    friend bool operator==(const Bstr& a, const Bstr& b) noexcept { return a.view() == b.view(); }

private:
    BSTR m_text = nullptr;
};

// The text of a BSTR owned elsewhere; valid while that string lives.
std::u16string_view bstr_view(BSTR text) noexcept;
std::string bstr_to_utf8(BSTR text);

} // namespace tavlo::com
