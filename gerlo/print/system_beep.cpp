/*
 * Counts each refusal in a process-wide atomic counter and writes it to the log with a "Beep: "
 * prefix.
 */
#include "gerlo/print/system_beep.h"

#include <atomic>
#include <string>

#include "gerlo/common/log_file.h"

namespace tavlo::gerlo {

namespace {

std::atomic<long> g_beeps { 0 };

} // namespace

void system_beep(std::string_view reason)
{
    g_beeps.fetch_add(1, std::memory_order_relaxed);
    WriteLog("Beep: " + std::string(reason));
}

long system_beep_count()
{
    return g_beeps.load(std::memory_order_relaxed);
}

} // namespace tavlo::gerlo
