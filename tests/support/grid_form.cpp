/*
 * Builds a borderless form holding one grid control, and resets the process-wide application's
 * modal driver, modal log and error handler both before and after each test.
 */
#include "tests/support/grid_form.h"

#include "platform/ui/application.h"

namespace tavlo::test {

namespace {

void reset_application()
{
    ui::Application& app = ui::Application::instance();
    app.clear_modal_driver();
    app.clear_modal_log();
    app.set_on_exception(nullptr);
}

} // namespace

void GridForm::make(int width, int height)
{
    form = std::make_unique<ui::Form>();
    form->set_border_style(ui::BorderStyle::none);
    form->set_client_size(width, height);
    grid = &form->add<grid::GridControl>();
    grid->set_bounds(0, 0, width, height);
}

void GridFormTest::SetUp()
{
    ASSERT_TRUE(ui::Application::instance().headless());
    reset_application();
}

void GridFormTest::TearDown()
{
    form.reset();
    // The form owns the grid, so this pointer dangles once the form is gone.
    grid = nullptr;
    reset_application();
}

} // namespace tavlo::test
