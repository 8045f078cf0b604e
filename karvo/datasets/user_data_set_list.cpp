/*
 * Creates, finds and removes user datasets. Each one pairs a record store component inserted into
 * the owner with an engine dataset added to the report. create builds the store first and unwinds
 * it if any later step throws. remove erases the entry, then takes the engine dataset off the
 * report, then destroys the store.
 */
#include "karvo/datasets/user_data_set_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "karvo/datasets/tzl_user_data_set.h"
#include "platform/report/report.h"
#include "platform/report/user_dataset.h"
#include "platform/text/ascii_case.h"
#include "platform/text/split.h"

namespace tavlo::karvo {

UserDataSetList::UserDataSetList(base::Component& owner, report::Report& report)
    : m_owner(owner)
    , m_report(report)
{ }

UserDataSetList::~UserDataSetList() = default;

std::shared_ptr<UserDataSetEntry> UserDataSetList::create(
    std::string_view name, std::int32_t field_count, std::string_view field_names)
{
    if (field_count < 0)
        throw std::invalid_argument("AFieldCount must not be negative (" + std::to_string(field_count) + ")");
    // An empty list names one field, with an empty name.
    std::vector<std::string> names;
    text::for_each_piece(field_names, '|', [&](std::string_view piece) { names.emplace_back(piece); });

    auto store = std::make_unique<TzlUserDataSet>();
    store->set_name(name);
    store->set_field_count(field_count);
    // From here on the owner holds the store, so the catch below must destroy it if a later step
    // fails.
    TzlUserDataSet& owned = m_owner.insert_component(std::move(store));
    try {
        auto dataset = std::make_shared<report::UserDataset>(std::string(name), 0);
        dataset->set_enabled(true);
        auto entry = std::make_shared<UserDataSetEntry>(std::string(name), std::move(names), owned, dataset);
        m_entries.push_back(entry);
        m_report.add_dataset(dataset);
        return entry;
    } catch (...) {
        // The entry is popped only if it was already pushed, which is the case when add_dataset
        // threw after push_back.
        if (!m_entries.empty() && &m_entries.back()->store() == &owned)
            m_entries.pop_back();
        m_owner.destroy_component(owned);
        throw;
    }
}

UserDataSetEntry* UserDataSetList::find(std::string_view name) const
{
    // Entries are searched in creation order, so the first name match wins.
    for (const auto& entry : m_entries)
        if (text::same_text_ignoring_case(entry->name(), name))
            return entry.get();
    return nullptr;
}

void UserDataSetList::remove(const UserDataSetEntry& entry)
{
    const auto it = std::find_if(
        m_entries.begin(), m_entries.end(), [&](const auto& held) { return held.get() == &entry; });
    if (it == m_entries.end())
        return;
    // This copy keeps the entry alive after erase, since its dataset and store are still used in
    // the next two calls.
    const std::shared_ptr<UserDataSetEntry> dropped = *it;
    m_entries.erase(it);
    m_report.remove_dataset(*dropped->dataset());
    m_owner.destroy_component(dropped->store());
}

} // namespace tavlo::karvo
