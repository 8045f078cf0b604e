#pragma once

#include "platform/grid/band_fixed_kind.h"

namespace tavlo::grid {

// One band as the view info lays it out: plain values, no model behind it.
struct ViewInfoBand {
    // Index of the parent band in the same list, -1 for a top-level band.
    int parent = -1;
    // Order among the siblings; equal positions keep list order.
    int position = 0;
    // Only top-level bands are fixed; the kind of a child band is ignored.
    BandFixedKind fixed = BandFixedKind::None;
    // Width in pixels; 0 sizes a band to its widest row of columns (a band
    // with child bands is always as wide as its shown children).
    int width = 0;
    bool visible = true;
    // The user may drag the header's right edge.
    bool sizing = true;
};

} // namespace tavlo::grid
