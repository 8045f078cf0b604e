#pragma once

namespace tavlo::report {
struct PreparedReport;
}

namespace tavlo::karvo {

// Hands prepared pages to the engine's print operation. Throws com::ComError
// when they cannot be printed.
void print_prepared_report(const report::PreparedReport& prepared);

} // namespace tavlo::karvo
