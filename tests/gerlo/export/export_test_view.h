#pragma once
// A small banded view for the writers' tests, the files they write read
// back, and the control's log of this test's system root.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/editor_kind.h"

namespace tavlo::test {

struct ExportTestView {
    ExportTestView();

    // A column at the end of band 0's row 0 (or of `row` of `band`).
    grid::BandedColumn& add(const std::string& caption, grid::ValueType type = grid::ValueType::String,
        std::optional<grid::EditorKind> editor = grid::EditorKind::Text, int width = 100);
    // Records from field texts, one string per item.
    void records(std::initializer_list<std::vector<std::string_view>> rows);
    void indicator(bool shown);
    void footer(bool shown);
    void column_headers(bool shown);

    grid::BandedTableView view;
};

// The file's bytes, and the same read as code page 949 into UTF-8.
std::string file_bytes(const std::filesystem::path& path);
std::string file_text(const std::filesystem::path& path);

// Switches the control's log on for this test and reads its lines back
// (messages only, without their time stamps).
void log_on();
std::vector<std::string> log_messages();

} // namespace tavlo::test
