/*
 * Decides whether records of a check column are ticked, picking one of two paths per item. A
 * Boolean item is read from its byte array plus its null flags. Any other item goes through the
 * controller's value and as_bool. ticked_count and all_ticked are built on next_ticked and
 * is_ticked, so counts and walks follow the same rule as a single test.
 */
#include "gerlo/adapter/check_values.h"

#include <stdexcept>

#include "platform/grid/data_controller.h"
#include "platform/grid/item_storage.h"

namespace tavlo::gerlo {

namespace {

bool boolean_storage(const grid::ItemStorage& storage)
{
    return storage.storage_kind() == grid::StorageKind::Boolean;
}

// A null value, or one whose as_bool throws a std::exception, counts as not ticked instead of
// failing the caller.
bool ticked_value(const grid::DataController& data, int record_index, int item_index)
{
    const grid::Value value = data.value(record_index, item_index);
    if (value.is_null())
        return false;
    try {
        return value.as_bool();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool is_ticked(const grid::DataController& data, int record_index, int item_index)
{
    const grid::ItemStorage& storage = data.storage(item_index);
    const auto at = static_cast<std::size_t>(record_index);
    // A null record is not ticked, whatever its byte holds.
    if (boolean_storage(storage))
        return !storage.is_null(at) && storage.values<std::uint8_t>()[at] != 0;
    return ticked_value(data, record_index, item_index);
}

int ticked_count(const grid::DataController& data, int item_index)
{
    int count = 0;
    // Counts by jumping from one ticked record to the next, each call starting one past the last
    // hit; the walk ends when next_ticked returns -1.
    for (int r = next_ticked(data, item_index, 0); r >= 0; r = next_ticked(data, item_index, r + 1))
        ++count;
    return count;
}

bool all_ticked(const grid::DataController& data, int item_index)
{
    const int records = data.record_count();
    // Zero records gives false, not the vacuous true the loop below would give.
    if (records == 0)
        return false;
    for (int r = 0; r < records; ++r)
        if (!is_ticked(data, r, item_index))
            return false;
    return true;
}

int next_ticked(const grid::DataController& data, int item_index, int from)
{
    const int records = data.record_count();
    const grid::ItemStorage& storage = data.storage(item_index);
    if (boolean_storage(storage)) {
        const auto values = storage.values<std::uint8_t>();
        // A negative `from` starts at record 0, and a `from` at or past the record count finds
        // nothing.
        for (int r = from < 0 ? 0 : from; r < records; ++r) {
            const auto at = static_cast<std::size_t>(r);
            if (values[at] != 0 && !storage.is_null(at))
                return r;
        }
        return -1;
    }
    for (int r = from < 0 ? 0 : from; r < records; ++r)
        if (ticked_value(data, r, item_index))
            return r;
    return -1;
}

} // namespace tavlo::gerlo
