/*
 * Checks that with_trailing_separator adds '/' only when it is missing and leaves an empty path
 * empty. Also checks that to_path_component turns any name into exactly one path component: '/'
 * and NUL become '_', and the whole names "", "." and ".." become underscores.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/path_names.h"

using namespace tavlo::sys;

TEST(PathNames, TrailingSeparator)
{
    EXPECT_EQ(with_trailing_separator("/data/Accounts"), "/data/Accounts/");
    EXPECT_EQ(with_trailing_separator("/data/Accounts/"), "/data/Accounts/");
    EXPECT_EQ(with_trailing_separator("/"), "/");
    EXPECT_EQ(with_trailing_separator(""), "");
}

TEST(PathNames, ANameBecomesExactlyOneComponent)
{
    struct Case {
        std::string name;
        std::string component;
        bool already_one;
    };
    const Case cases[] = {
        { "Accounts", "Accounts", true },
        { "계좌목록", "계좌목록", true },
        { "A B.C", "A B.C", true },
        { "..A", "..A", true },
        { "A\\B", "A\\B", true }, // a plain character here, not a separator
        { "A/B", "A_B", false },
        { "../../etc", ".._.._etc", false },
        { "/etc/passwd", "_etc_passwd", false },
        { std::string("A\0B", 3), "A_B", false },
        { "", "_", false },
        { ".", "_", false },
        { "..", "__", false },
    };
    // Each row checks three things: the converted text, whether the raw name already counted as
    // one component, and that the converted text always counts as one. For example, ".." becomes
    // "__" (one underscore per dot), and "" becomes "_".
    for (const Case& c : cases) {
        EXPECT_EQ(to_path_component(c.name), c.component) << c.name;
        EXPECT_EQ(is_single_path_component(c.name), c.already_one) << c.name;
        EXPECT_TRUE(is_single_path_component(to_path_component(c.name))) << c.name;
    }
}
