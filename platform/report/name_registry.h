/*
 * Declares a name index keyed by exact, case-sensitive strings and holding plain pointers, so
 * clearing or removing entries never deletes a component.
 */
#pragma once
// The name index of a report tree.

#include <string>
#include <string_view>
#include <unordered_map>

namespace tavlo::report {

class ReportComponent;

class NameRegistry {
public:
    ReportComponent* find(std::string_view name) const;
    void add(const std::string& name, ReportComponent& component);
    void remove(const std::string& name, const ReportComponent& component);
    void clear() { m_names.clear(); }

private:
    std::unordered_map<std::string, ReportComponent*> m_names;
};

} // namespace tavlo::report
