/*
 * Clones a memo through its defaulted copy constructor, keeping every setting.
 */
#include "platform/report/memo.h"

namespace tavlo::report {

std::unique_ptr<ReportComponent> Memo::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Memo(*this));
}

} // namespace tavlo::report
