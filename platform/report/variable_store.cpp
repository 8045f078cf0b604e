/*
 * Keeps variables in a vector, in the order they were first set, plus a case-insensitive map from
 * name to vector position. Every change must keep the two in step.
 */
#include "platform/report/variable_store.h"

namespace tavlo::report {

void VariableStore::set(std::string_view name, Value value)
{
    if (auto it = m_index.find(name); it != m_index.end()) {
        // Replacing a value keeps the entry's position and its first spelling.
        m_entries[it->second].value = std::move(value);
        return;
    }
    m_index.emplace(std::string(name), m_entries.size());
    m_entries.push_back({ std::string(name), std::move(value) });
}

const Value* VariableStore::find(std::string_view name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

bool VariableStore::remove(std::string_view name)
{
    auto it = m_index.find(name);
    if (it == m_index.end())
        return false;
    // Erasing shifts every later entry down by one, so the whole index is rebuilt. For example,
    // removing the first of three entries moves the other two to positions 0 and 1.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    m_index.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(m_entries[i].name, i);
    return true;
}

void VariableStore::clear()
{
    m_entries.clear();
    m_index.clear();
}

} // namespace tavlo::report
