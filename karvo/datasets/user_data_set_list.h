#pragma once
// The report object's user datasets, by name. The list owns the entries; a
// user dataset automation object holds weak links to the list and to its
// entry, so it can remove its entry when the host releases it and can tell
// when the report object (and with it the list) is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "karvo/datasets/user_data_set_entry.h"

namespace tavlo::base {
class Component;
}
namespace tavlo::report {
class Report;
}

namespace tavlo::karvo {

class UserDataSetList {
public:
    // `owner` owns the record stores and `report` runs over the engine
    // datasets; both must outlive the list.
    UserDataSetList(base::Component& owner, report::Report& report);
    ~UserDataSetList();
    UserDataSetList(const UserDataSetList&) = delete;
    UserDataSetList& operator=(const UserDataSetList&) = delete;

    // A new user dataset: its record store (a component of the owner named
    // `name`, so a name that is not an identifier or that another component
    // of the owner carries is refused with std::invalid_argument), its engine
    // dataset (added to the report, no records yet) and its field names split
    // at "|". A negative field count is refused. Nothing is created on error.
    std::shared_ptr<UserDataSetEntry> create(
        std::string_view name, std::int32_t field_count, std::string_view field_names);

    // Ignoring ASCII case; null when absent.
    UserDataSetEntry* find(std::string_view name) const;
    // Frees the entry's record store and engine dataset and drops the entry.
    void remove(const UserDataSetEntry& entry);

    std::size_t size() const { return m_entries.size(); }

private:
    base::Component& m_owner;
    report::Report& m_report;
    std::vector<std::shared_ptr<UserDataSetEntry>> m_entries;
};

} // namespace tavlo::karvo
