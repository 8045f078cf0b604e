#pragma once

namespace tavlo::karvo {

// The placement of account line boxes, in report units; each
// AddAccountLineBox call replaces all five.
struct AccountLineBoxGeometry {
    double top = 12;
    double right_gap = 12;
    double width = 34;
    double height = 35;
    double separator_height = 17;
};

} // namespace tavlo::karvo
