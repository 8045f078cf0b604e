/*
 * Moves a cursor over a fixed count of records; next stops at the count, so eof stays true once it
 * is reached.
 */
#include "platform/report/user_dataset.h"

namespace tavlo::report {

UserDataset::UserDataset(std::string name, std::int64_t record_count)
    : Dataset(std::move(name))
{
    set_record_count(record_count);
}

void UserDataset::set_record_count(std::int64_t count)
{
    m_count = count < 0 ? 0 : count;
}

void UserDataset::next()
{
    if (m_index < m_count)
        ++m_index;
}

} // namespace tavlo::report
