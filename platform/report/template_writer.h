#pragma once
// Saves a report's template (pages, bands, objects, the variable list and the
// template's initial values of script variables) in the engine's XML format.
// The owner's script variables, datasets, hooks and the values of cross tabs
// are not part of a template.

#include <filesystem>
#include <string>

namespace tavlo::report {

class Report;

class TemplateWriter {
public:
    static std::string write(const Report& report);
    // Writes beside the target and renames, so a failed save leaves the old
    // file whole. Throws std::runtime_error when the file cannot be written.
    static void write_file(const Report& report, const std::filesystem::path& path);
};

} // namespace tavlo::report
