// The regsvr host: registers and unregisters a server library from the
// command line and says clearly what went wrong.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "platform/com/registry_store.h"
#include "platform/com/system_root.h"
#include "tests/platform/com/test_server_client.h"
#include "tests/support/named_rows.h"

namespace tavlo::test {
namespace {

// exit_code is -1 when the command could not be started or did not exit normally; output holds
// everything it printed.
struct Outcome {
    int exit_code;
    std::string output;
};

// Runs regsvr with the arguments (already quoted), stdout and stderr together.
Outcome regsvr(const std::string& arguments, const std::string& folder = {})
{
    // 2>&1 merges stderr into the pipe so messages from either stream can be searched.
    std::string command = (bin_dir() / "regsvr").string() + " " + arguments + " 2>&1";
    // Running inside folder lets a case pass a relative path; the folder is single-quoted for the
    // shell.
    if (!folder.empty())
        command = "cd '" + folder + "' && " + command;
    Outcome run { -1, {} };
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string clsid_key
    = "HKEY_CLASSES_ROOT\\CLSID\\{BBA5CCB3-D221-4072-9A91-62139564CD52}\\InprocServer32";

// Reads the registry file afresh so it sees what the regsvr process wrote; it is empty when the
// InprocServer32 default value is absent.
std::optional<std::string> registered_path()
{
    return tavlo::com::RegistryStore::open(tavlo::com::registry_path()).value(clsid_key);
}

TEST(Regsvr, RegistersAndUnregisters)
{
    // Arguments reach the shell unchanged, so the library path is single-quoted here.
    const std::string library = "'" + test_server_path().string() + "'";
    Outcome run = regsvr(library);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("DllRegisterServer"), std::string::npos);
    // The stored path is the canonical one, not the spelling on the command line.
    EXPECT_EQ(registered_path(), std::filesystem::weakly_canonical(test_server_path()).string());

    run = regsvr("/u " + library);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_FALSE(registered_path());

    // A path relative to the current folder is registered as an absolute one.
    run = regsvr("./libtavlo_test_server.so", bin_dir().string());
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(registered_path(), std::filesystem::weakly_canonical(test_server_path()).string());
    // Both /u and -u unregister.
    run = regsvr("-u " + library);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_FALSE(registered_path());
}

struct RegsvrFailure {
    std::string name;
    std::string arguments;
    // Registry text written first ("" for none).
    std::string registry;
    int exit_code;
    std::string message;
};

class RegsvrFailureTest : public testing::TestWithParam<RegsvrFailure> { };

TEST_P(RegsvrFailureTest, SaysWhatWentWrong)
{
    const RegsvrFailure& c = GetParam();
    if (!c.registry.empty()) {
        std::filesystem::create_directories(tavlo::com::system_root());
        std::ofstream(tavlo::com::registry_path()) << c.registry;
    }
    std::string arguments = c.arguments;
    // $BIN stands for the build folder; only its first occurrence is replaced.
    if (auto at = arguments.find("$BIN"); at != std::string::npos)
        arguments.replace(at, 4, bin_dir().string());
    const Outcome run = regsvr(arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
}

// Usage mistakes exit with 2 and every other failure with 1. In entry_point_fails the malformed
// registry makes DllRegisterServer itself fail, and regsvr prints that HRESULT in hex with its
// description.
INSTANTIATE_TEST_SUITE_P(Cases, RegsvrFailureTest,
    testing::Values(RegsvrFailure { "no_library", "", "", 2, "usage: regsvr [/u | -u] <server library>" },
        RegsvrFailure { "two_libraries", "a.so b.so", "", 2, "usage:" },
        RegsvrFailure {
            "missing_file", "/nowhere/libgone.so", "", 1, "the file \"/nowhere/libgone.so\" does not exist" },
        RegsvrFailure { "not_a_server_library", "$BIN/libtavlo_com.so", "", 1,
            "is not a server library: it has no DllRegisterServer entry point" },
        RegsvrFailure { "entry_point_fails", "$BIN/libtavlo_test_server.so", "[K]\nbroken\n", 1,
            "failed with 0x80040150: Malformed registry file" }),
    tavlo::test::RowName());

} // namespace
} // namespace tavlo::test
