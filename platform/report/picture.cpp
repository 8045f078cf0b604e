/*
 * Clones a picture by copying it; the copy shares its picture data.
 */
#include "platform/report/picture.h"

namespace tavlo::report {

std::unique_ptr<ReportComponent> Picture::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Picture(*this));
}

} // namespace tavlo::report
