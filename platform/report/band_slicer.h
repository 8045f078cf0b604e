#pragma once
// Splits a block that does not fit a page into slices, one per page. A cut
// falls where it is asked to, or higher up at the top of the highest line of
// text it would otherwise cut through, unless that would leave the slice
// empty. Lines of text are never printed in halves: each prints whole in the
// slice its top falls in (reaching below the cut by less than a line when
// texts side by side do not line up). Frames cut open lose their side at the
// cut; shapes, lines and pictures are clipped at it.

#include "platform/report/band_block.h"

namespace tavlo::report {

class BandSlicer {
public:
    // The end of the slice that starts at `from` and may reach `limit`
    // (block coordinates; from < limit).
    static double cut(const BandBlock& block, double from, double limit);

    // The part of `block` between `from` and `to`, moved up by `from`, into
    // `out` (replaced). The first slice also takes what lies above the block,
    // the last what lies below it.
    static void slice(const BandBlock& block, double from, double to, bool first, bool last, BandBlock& out);
};

} // namespace tavlo::report
