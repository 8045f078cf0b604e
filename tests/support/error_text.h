#pragma once
// What a failing automation call left behind: the thread's error information,
// read the way a host reads it (GetErrorInfo, which also takes it), as UTF-8.

#include <string>

namespace tavlo::test {

// The description of the thread's error information ("" when there is none).
std::string error_description();
// Its source ("<none>" when there is none).
std::string error_source();

} // namespace tavlo::test
