#include "karvo/report/report_printing.h"

#include "platform/com/com_error.h"

namespace tavlo::karvo {

void print_prepared_report(const report::PreparedReport&)
{
    // FIXME: the engine has no printer yet (file printer to PDF, CUPS); until
    // it has, Print fails after preparing rather than report a print that
    // never happened.
    throw com::ComError(E_NOTIMPL, "Print is not implemented yet: there is no printer");
}

} // namespace tavlo::karvo
