// regsvr <library>       registers a server library (DllRegisterServer)
// regsvr /u <library>    unregisters it (DllUnregisterServer); -u works too
//
// The library is loaded by its absolute path, so the registry names the file
// that was registered. Exit code 0 on success; on any failure a message on
// stderr and exit code 1 (2 for a wrong command line).

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/com.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: regsvr [/u | -u] <server library>\n");
    return 2;
}

std::string hex(HRESULT code)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(code));
    return text;
}

// The failing call's error information, when it left some.
std::string error_description()
{
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return {};
    BSTR description = nullptr;
    info->GetDescription(&description);
    info->Release();
    std::string text = tavlo::com::bstr_to_utf8(description);
    SysFreeString(description);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    std::string library;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "/u" || argument == "-u" || argument == "/U" || argument == "-U")
            unregister = true;
        else if (library.empty() && !argument.empty())
            library = argument;
        else
            return usage();
    }
    if (library.empty())
        return usage();

    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(library, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        std::fprintf(stderr, "regsvr: the file \"%s\" does not exist\n", library.c_str());
        return 1;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        std::fprintf(
            stderr, "regsvr: cannot load \"%s\": %s\n", path.c_str(), reason ? reason : "unknown error");
        return 1;
    }
    const char* entry_name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFunc>(dlsym(handle, entry_name));
    if (!entry) {
        std::fprintf(stderr, "regsvr: \"%s\" is not a server library: it has no %s entry point\n",
            path.c_str(), entry_name);
        return 1;
    }
    CoInitialize(nullptr);
    const HRESULT result = entry();
    const std::string description = FAILED(result) ? error_description() : std::string();
    CoUninitialize();
    if (FAILED(result)) {
        std::fprintf(stderr, "regsvr: %s in \"%s\" failed with %s%s%s\n", entry_name, path.c_str(),
            hex(result).c_str(), description.empty() ? "" : ": ", description.c_str());
        return 1;
    }
    std::printf("%s in \"%s\" succeeded.\n", entry_name, path.c_str());
    return 0;
}
