#include "platform/report/variable_store.h"

#include "platform/report/name_folding.h"

namespace tavlo::report {

void VariableStore::set(std::string_view name, Value value)
{
    auto folded = fold_name(name);
    if (auto it = m_index.find(folded); it != m_index.end()) {
        m_entries[it->second].value = std::move(value);
        return;
    }
    m_index.emplace(std::move(folded), m_entries.size());
    m_entries.push_back({std::string(name), std::move(value)});
}

const Value* VariableStore::find(std::string_view name) const
{
    auto it = m_index.find(fold_name(name));
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

bool VariableStore::remove(std::string_view name)
{
    auto it = m_index.find(fold_name(name));
    if (it == m_index.end())
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    m_index.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(fold_name(m_entries[i].name), i);
    return true;
}

void VariableStore::clear()
{
    m_entries.clear();
    m_index.clear();
}

}  // namespace tavlo::report
