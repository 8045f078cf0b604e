#pragma once
// The system beep with which the bridge refuses a value it cannot store.
// There is no sound device to ring here, so the refusal goes to the day log
// and is counted; the property in question stays unchanged.

#include <string_view>

namespace tavlo::gerlo {

void system_beep(std::string_view reason);
// Beeps since the process started (tests read it to see a refusal).
long system_beep_count();

} // namespace tavlo::gerlo
