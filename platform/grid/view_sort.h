#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/grid/item_storage.h"
#include "platform/grid/sort_buffers.h"

namespace tavlo::grid {

struct ViewSortKey {
    const ItemStorage* storage;
    bool descending;
};

// In sorted order, where groups begin: at `position` a group of `level`
// and one of every level inside it start.
struct GroupStart {
    std::uint32_t position;
    std::uint32_t level;
};

// Sorts `order` (records in storage order, of `record_count` stored) by the
// keys, first key first, stably; nulls first when ascending, last when
// descending. Returns where the groups of the first `group_levels` keys
// start.
//
// When every key's values reduce to codes that fit in one 64-bit word
// together (grouping and sorting by items of few distinct values, the usual
// case), the records sort once by the packed word: by counting when the word
// has few values, else by one radix sort; groups begin where the word's group
// bits change. Otherwise each key sorts in turn, last key first.
std::vector<GroupStart> sort_view_order(std::span<const ViewSortKey> keys, std::size_t group_levels,
    std::size_t record_count, std::vector<std::uint32_t>& order, SortBuffers& buffers);

} // namespace tavlo::grid
