#pragma once
// The contract every data view keeps, checked the way a model tester checks
// an item model: recomputed plainly from the view's own settings and its
// controller's records, whatever those settings are, so that any test that
// changes a view can run it after the change.
//
//   order      the records that pass the filter, each once, sorted by the
//              grouped items, then the sorted items, each in its direction
//              (nulls first when ascending), equal records in storage order;
//   groups     maximal runs of equal grouped values, nested by level and
//              numbered a group, then its subgroups;
//   rows       a group row for each group whose enclosing groups show
//              expanded, a data row for each record whose groups all do;
//              rows and records map both ways;
//   summaries  footer and group totals of those records: count, sum, min,
//              max and average;
//   top row    within the rows.
//
//     EXPECT_TRUE(test::keeps_data_view_contract(view)) << "after step " << step;
//
// The first rule broken is the failure message.

#include <gtest/gtest.h>

#include "platform/grid/data_view.h"

namespace tavlo::test {

testing::AssertionResult keeps_data_view_contract(const grid::DataView& view);

} // namespace tavlo::test
