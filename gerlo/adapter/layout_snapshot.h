#pragma once
// The host's layout kept in memory (the grid pack's layout storage in a
// memory stream, under the view name "SaveStream"), so that the user can
// always return to it.

#include "platform/base/memory_stream.h"

namespace tavlo::grid {
class BandedTableView;
}

namespace tavlo::gerlo {

class LayoutSnapshot {
public:
    static constexpr const char* view_name = "SaveStream";

    // Replaces what was stored: a shorter layout leaves nothing of a longer
    // one behind.
    void store(const grid::BandedTableView& view);
    // False, with nothing changed, before the first store. Columns and bands
    // the snapshot names but the view lacks are made; none is deleted.
    bool restore(grid::BandedTableView& view);

    bool empty() const { return m_stream.bytes().empty(); }

private:
    base::MemoryStream m_stream;
};

} // namespace tavlo::gerlo
