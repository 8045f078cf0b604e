/*
 * Forwards a field count change to the collection and skips the call when the count is unchanged.
 */
#include "karvo/datasets/tzl_user_data_set.h"

namespace tavlo::karvo {

void TzlUserDataSet::set_field_count(std::int32_t count)
{
    if (count != m_items.field_count())
        m_items.set_field_count(count);
}

} // namespace tavlo::karvo
