/*
 * Pairs an HRESULT with a message, and turns a null result pointer into E_POINTER.
 */
#include "platform/com/com_error.h"

namespace tavlo::com {

ComError::ComError(HRESULT code, const std::string& message)
    : std::runtime_error(message)
    , m_code(code)
{ }

void require_result(const void* pointer)
{
    if (!pointer)
        throw ComError(E_POINTER, "A result pointer is missing");
}

} // namespace tavlo::com
