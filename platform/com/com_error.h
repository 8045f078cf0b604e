#pragma once

#include <stdexcept>
#include <string>

#include "platform/com/types.h"

namespace tavlo::com {

// A failure that knows the HRESULT the automation boundary should report.
// Anything else that escapes a member is reported with a generic code.
class ComError : public std::runtime_error {
public:
    ComError(HRESULT code, const std::string& message);

    HRESULT code() const { return m_code; }

private:
    HRESULT m_code;
};

// Members with a result pointer check it first: a null one fails with
// E_POINTER and the same message in every server.
void require_result(const void* pointer);

} // namespace tavlo::com
