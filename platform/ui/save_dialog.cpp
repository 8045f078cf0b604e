/*
 * Static helpers behind SaveDialog split a filter text into description and pattern pairs, match
 * file names against wildcard lists, and add the default extension. execute() runs SaveDialogForm
 * modally and copies the chosen path, its folder and the filter index back into the settings. The
 * form uses the same helpers, so listing and naming follow one set of rules.
 */
#include "platform/ui/save_dialog.h"

#include <filesystem>

#include "platform/text/ascii_case.h"
#include "platform/ui/save_dialog_form.h"

namespace tavlo::ui {

namespace {

// Matches all of s against pattern p, comparing letters through lower_ascii; '?' takes any one
// character.
bool glob(const char* p, const char* s)
{
    // Iterative wildcard match with one back-tracking point.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*s) {
        if (*p == '?' || (*p && text::lower_ascii(*p) == text::lower_ascii(*s))) {
            ++p;
            ++s;
        } else if (*p == '*') {
            star = p++;
            resume = s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc*" accepts "abc".
    while (*p == '*')
        ++p;
    return *p == 0;
}

} // namespace

std::vector<std::pair<std::string, std::string>> SaveDialog::parse_filter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets a trailing "|" give a final empty part; an empty filter gives one empty part and
    // so no pairs.
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        out.emplace_back(parts[i], parts[i + 1]);
    // A lone final part with text, such as "*.txt", serves as both description and patterns; an
    // empty one, as from "A|B|", is dropped.
    if (parts.size() % 2 == 1 && !parts.back().empty())
        out.emplace_back(parts.back(), parts.back());
    return out;
}

std::string SaveDialog::apply_default_extension(
    const std::string& name, const std::string& filter, int filter_index, const std::string& default_ext)
{
    if (name.empty() || default_ext.empty())
        return name;
    // A name that already has an extension, such as "report.xls", is returned unchanged.
    if (std::filesystem::path(name).has_extension())
        return name;
    std::string ext = default_ext;
    const auto filters = parse_filter(filter);
    if (filter_index >= 1 && filter_index <= static_cast<int>(filters.size())) {
        std::string first = filters[filter_index - 1].second;
        first = first.substr(0, first.find(';'));
        // Only a plain "*.ext" first pattern counts, so "*.*" keeps default_ext; with "Excel
        // (*.xls)|*.XLS;*.XLT" and index 1, "book" becomes "book.XLS".
        if (first.size() > 2 && first.compare(0, 2, "*.") == 0
            && first.find_first_of("*?", 2) == std::string::npos)
            ext = first.substr(2);
    }
    // A default_ext written as ".txt" loses its dot so the result has only one.
    if (!ext.empty() && ext.front() == '.')
        ext.erase(0, 1);
    return name + "." + ext;
}

bool SaveDialog::matches(const std::string& name, const std::string& patterns)
{
    std::size_t start = 0;
    while (start <= patterns.size()) {
        const std::size_t semi = patterns.find(';', start);
        std::string pattern
            = patterns.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        // Spaces after a ';' are dropped so "*.a; *.b" works; empty patterns are skipped.
        while (!pattern.empty() && pattern.front() == ' ')
            pattern.erase(0, 1);
        if (!pattern.empty() && glob(pattern.c_str(), name.c_str()))
            return true;
        if (semi == std::string::npos)
            break;
        start = semi + 1;
    }
    return false;
}

bool SaveDialog::execute(Form* owner)
{
    SaveDialogForm form(*this);
    form.set_owner(owner);
    // A cancel or an empty choice leaves every setting untouched.
    if (form.show_modal() != mrOk || form.chosen().empty())
        return false;
    file_name = form.chosen();
    initial_dir = std::filesystem::path(file_name).parent_path().string();
    filter_index = form.filter_index();
    return true;
}

} // namespace tavlo::ui
