#pragma once
// Named values in the order they were first set. Names match ignoring ASCII
// case; the spelling of the first set is kept.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/report/value.h"
#include "platform/text/ascii_case.h"

namespace tavlo::report {

class VariableStore {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    // Creates the variable or replaces its value.
    void set(std::string_view name, Value value);
    // Null when there is no variable of that name.
    const Value* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    bool remove(std::string_view name);
    void clear();

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t, text::CaseInsensitiveHash, text::CaseInsensitiveEqual>
        m_index;
};

} // namespace tavlo::report
