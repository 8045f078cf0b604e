#pragma once
// Ticked records of a check column. A record counts as ticked when its value
// in the item is not null and is true; false, null, empty and values that
// are no Boolean count as not ticked. Boolean items are read straight from
// their byte array, so a walk over a million records stays quick.
//
// The item index must be valid (the caller checks it).

namespace tavlo::grid {
class DataController;
}

namespace tavlo::gerlo {

bool is_ticked(const grid::DataController& data, int record_index, int item_index);
int ticked_count(const grid::DataController& data, int item_index);
// At least one record, and every one ticked.
bool all_ticked(const grid::DataController& data, int item_index);
// The first ticked record at or after `from`; -1 when there is none.
int next_ticked(const grid::DataController& data, int item_index, int from);

} // namespace tavlo::gerlo
