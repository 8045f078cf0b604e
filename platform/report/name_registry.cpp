/*
 * Maps each non-empty name to one component: adding a name already present replaces its entry, and
 * remove erases only while the entry still points at the given component.
 */
#include "platform/report/name_registry.h"

namespace tavlo::report {

ReportComponent* NameRegistry::find(std::string_view name) const
{
    auto it = m_names.find(std::string(name));
    return it == m_names.end() ? nullptr : it->second;
}

void NameRegistry::add(const std::string& name, ReportComponent& component)
{
    if (!name.empty())
        m_names[name] = &component;
}

void NameRegistry::remove(const std::string& name, const ReportComponent& component)
{
    auto it = m_names.find(name);
    if (it != m_names.end() && it->second == &component)
        m_names.erase(it);
}

} // namespace tavlo::report
