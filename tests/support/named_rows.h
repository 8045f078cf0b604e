#pragma once
// Names for the rows of a table test. A row type with a `name` member gives
// each instantiated test that name, so a failure reads "Cases/Trim.OnlyBlanks"
// rather than a row number:
//
//     INSTANTIATE_TEST_SUITE_P(Cases, Trim, testing::ValuesIn(rows), tavlo::test::RowName());
//
// Names are made of letters, digits and underscores and differ within a
// suite (GoogleTest's rule for test names).

#include <gtest/gtest.h>

#include <string>

namespace tavlo::test {

struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace tavlo::test
