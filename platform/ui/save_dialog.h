#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavlo::ui {

class Form;

// The save-file dialog: a component keeping its settings between runs, like
// the classic one. A filter is "description|patterns" pairs joined by "|"
// ("Excel files (*.xls)|*.XLS"); filter_index counts from 1. When the chosen
// name has no extension and default_ext is set, the chosen filter's own
// extension is appended (default_ext when that filter has none, such as
// "*.*").
class SaveDialog {
public:
    std::string initial_dir;
    std::string file_name;
    std::string filter;
    int filter_index = 1;
    std::string default_ext;
    std::string title;
    bool overwrite_prompt = false;

    // Runs the dialog modally; true when a name was chosen (file_name then
    // holds the full path and initial_dir its folder).
    bool execute(Form* owner = nullptr);

    // The (description, patterns) pairs of a filter text.
    static std::vector<std::pair<std::string, std::string>> parse_filter(const std::string& filter);
    // The name with the extension rule applied.
    static std::string apply_default_extension(
        const std::string& name, const std::string& filter, int filter_index, const std::string& default_ext);
    // Whether a file name matches one of the ";"-separated patterns
    // ("*" and "?" wildcards, letter case ignored).
    static bool matches(const std::string& name, const std::string& patterns);
};

} // namespace tavlo::ui
