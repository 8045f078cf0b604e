// The task allocator: memory one component allocates and another frees.

#include <cstdlib>

#include "platform/com/api.h"

STDAPI_(LPVOID) CoTaskMemAlloc(std::size_t size)
{
    // A zero-byte request still yields a distinct pointer the caller may free.
    return std::malloc(size ? size : 1);
}

STDAPI_(void) CoTaskMemFree(LPVOID memory)
{
    std::free(memory);
}
