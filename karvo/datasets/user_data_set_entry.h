#pragma once
// One user dataset as its report object holds it: the name bands bind to,
// the field names templates print, the record store holding the values and
// the engine dataset whose record count the report sees.
//
// Every change of records goes through here and moves the store and the
// engine's count together, so the report always reads exactly one stored
// record per counted record.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"

namespace tavlo::report {
class UserDataset;
}

namespace tavlo::karvo {

class TzlUserDataSet;

class UserDataSetEntry {
public:
    // The store is owned elsewhere (the report object's components) and must
    // outlive the entry.
    UserDataSetEntry(std::string name, std::vector<std::string> field_names, TzlUserDataSet& store,
        std::shared_ptr<report::UserDataset> dataset);
    ~UserDataSetEntry();
    UserDataSetEntry(const UserDataSetEntry&) = delete;
    UserDataSetEntry& operator=(const UserDataSetEntry&) = delete;

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& field_names() const { return m_field_names; }
    // The position of a field name, ignoring ASCII case; -1 when absent.
    int field_position(std::string_view field_name) const;

    TzlUserDataSet& store() const { return m_store; }
    const std::shared_ptr<report::UserDataset>& dataset() const { return m_dataset; }

    std::int64_t record_count() const;
    std::int32_t field_count() const;

    void clear();
    // Appends one record and copies the values into its fields; values
    // beyond the field count are dropped.
    void append(const std::vector<com::Variant>& values);
    // Appends one record per record text of a delimited record string
    // (records split at the character of code 2, fields at code 1), each
    // field stored as text.
    void add_records(std::u16string_view records);

    // Throw std::out_of_range ("List index out of bounds (n)" for a record,
    // "Variant or safe array index out of bounds" for a field); nothing
    // changes then.
    const com::Variant& value(std::size_t record, std::size_t field) const;
    void set_value(std::size_t record, std::size_t field, com::Variant value);

private:
    void sync_count();

    std::string m_name;
    std::vector<std::string> m_field_names;
    TzlUserDataSet& m_store;
    std::shared_ptr<report::UserDataset> m_dataset;
};

} // namespace tavlo::karvo
