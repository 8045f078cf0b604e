#pragma once
// Finding a record by one column's value, in storage order, the way the
// host compares automation values: numbers as numbers, text as text
// (case-sensitive), a text against a number numerically when it reads as
// one (VarCmp). The view's filter, sorting and grouping play no part.

#include "platform/com/types.h"

namespace tavlo::grid {
class DataController;
}

namespace tavlo::gerlo {

// The first record index from `first_record_index` on whose value in
// `item_index` equals `value`; -1 when none does, when the item index is out
// of range, or when `first_record_index` is not below the record count. A
// negative start searches from record 0. A null cell equals nothing. A value
// that cannot be compared at all (an object, an array) raises a ComError
// with VarCmp's code.
int search_record(
    const grid::DataController& data, int item_index, const VARIANT& value, int first_record_index);

} // namespace tavlo::gerlo
