/*
 * Keeps one replaceable clock behind a mutex. log_now copies it under the lock, calls it outside,
 * and uses system time when it is empty.
 */
#include "gerlo/common/log_clock.h"

#include <mutex>

#include "platform/base/date_time.h"

namespace tavlo::gerlo {

namespace {

std::mutex g_mutex;
LogClock g_clock;

} // namespace

double log_now()
{
    LogClock clock;
    {
        std::lock_guard lock(g_mutex);
        clock = g_clock;
    }
    return clock ? clock() : tavlo::base::now();
}

void set_log_clock(LogClock clock)
{
    std::lock_guard lock(g_mutex);
    g_clock = std::move(clock);
}

} // namespace tavlo::gerlo
