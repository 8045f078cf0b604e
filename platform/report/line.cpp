/*
 * Clones a line through its defaulted copy constructor, keeping pen width and colour.
 */
#include "platform/report/line.h"

namespace tavlo::report {

std::unique_ptr<ReportComponent> Line::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Line(*this));
}

} // namespace tavlo::report
