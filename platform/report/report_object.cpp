/*
 * set_bounds goes through each single setter, so negative sizes become 0 here too.
 */
#include "platform/report/report_object.h"

namespace tavlo::report {

void ReportObject::set_bounds(double left, double top, double width, double height)
{
    set_left(left);
    set_top(top);
    set_width(width);
    set_height(height);
}

} // namespace tavlo::report
