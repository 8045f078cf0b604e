/*
 * Builds a one-band grid view for the export tests, fills it with columns and text records,
 * switches its indicator, footer and header display options, and reads back what the writers and
 * the log produced. Each option setter copies the whole option set and writes it back, so one call
 * changes only its own flag.
 */
#include "tests/gerlo/export/export_test_view.h"

#include <fstream>
#include <iterator>

#include "gerlo/common/log_file.h"
#include "gerlo/common/special_folders.h"
#include "platform/base/code_page.h"
#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"

namespace tavlo::test {

ExportTestView::ExportTestView()
{
    // Columns added later go into this band, band 0.
    view.add_band();
}

grid::BandedColumn& ExportTestView::add(
    const std::string& caption, grid::ValueType type, std::optional<grid::EditorKind> editor, int width)
{
    grid::BandedColumn& column = view.add_column(type);
    column.set_caption(caption);
    column.set_width(width);
    // With no editor the column gets no properties; the default argument creates a text editor.
    if (editor)
        column.create_properties(*editor);
    return column;
}

void ExportTestView::records(std::initializer_list<std::vector<std::string_view>> rows)
{
    for (const auto& fields : rows)
        view.data().append_texts(fields);
}

void ExportTestView::indicator(bool shown)
{
    grid::ViewDisplayOptions options = view.display_options();
    options.indicator = shown;
    view.set_display_options(options);
}

void ExportTestView::footer(bool shown)
{
    grid::ViewDisplayOptions options = view.display_options();
    options.footer = shown;
    view.set_display_options(options);
}

void ExportTestView::column_headers(bool shown)
{
    grid::ViewDisplayOptions options = view.display_options();
    options.column_headers = shown;
    view.set_display_options(options);
}

std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file yields an empty string rather than an error.
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::string file_text(const std::filesystem::path& path)
{
    return base::ansi_to_utf8(file_bytes(path));
}

void log_on()
{
    const std::filesystem::path flag
        = std::filesystem::path(gerlo::GetProgramFilesFolder()) / "Common Files" / "TavloLog.flag";
    // A fresh test root lacks this folder, so it is made before the flag is written.
    std::filesystem::create_directories(flag.parent_path());
    std::ofstream(flag).put('\n');
}

std::vector<std::string> log_messages()
{
    std::vector<std::string> messages;
    std::ifstream in(gerlo::GetLogFileName(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // getline drops only the '\n', so a CRLF line still ends in a '\r' that has to be cut.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Everything through the first "] " is the stamp: "[stamp] Saved" yields "Saved", and a
        // line without "] " is kept whole.
        const std::size_t end = line.find("] ");
        messages.push_back(base::ansi_to_utf8(end == std::string::npos ? line : line.substr(end + 2)));
    }
    return messages;
}

} // namespace tavlo::test
