/*
 * Holds the process-wide default locale in an atomic, and each thread's own choice in a
 * thread-local where 0 means the thread follows the default.
 */
#include "platform/system/locale_ids.h"

#include <atomic>

namespace tavlo::sys {

namespace {

std::atomic<LCID> g_user_default { lcid_korean };
// 0 = not set on this thread: follow the user's default.
thread_local LCID t_thread_locale = 0;

} // namespace

LCID user_default_locale()
{
    return g_user_default.load(std::memory_order_relaxed);
}

void set_user_default_locale(LCID lcid)
{
    g_user_default.store(lcid, std::memory_order_relaxed);
}

LCID thread_locale()
{
    // A thread that never set a locale sees each later change to the default.
    return t_thread_locale != 0 ? t_thread_locale : user_default_locale();
}

bool set_thread_locale(LCID lcid)
{
    if (lcid == 0)
        return false;
    t_thread_locale = lcid;
    return true;
}

} // namespace tavlo::sys
