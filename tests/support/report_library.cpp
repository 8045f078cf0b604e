/*
 * Loads the build's libkarvo.so and runs its DllRegisterServer, then installs the print template
 * from libgerlo.so and checks that the template file exists. Each ASSERT returns early, so a
 * failed step skips the later ones.
 */
#include "tests/support/report_library.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "gerlo/print/print_template.h"
#include "platform/com/types.h"

namespace tavlo::test {

void register_report_library()
{
    namespace fs = std::filesystem;
    const char* bin = std::getenv("TAVLO_BIN_DIR");
    ASSERT_NE(bin, nullptr) << "TAVLO_BIN_DIR names the build's bin folder";
    void* library = dlopen((fs::path(bin) / "libkarvo.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    using Entry = HRESULT (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"));
    ASSERT_NE(entry, nullptr);
    // Only S_OK passes; any other success code fails.
    ASSERT_EQ(entry(), S_OK);
    gerlo::install_print_template(fs::path(bin) / "libgerlo.so");
    ASSERT_TRUE(fs::exists(gerlo::print_template_path())) << gerlo::print_template_path();
}

} // namespace tavlo::test
