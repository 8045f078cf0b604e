/*
 * Puts the application singleton back to a known state before and after each UI test, and finds
 * golden files under the source tree's UI test folder.
 */
#include "tests/platform/ui/ui_test_fixture.h"

#include "platform/ui/application.h"
#include "tests/support/temp_root.h"

namespace tavlo::test {

namespace {
void reset()
{
    auto& app = ui::Application::instance();
    app.clear_modal_driver();
    app.clear_modal_log();
    app.set_on_exception(nullptr);
    app.set_clipboard_text({});
}
} // namespace

void UiTest::SetUp()
{
    // Stops the test at once unless the singleton is headless, before any state is touched.
    ASSERT_TRUE(ui::Application::instance().headless());
    reset();
}

void UiTest::TearDown()
{
    reset();
}

std::filesystem::path UiTest::golden(const std::string& name)
{
    return source_dir() / "tests" / "platform" / "ui" / "golden" / name;
}

} // namespace tavlo::test
