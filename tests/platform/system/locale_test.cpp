/*
 * Checks that the user default locale and each thread's locale start at 1042, and that setting 0
 * is refused. It also checks that a thread's own setting leaves other threads alone, that a new
 * thread starts from the current user default, and that the OS reports a version above 4 with
 * "Windows 10.0" in its text.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/system/locale_ids.h"
#include "platform/system/os_version.h"

using namespace tavlo::sys;

TEST(Locale, KoreanByDefaultAndPerThread)
{
    EXPECT_EQ(user_default_locale(), 1042u);
    EXPECT_EQ(thread_locale(), 1042u);
    EXPECT_FALSE(set_thread_locale(0));
    EXPECT_TRUE(set_thread_locale(lcid_english_us));
    EXPECT_EQ(thread_locale(), 1033u);
    LCID other_thread = 0;
    // A fresh thread gets its locale from the user default, not from the thread that started it,
    // so this still sees 1042.
    std::thread([&] { other_thread = thread_locale(); }).join();
    EXPECT_EQ(other_thread, 1042u);

    set_user_default_locale(lcid_english_us);
    std::thread([&] { other_thread = thread_locale(); }).join();
    // The default goes back to Korean before the check, so later tests start from the same state.
    set_user_default_locale(lcid_korean);
    EXPECT_EQ(other_thread, 1033u);
    EXPECT_TRUE(set_thread_locale(lcid_korean));
}

TEST(Locale, VersionIsLaterThanTheOldFamily)
{
    OsVersion version = os_version();
    EXPECT_GT(version.major, 4u);
    EXPECT_NE(version.text.find("Windows 10.0"), std::string::npos) << version.text;
}
