// tavlo-script <script.js> [arguments...]: runs a host script the way
// Windows Script Host runs JScript.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/script/script_host.h"
#include "hosts/script/script_ui.h"
#include "platform/com/com.h"

// Under the leak checker: the font, drawing and window-system libraries keep
// process-wide caches until exit, which are not leaks of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libgobject\n"
           "leak:libharfbuzz\nleak:libfreetype\nleak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\n";
}

// Scripts' stderr is their own: the checker's list of suppressions used stays out of it.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Under the address checker: its tracking of the thread-local blocks of
// libraries loaded at run time (the servers' dependencies) records a bogus
// block now and then, on which the leak checker's tracer crashes at exit.
// Without that tracking those blocks are not scanned for pointers, which
// the libraries loaded that way do not need.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv)
{
    // Host options of the Windows script host ("//nologo", ...) come before
    // the script and mean nothing here.
    int first = 1;
    while (first < argc && std::string_view(argv[first]).starts_with("//"))
        ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: tavlo-script <script.js> [arguments...]\n");
        return 2;
    }
    const std::vector<std::string> arguments(argv + first + 1, argv + argc);

    const HRESULT hr = CoInitialize(nullptr);
    if (FAILED(hr)) {
        std::fprintf(stderr, "tavlo-script: the automation runtime cannot start (0x%08X)\n",
            static_cast<unsigned>(hr));
        return 1;
    }
    int code = 1;
    try {
        // The host releases every object it holds before the runtime stops.
        tavlo::script::ScriptHost host;
        // Windows go before the engine and the objects the script holds.
        tavlo::script::ScriptUi windows(host);
        code = host.run(argv[first], arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavlo-script: %s\n", error.what());
        code = 1;
    }
    CoUninitialize();
    std::fflush(stdout);
    return code;
}
