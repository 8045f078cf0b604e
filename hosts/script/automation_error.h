#pragma once
// A failed automation call as the script sees it: the status code, which
// becomes the Error's `number`, and the text, which becomes its `message`
// and `description`.

#include <stdexcept>
#include <string>

#include "platform/com/types.h"

namespace tavlo::script {

class AutomationError : public std::runtime_error {
public:
    AutomationError(HRESULT code, const std::string& message);

    HRESULT code() const { return m_code; }

    // The scripting hosts' usual text for a status code ("Type mismatch", ...).
    static std::string standard_text(HRESULT code);

private:
    HRESULT m_code;
};

} // namespace tavlo::script
