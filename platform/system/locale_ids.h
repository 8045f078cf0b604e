#pragma once
// The locale identifiers the system hands out: the user's default locale
// (Korean unless a host or test chooses another) and each thread's locale,
// which starts as the user's default.

#include "platform/com/types.h"

namespace tavlo::sys {

constexpr LCID lcid_korean = 1042;
constexpr LCID lcid_english_us = 1033;

// Process-wide; 1042 until changed.
LCID user_default_locale();
void set_user_default_locale(LCID lcid);

// The calling thread's locale: the user's default until the thread sets one.
LCID thread_locale();
// Returns false, leaving the locale as it was, for 0 (no locale).
bool set_thread_locale(LCID lcid);

} // namespace tavlo::sys
