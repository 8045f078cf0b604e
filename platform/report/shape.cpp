/*
 * Copies a shape through its protected copy constructor for cloning.
 */
#include "platform/report/shape.h"

namespace tavlo::report {

std::unique_ptr<ReportComponent> Shape::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Shape(*this));
}

} // namespace tavlo::report
