/*
 * Prints prepared pages through the engine printer and turns a PrinterError into a ComError
 * carrying E_FAIL and the printer's message.
 */
#include "karvo/report/report_printing.h"

#include "platform/com/com_error.h"
#include "platform/report/printer.h"

namespace tavlo::karvo {

void print_prepared_report(const report::PreparedReport& prepared)
{
    try {
        report::Printer::print(prepared);
    } catch (const report::PrinterError& error) {
        throw com::ComError(E_FAIL, error.what());
    }
}

} // namespace tavlo::karvo
