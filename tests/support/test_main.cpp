#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/support/temp_root.h"

// The font, drawing, picture and window-system libraries keep process-wide
// caches until exit; their allocations are not ours to free. (The test
// executables export this symbol so the sanitizer runtime finds it.)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libgobject\n"
           "leak:libharfbuzz\nleak:libfreetype\nleak:libgdk_pixbuf\nleak:libgio\nleak:libX11\n"
           "leak:libSDL2\nleak:libdbus\nleak:libxcb\n";
}

namespace {

// Gives every test case its own empty system root, so no test sees the
// registry, log folder or layout files of another.
class FreshSystemRoot : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_root = std::make_unique<tavlo::test::TempDir>("tavlo-root");
        setenv("TAVLO_SYSTEM_ROOT", m_root->path().c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        unsetenv("TAVLO_SYSTEM_ROOT");
        m_root.reset();
    }

private:
    std::unique_ptr<tavlo::test::TempDir> m_root;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSystemRoot);
    // Tests never depend on a display; windowed tests ask for one explicitly.
    setenv("TAVLO_UI_BACKEND", "headless", 0);
    return RUN_ALL_TESTS();
}
