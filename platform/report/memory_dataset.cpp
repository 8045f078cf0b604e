/*
 * Stores the records as one flat row-major vector of values and a cursor; first and next move the
 * cursor, and field_value reads the cell in the cursor's row.
 */
#include "platform/report/memory_dataset.h"

#include "platform/text/ascii_case.h"

namespace tavlo::report {

MemoryDataset::MemoryDataset(std::string name, std::vector<std::string> field_names)
    : Dataset(std::move(name))
    , m_fields(std::move(field_names))
{ }

void MemoryDataset::add_record(std::vector<Value> values)
{
    values.resize(m_fields.size());
    for (Value& value : values)
        m_values.push_back(std::move(value));
}

void MemoryDataset::clear()
{
    m_values.clear();
    m_index = 0;
}

std::int64_t MemoryDataset::record_count() const
{
    // With no fields the count is 0, which also keeps the division from dividing by zero.
    return m_fields.empty() ? 0 : static_cast<std::int64_t>(m_values.size() / m_fields.size());
}

void MemoryDataset::next()
{
    if (m_index < record_count())
        ++m_index;
}

int MemoryDataset::field_index(std::string_view field) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (text::same_text_ignoring_case(m_fields[i], field))
            return static_cast<int>(i);
    }
    return -1;
}

Value MemoryDataset::field_value(int field) const
{
    if (field < 0 || static_cast<std::size_t>(field) >= m_fields.size() || m_index >= record_count())
        return {};
    // With 3 fields, record 2, field 1 sits at 2 × 3 + 1 = 7.
    return m_values[static_cast<std::size_t>(m_index) * m_fields.size() + static_cast<std::size_t>(field)];
}

} // namespace tavlo::report
