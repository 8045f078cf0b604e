#include "tests/platform/ui/ui_test_fixture.h"

#include "platform/ui/application.h"
#include "tests/support/temp_root.h"

// Font and pango caches live for the whole process by design.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libgobject\nleak:"
           "libharfbuzz\n"
           "leak:libfreetype\n";
}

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
