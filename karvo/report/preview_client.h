#pragma once

#include <filesystem>
// What the preview window may ask of the report object that owns it.

#include <string>

namespace tavlo::report {
class Report;
struct PreparedReport;
}

namespace tavlo::karvo {

class PreviewClient {
public:
    // The report the window shows (and whose pages the page settings change).
    virtual report::Report& report() = 0;
    // Forgets what earlier preparations left of the grid's row bookkeeping
    // and prepares the report anew. Throws whatever the preparation throws
    // (a value the report object cannot supply, a report that cannot be laid
    // out).
    virtual report::PreparedReport prepare_report() = 0;
    // The template file the report was last loaded from (empty when none):
    // where the designer saves.
    virtual std::filesystem::path template_file() const = 0;

protected:
    ~PreviewClient() = default;
};

} // namespace tavlo::karvo
