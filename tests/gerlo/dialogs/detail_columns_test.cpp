/*
 * Checks fit_detail_columns, which splits the available width between a header column and a
 * content column. Both keep their widths when they fit, the wider one gives way when they do not,
 * and neither drops below the minimum passed last.
 */
#include "gerlo/dialogs/detail_columns.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace tavlo::gerlo {
namespace {

struct FitCase {
    const char* name;
    int header;
    int content;
    int available;
    DetailColumns expected;
};

class FitDetailColumnsTest : public testing::TestWithParam<FitCase> { };

TEST_P(FitDetailColumnsTest, GivesWayByTheWiderColumn)
{
    const FitCase& c = GetParam();
    // 54 is the least width each column keeps.
    const DetailColumns got = fit_detail_columns(c.header, c.content, c.available, 54);
    EXPECT_EQ(got.header, c.expected.header);
    EXPECT_EQ(got.content, c.expected.content);
}

// WideValue gives content 1000 − 120 = 880. When both are too wide, 1001 is shared as 500 and 501,
// with the odd pixel going to content. With only 60 available, both still get 54.
INSTANTIATE_TEST_SUITE_P(Cases, FitDetailColumnsTest,
    testing::Values(FitCase { "BothFit", 120, 300, 1000, { 120, 300 } },
        FitCase { "ExactlyFits", 500, 500, 1000, { 500, 500 } },
        FitCase { "WideValue", 120, 5000, 1000, { 120, 880 } },
        FitCase { "WideCaption", 5000, 120, 1000, { 880, 120 } },
        FitCase { "BothWideShareHalves", 900, 5000, 1001, { 500, 501 } },
        FitCase { "NeverBelowTheTextMargins", 120, 5000, 60, { 54, 54 } }),
    tavlo::test::RowName());

} // namespace
} // namespace tavlo::gerlo
