#pragma once
// A dataset held in memory: named fields and rows of values.

#include <vector>

#include "platform/report/dataset.h"

namespace tavlo::report {

class MemoryDataset : public Dataset {
public:
    MemoryDataset(std::string name, std::vector<std::string> field_names);

    const std::vector<std::string>& field_names() const { return m_fields; }
    // Missing trailing values are empty; values beyond the fields are dropped.
    void add_record(std::vector<Value> values);
    void reserve(std::size_t records) { m_values.reserve(records * m_fields.size()); }
    void clear();

    std::int64_t record_count() const override;
    void first() override { m_index = 0; }
    void next() override;
    bool eof() const override { return m_index >= record_count(); }
    std::int64_t record_index() const override { return m_index; }
    int field_index(std::string_view field) const override;
    Value field_value(int field) const override;

private:
    std::vector<std::string> m_fields;
    std::vector<Value> m_values; // row-major
    std::int64_t m_index = 0;
};

} // namespace tavlo::report
