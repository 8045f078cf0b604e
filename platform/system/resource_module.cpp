/*
 * Finds resource modules on disk, loads them into shared archives and reads resources out of them.
 * load_resource_module takes a path as given or walks the folders from resource_search_path,
 * asking find_in_folder for an exact and then a case-blind match, and parses the hit with
 * ResourceArchive::from_file. find_resource and has_resource look up through the shared handle,
 * and library_folder_of supplies the caller folder that heads the search.
 */
#include "platform/system/resource_module.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <dlfcn.h>

#include "platform/system/resource_not_found_error.h"
#include "platform/text/ascii_case.h"

namespace tavlo::sys {

namespace fs = std::filesystem;

namespace {

bool is_file(const fs::path& path)
{
    // Any error, such as a missing or unreadable path, reads as not a file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

fs::path find_in_folder(const fs::path& folder, const std::string& file_name)
{
    fs::path exact = folder / file_name;
    if (is_file(exact))
        return exact;
    // Sorted, so that two files differing only in case resolve the same way
    // on every machine.
    std::vector<fs::path> matches;
    std::error_code error;
    // An error opening or stepping through the folder ends the scan, so an unreadable folder
    // counts as holding no match.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (text::same_text_ignoring_case(it->path().filename().string(), file_name) && is_file(it->path()))
            matches.push_back(it->path());
    }
    if (matches.empty())
        return {};
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

} // namespace

std::vector<fs::path> resource_search_path(const fs::path& caller_folder)
{
    std::vector<fs::path> folders;
    if (!caller_folder.empty())
        folders.push_back(caller_folder);
    if (const char* list = std::getenv("TAVLO_RESOURCE_PATH")) {
        std::string_view rest(list);
        while (true) {
            // Splitting "a::b:" gives a and b: the empty pieces between and after the colons are
            // skipped. The variable is read again on every call.
            std::size_t colon = rest.find(':');
            std::string_view item = rest.substr(0, colon);
            if (!item.empty())
                folders.emplace_back(item);
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    return folders;
}

ResourceModuleHandle load_resource_module(const std::string& file_name, const fs::path& caller_folder)
{
    if (file_name.empty() || file_name.find('\0') != std::string::npos)
        return nullptr;
    fs::path found;
    // A name holding a slash skips the search path entirely and, when not absolute, is read
    // relative to the working folder.
    if (file_name.find('/') != std::string::npos) {
        if (is_file(file_name))
            found = file_name;
    } else {
        for (const fs::path& folder : resource_search_path(caller_folder)) {
            found = find_in_folder(folder, file_name);
            if (!found.empty())
                break;
        }
    }
    if (found.empty())
        return nullptr;
    return std::make_shared<const ResourceArchive>(ResourceArchive::from_file(found));
}

std::vector<std::uint8_t> find_resource(
    const ResourceModuleHandle& module, const ResourceId& name, const ResourceId& type)
{
    // The archive is searched by type first, while this function takes the name first.
    const ResourceArchive::Entry* entry = module ? module->find(type, name) : nullptr;
    if (!entry)
        throw ResourceNotFoundError(name.text());
    auto bytes = module->data(*entry);
    // Copied out, so the bytes stay valid after the module is released.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool has_resource(const ResourceModuleHandle& module, const ResourceId& name, const ResourceId& type)
{
    return module && module->find(type, name) != nullptr;
}

void release_resource_module(ResourceModuleHandle& module)
{
    module.reset();
}

fs::path library_folder_of(const void* address)
{
    Dl_info info {};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
        return {};
    fs::path file(info.dli_fname);
    // The main program may be reported by the bare name it was started with.
    if (file.filename() == file) {
        std::error_code error;
        file = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return {};
    }
    std::error_code error;
    fs::path absolute = fs::weakly_canonical(file, error);
    // If canonicalizing fails, the unresolved path still yields a folder.
    return (error ? file : absolute).parent_path();
}

} // namespace tavlo::sys
