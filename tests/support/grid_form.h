#pragma once
// A grid control filling a borderless form, the way the control shows its
// grid: what the grid pack's and the control's tests build their grids on.
// Headless, so tests drive it with simulated input and read its view info.

#include <gtest/gtest.h>

#include <memory>

#include "platform/grid/grid_control.h"
#include "platform/ui/form.h"

namespace tavlo::test {

struct GridForm {
    // A new form of `width` x `height` client pixels and its grid at (0, 0)
    // filling it; not shown yet.
    void make(int width = 500, int height = 300);

    std::unique_ptr<ui::Form> form;
    grid::GridControl* grid = nullptr;
};

// The fixture: a test or a derived SetUp calls make(). Before and after each
// test the application forgets what a test set on it (modal driver, modal
// log, error handler); after it the form closes.
class GridFormTest : public testing::Test, protected GridForm {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace tavlo::test
