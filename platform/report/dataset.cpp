#include "platform/report/dataset.h"

namespace tavlo::report {

Dataset::~Dataset() = default;

int Dataset::field_index(std::string_view) const
{
    return -1;
}

Value Dataset::field_value(int) const
{
    return {};
}

} // namespace tavlo::report
