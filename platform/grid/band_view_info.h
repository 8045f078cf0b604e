#pragma once

#include "platform/grid/band_fixed_kind.h"
#include "platform/ui/rect.h"

namespace tavlo::grid {

// A shown band: its header cell and where its columns go, in control
// coordinates (a scrolled band may lie partly outside `clip`).
struct BandViewInfo {
    // Index in the input band list.
    int band = -1;
    // Header level, 0 at the top.
    int level = 0;
    // Levels of bands below it and itself (1 for a band without children).
    int depth = 1;
    bool leaf = true;
    // The fixed kind of its top-level band.
    BandFixedKind fixed = BandFixedKind::None;
    // The header cell; empty when band headers are hidden.
    ui::Rect header;
    // The band's horizontal extent (left, right) whatever its header.
    int left = 0;
    int right = 0;
    // The header's right edge can be dragged. The edge is that of its
    // rightmost bottom band, `size_band`, whose width the drag changes; under
    // auto width the next bottom band, `size_partner`, gives or takes what it
    // gains or loses (-1 otherwise).
    bool sizable = false;
    int size_band = -1;
    int size_partner = -1;
    // The area it may paint in: the fixed part it sits in or the scrolling part.
    ui::Rect clip;
};

} // namespace tavlo::grid
