#include "platform/com/com_error.h"

namespace tavlo::com {

ComError::ComError(HRESULT code, const std::string& message)
    : std::runtime_error(message)
    , m_code(code)
{ }

} // namespace tavlo::com
