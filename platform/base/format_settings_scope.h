#pragma once

#include "platform/base/format_settings.h"

namespace tavlo::base {

// Puts the process's format settings back as they were when it was made, so
// a test may change them freely.
class FormatSettingsScope {
public:
    FormatSettingsScope();
    explicit FormatSettingsScope(FormatSettings settings); // also applies them
    ~FormatSettingsScope();
    FormatSettingsScope(const FormatSettingsScope&) = delete;
    FormatSettingsScope& operator=(const FormatSettingsScope&) = delete;

private:
    FormatSettings m_saved;
};

} // namespace tavlo::base
