#pragma once
// Registers the build's report library ("XQuarnRPT.Report") in the test's
// system root, as its installer would, and installs the grid report
// template where the print job looks for it. TAVLO_BIN_DIR names the
// build's bin folder. Fails the test (fatally) when either step fails.

namespace tavlo::test {

void register_report_library();

} // namespace tavlo::test
