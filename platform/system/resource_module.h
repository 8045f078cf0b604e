#pragma once
// Resource modules: the data files that stand in for the system's
// resource-only libraries (a profile image module, the logo library, the
// control's own bitmaps). They are archives, never code, found by file name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/resource_archive.h"
#include "platform/system/resource_id.h"

namespace tavlo::sys {

// Null when no module is loaded. Shared: the module stays in memory until the
// last holder releases it.
using ResourceModuleHandle = std::shared_ptr<const ResourceArchive>;

// The folders searched for a module, in order: `caller_folder` (the folder of
// the server library asking; skipped when empty), then each folder of
// TAVLO_RESOURCE_PATH (':'-separated; empty elements skipped).
std::vector<std::filesystem::path> resource_search_path(const std::filesystem::path& caller_folder);

// Loads a module by file name. A name holding a '/' is a path and is opened
// as it is; a bare name is looked up along resource_search_path(), exactly
// first and then without regard to ASCII case, as the system's file names
// are. No such file gives a null handle, never an error; a file that is
// found but is not a well-formed archive throws ResourceArchiveError.
ResourceModuleHandle load_resource_module(
    const std::string& file_name, const std::filesystem::path& caller_folder = {});

// The bytes of a resource. A null module or a missing resource throws
// ResourceNotFoundError ("Resource <name> not found").
std::vector<std::uint8_t> find_resource(
    const ResourceModuleHandle& module, const ResourceId& name, const ResourceId& type);

bool has_resource(const ResourceModuleHandle& module, const ResourceId& name, const ResourceId& type);

// Drops this holder's reference and nulls the handle.
void release_resource_module(ResourceModuleHandle& module);

// The folder of the shared library (or program) that contains `address`:
// what a server library passes as its caller_folder, taking the address of
// one of its own functions. Empty when the system cannot tell.
std::filesystem::path library_folder_of(const void* address);

} // namespace tavlo::sys
