#pragma once
// The local time the log stamps its lines and names its day files with, as a
// date serial. Tests replace the clock to write at chosen moments (the day's
// last second, the next day's first).

#include <functional>

namespace tavlo::gerlo {

using LogClock = std::function<double()>;

// The local time now from the installed clock, as a date serial.
double log_now();

// Installs a clock for the whole process; an empty one restores the system's
// local time.
void set_log_clock(LogClock clock);

} // namespace tavlo::gerlo
