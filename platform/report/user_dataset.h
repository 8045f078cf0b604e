#pragma once
// A dataset of a fixed number of records and no fields: the owner answers
// for its values through the report's get-value hook.

#include "platform/report/dataset.h"

namespace tavlo::report {

class UserDataset : public Dataset {
public:
    explicit UserDataset(std::string name = {}, std::int64_t record_count = 0);

    // Negative counts are taken as 0.
    void set_record_count(std::int64_t count);

    std::int64_t record_count() const override { return m_count; }
    void first() override { m_index = 0; }
    void next() override;
    bool eof() const override { return m_index >= m_count; }
    std::int64_t record_index() const override { return m_index; }

private:
    std::int64_t m_count = 0;
    std::int64_t m_index = 0;
};

} // namespace tavlo::report
