// BSTR: a 32-bit byte count, the UTF-16 characters, then a terminating NUL.
// The pointer handed out points at the characters, so a BSTR reads as an
// ordinary NUL-terminated string while still carrying its exact length.

#include <cstdlib>
#include <cstring>

#include "platform/com/api.h"

namespace {

constexpr std::size_t prefix_size = sizeof(std::uint32_t);
// A byte count must fit the 32-bit prefix with room for the prefix and the
// two-byte terminator.
constexpr std::size_t max_byte_length = 0xFFFFFFFFu - prefix_size - sizeof(OLECHAR);

std::uint32_t* prefix_of(BSTR text)
{
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(text) - prefix_size);
}

// Allocates room for byte_length bytes, copies them from source when given
// and zero-fills otherwise, and terminates with a full NUL character.
BSTR allocate(const void* source, std::size_t byte_length)
{
    if (byte_length > max_byte_length)
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(prefix_size + byte_length + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    const std::uint32_t count = static_cast<std::uint32_t>(byte_length);
    std::memcpy(block, &count, prefix_size);
    char* characters = block + prefix_size;
    if (source)
        std::memmove(characters, source, byte_length);
    else
        std::memset(characters, 0, byte_length);
    characters[byte_length] = 0;
    characters[byte_length + 1] = 0;
    return reinterpret_cast<BSTR>(characters);
}

std::size_t length_of(const OLECHAR* text)
{
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

INT reallocate(BSTR* target, const OLECHAR* text, std::size_t byte_length)
{
    if (!target)
        return FALSE;
    // The new text may lie inside the old string, so copy before freeing.
    BSTR replacement = allocate(text, byte_length);
    if (!replacement)
        return FALSE;
    SysFreeString(*target);
    *target = replacement;
    return TRUE;
}

} // namespace

STDAPI_(BSTR) SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    return allocate(text, length_of(text) * sizeof(OLECHAR));
}

STDAPI_(BSTR) SysAllocStringLen(const OLECHAR* text, UINT length)
{
    return allocate(text, std::size_t(length) * sizeof(OLECHAR));
}

STDAPI_(BSTR) SysAllocStringByteLen(const char* bytes, UINT length)
{
    return allocate(bytes, length);
}

STDAPI_(INT) SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length)
{
    return reallocate(target, text, std::size_t(length) * sizeof(OLECHAR));
}

STDAPI_(INT) SysReAllocString(BSTR* target, const OLECHAR* text)
{
    if (!target)
        return FALSE;
    if (!text) {
        SysFreeString(*target);
        *target = nullptr;
        return TRUE;
    }
    return reallocate(target, text, length_of(text) * sizeof(OLECHAR));
}

STDAPI_(void) SysFreeString(BSTR text)
{
    if (text)
        std::free(prefix_of(text));
}

STDAPI_(UINT) SysStringLen(BSTR text)
{
    return text ? *prefix_of(text) / sizeof(OLECHAR) : 0;
}

STDAPI_(UINT) SysStringByteLen(BSTR text)
{
    return text ? *prefix_of(text) : 0;
}
