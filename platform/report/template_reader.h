#pragma once
// Reads a template in the engine's XML format (see TemplateWriter). Anything
// that is not a well-formed template of a version this engine knows (broken
// XML, unknown elements or attributes, missing attributes, values out of
// range, duplicate names, absurd counts, damaged pictures) raises a
// TemplateError naming the line and column. A report loaded into is changed
// only when the whole template reads.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/report/report.h"

namespace tavlo::report {

class TemplateReader {
public:
    static std::unique_ptr<Report> read(std::string_view xml);
    static std::unique_ptr<Report> read_file(const std::filesystem::path& path);

    // Replaces the report's template (Report::adopt_template) with the one
    // read; on error the report stays exactly as it was.
    static void load(Report& report, std::string_view xml);
    static void load_file(Report& report, const std::filesystem::path& path);
};

} // namespace tavlo::report
