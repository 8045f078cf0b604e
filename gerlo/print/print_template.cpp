/*
 * Works out where the print template lives and copies it there from the library's folder. The
 * folder comes from the ProgramFilesDir registry value, with the virtual system root's folder as
 * fallback.
 */
#include "gerlo/print/print_template.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/com/machine_registry.h"
#include "platform/system/virtual_root.h"

namespace tavlo::gerlo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view current_version_key
    = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

fs::path program_files()
{
    std::optional<std::string> named;
    // Any exception while reading the registry counts as no value, so a failed read falls back
    // just like a missing one.
    try {
        com::edit_machine_registry([&](com::RegistryEditor& registry) {
            named = registry.value(current_version_key, "ProgramFilesDir");
        });
    } catch (const std::exception&) {
        named.reset();
    }
    // Our machines keep Program Files in the virtual system root; a
    // registry that names another folder wins.
    if (named && !named->empty())
        return fs::path(std::u8string(named->begin(), named->end()));
    return sys::program_files_folder();
}

} // namespace

fs::path print_template_path()
{
    return program_files() / "Common Files" / "Tavlo Reports" / std::string(print_template_name);
}

void install_print_template(const fs::path& library_path)
{
    const fs::path source = library_path.parent_path() / std::string(print_template_name);
    std::error_code error;
    // A missing source, or one whose status cannot be read, installs nothing and raises no error.
    if (!fs::is_regular_file(source, error))
        return;
    const fs::path target = print_template_path();
    fs::create_directories(target.parent_path(), error);
    // A directory that cannot be made, a copy that reports false, or an error code all throw, with
    // the error's message when there is one.
    if (error || !fs::copy_file(source, target, fs::copy_options::overwrite_existing, error) || error)
        throw std::runtime_error("Cannot install the print template " + target.string() + ": "
            + (error ? error.message() : std::string("copy failed")));
}

} // namespace tavlo::gerlo
