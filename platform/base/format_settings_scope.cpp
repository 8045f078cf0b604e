/*
 * Copies the current settings when made, optionally applies new ones, and puts the copy back when
 * destroyed, so nested scopes must end in reverse order.
 */
#include "platform/base/format_settings_scope.h"

#include <utility>

namespace tavlo::base {

FormatSettingsScope::FormatSettingsScope()
    : m_saved(format_settings())
{ }

FormatSettingsScope::FormatSettingsScope(FormatSettings settings)
    : m_saved(format_settings())
{
    set_format_settings(std::move(settings));
}

FormatSettingsScope::~FormatSettingsScope()
{
    set_format_settings(std::move(m_saved));
}

} // namespace tavlo::base
