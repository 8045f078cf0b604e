/*
 * Copies a cross tab, its data included, through the protected defaulted copy constructor.
 */
#include "platform/report/cross_tab.h"

namespace tavlo::report {

std::unique_ptr<ReportComponent> CrossTab::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new CrossTab(*this));
}

} // namespace tavlo::report
