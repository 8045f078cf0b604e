/*
 * Owns one BSTR per Bstr and frees it on destruction, reset, put or overwrite. Copies go through
 * allocate_copy, which duplicates the byte length so embedded NULs survive, and a null string
 * stays null. from_utf8 measures the UTF-16 length first, allocates once, then converts straight
 * into the new buffer.
 */
#include "platform/com/bstr.h"

#include <new>
#include <utility>

#include "platform/com/api.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

namespace {

BSTR allocate_copy(BSTR text)
{
    if (!text)
        return nullptr;
    // Byte length rather than character count, so embedded NULs and an odd trailing byte are
    // copied too.
    BSTR copy = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

} // namespace

Bstr::Bstr(std::u16string_view text)
{
    // Oversized lengths throw here instead of being narrowed by the UINT cast.
    if (text.size() > 0x7FFFFFF0u)
        throw std::bad_alloc();
    m_text = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!m_text)
        throw std::bad_alloc();
}

Bstr Bstr::from_utf8(std::string_view text)
{
    // Straight into the BSTR: values read back by the million cost one
    // allocation each, not two.
    const std::size_t length = utf8_to_utf16(text, nullptr);
    if (length > 0x7FFFFFF0u)
        throw std::bad_alloc();
    // A null source makes SysAllocStringLen return an unfilled buffer of the requested length.
    // Empty input gives a zero-length string, not null.
    Bstr result = adopt(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    if (!result.m_text)
        throw std::bad_alloc();
    // The first call, with a null target, only counted. This one writes the characters.
    utf8_to_utf16(text, result.m_text);
    return result;
}

Bstr Bstr::copy_of(BSTR text)
{
    return adopt(allocate_copy(text));
}

Bstr Bstr::adopt(BSTR text) noexcept
{
    Bstr result;
    result.m_text = text;
    return result;
}

Bstr::Bstr(const Bstr& other)
    : m_text(allocate_copy(other.m_text))
{ }

Bstr::Bstr(Bstr&& other) noexcept
    : m_text(std::exchange(other.m_text, nullptr))
{ }

Bstr& Bstr::operator=(const Bstr& other)
{
    if (this != &other) {
        // Copies before freeing, so a failed allocation leaves this object unchanged, and a
        // self-copy is already excluded.
        BSTR copy = allocate_copy(other.m_text);
        SysFreeString(m_text);
        m_text = copy;
    }
    return *this;
}

Bstr& Bstr::operator=(Bstr&& other) noexcept
{
    if (this != &other) {
        SysFreeString(m_text);
        m_text = std::exchange(other.m_text, nullptr);
    }
    return *this;
}

Bstr::~Bstr()
{
    SysFreeString(m_text);
}

BSTR* Bstr::put() noexcept
{
    // Frees first, so a callee writing the out-parameter cannot leak the old string.
    reset();
    return &m_text;
}

BSTR Bstr::detach() noexcept
{
    return std::exchange(m_text, nullptr);
}

void Bstr::reset() noexcept
{
    SysFreeString(std::exchange(m_text, nullptr));
}

UINT Bstr::length() const noexcept
{
    return SysStringLen(m_text);
}

std::u16string_view Bstr::view() const noexcept
{
    return bstr_view(m_text);
}

std::string Bstr::to_utf8() const
{
    return utf16_to_utf8(view());
}

std::u16string_view bstr_view(BSTR text) noexcept
{
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

std::string bstr_to_utf8(BSTR text)
{
    return utf16_to_utf8(bstr_view(text));
}

} // namespace tavlo::com
