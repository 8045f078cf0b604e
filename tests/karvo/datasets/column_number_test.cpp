/*
 * Checks column_number against a table of names. The text from the seventh character on must be a
 * whole decimal number, with at most one sign, that fits in an int. Anything else gives -1,
 * including names of six characters or fewer and values that overflow.
 */
#include <gtest/gtest.h>

#include <utility>

#include "karvo/datasets/column_number.h"

namespace tavlo::karvo {
namespace {

TEST(ColumnNumber, ReadsTheNumberAfterSixCharacters)
{
    const std::pair<const char*, int> cases[] = {
        { "column0", 0 },
        { "column12", 12 },
        { "COLUMN3", 3 },
        { "abcdef7", 7 },
        { "column", -1 },
        { "columnx", -1 },
        { "column1x", -1 },
        { "col", -1 },
        { "", -1 },
        { "column-3", -3 },
        { "column+4", 4 },
        { "column+-4", -1 },
        { "column99999999999", -1 },
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(column_number(name), number) << name;
}

} // namespace
} // namespace tavlo::karvo
