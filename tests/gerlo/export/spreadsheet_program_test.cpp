// A real spreadsheet program reads our files: LibreOffice Calc, headless,
// converts an exported .xls to CSV, and every cell must be what the grid
// shows. The text files are read back through code page 949 and compared
// with the same table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "gerlo/export/tx_text_file_export.h"
#include "gerlo/export/tx_xls_file_export.h"
#include "platform/base/code_page.h"
#include "platform/base/format_settings_scope.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/currency_edit_properties.h"
#include "tests/gerlo/export/export_test_view.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using grid::EditorKind;
using grid::SummaryKind;
using grid::ValueType;
namespace fs = std::filesystem;

namespace {

using Table = std::vector<std::vector<std::string>>;

// The office program on the PATH, or empty.
std::string find_soffice()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        for (const char* name : { "soffice", "libreoffice" })
            if (!folder.empty() && fs::exists(fs::path(folder) / name))
                return (fs::path(folder) / name).string();
    }
    return {};
}

// RFC 4180 fields: quoted fields may hold commas, quotes and line breaks.
Table parse_csv(const std::string& text)
{
    Table rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
        } else if (c != '\r') {
            field.push_back(c);
        }
    }
    if (!field.empty() || !rows.back().empty())
        rows.back().push_back(std::move(field));
    else
        rows.pop_back();
    return rows;
}

Table split_lines(const std::string& text, char separator)
{
    Table rows;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t bar = line.find(separator); bar != std::string::npos;
             bar = line.find(separator, start)) {
            cells.push_back(line.substr(start, bar - start));
            start = bar + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

std::string without_commas(std::string text)
{
    std::erase(text, ',');
    return text;
}

// The grid of the comparison: Korean captions, a text column of codes with
// leading zeros, currency with thousands separators, dates, a check column
// (one record without a value), markup in a value, one grouping level with
// group sums, a footer, and row numbers from 1.
struct GridUnderTest {
    GridUnderTest()
    {
        auto& branch = t.add("지점");
        t.add("고객명");
        t.add("코드");
        auto& amount = t.add("거래금액", ValueType::Currency, EditorKind::Currency);
        static_cast<grid::CurrencyEditProperties*>(amount.properties())->set_display_format(",0");
        amount.set_group_footer_summary(SummaryKind::Sum, ",0");
        amount.set_footer_summary(SummaryKind::Sum, ",0");
        t.add("거래일", ValueType::DateTime, EditorKind::Date);
        t.add("승인", ValueType::Boolean, EditorKind::CheckBox);
        t.records({ { "강남", "김민수", "007", "1234567", "2024-01-15", "true" },
            { "강남", "Lee <b> & Co", "0012", "-5000", "2024-02-29", "false" },
            { "본점", "박지우", "110", "250000", "2023-12-31", "" } });
        branch.set_group_index(0);
        t.view.data_view().set_always_expanded(true);
        t.indicator(true);
        t.footer(true);
    }

    // What the grid shows, row by row, below the title and subtitle rows:
    // the headers, data and group summary rows, the footer.
    static Table shown()
    {
        return {
            { "", "지점", "고객명", "코드", "거래금액", "거래일", "승인" },
            { "2", "강남", "김민수", "007", "1,234,567", "2024-01-15", "True" },
            { "3", "강남", "Lee <b> & Co", "0012", "-5,000", "2024-02-29", "False" },
            { "4", "", "", "", "1,229,567", "", "" },
            { "5", "본점", "박지우", "110", "250,000", "2023-12-31", "False" },
            { "5", "", "", "", "250,000", "", "" },
            { "6", "", "", "", "1,479,567", "", "" },
        };
    }

    base::FormatSettingsScope formats;
    test::ExportTestView t;
};

} // namespace

TEST(SpreadsheetProgram, LibreOfficeReadsEveryCellAsTheGridShowsIt)
{
    const std::string soffice = find_soffice();
    ASSERT_FALSE(soffice.empty())
        << "LibreOffice Calc is not installed (soffice is not on the PATH): install "
           "libreoffice-calc-nogui, as scripts/install-deps.sh does";
    GridUnderTest grid;
    test::TempDir dir;
    const fs::path sheet = dir.path() / "거래.xls";
    {
        TxXlsFileExport writer(grid.t.view, sheet.string());
        writer.set_title("거래 내역");
        writer.set_left_subtitle("조회 조건");
        writer.set_right_subtitle("지점 & 부서");
        writer.set_row_number_base(1);
        writer.SaveSheet();
    }
    const std::string command = "'" + soffice + "' -env:UserInstallation=file://"
        + (dir.path() / "profile").string()
        + " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '"
        + dir.path().string() + "' '" + sheet.string() + "' > '" + (dir.path() / "soffice.log").string()
        + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::file_bytes(dir.path() / "soffice.log");
    const fs::path csv = dir.path() / "거래.csv";
    ASSERT_TRUE(fs::exists(csv)) << test::file_bytes(dir.path() / "soffice.log");

    const Table read = parse_csv(test::file_bytes(csv));
    const Table shown = GridUnderTest::shown();
    ASSERT_EQ(read.size(), shown.size() + 2) << test::file_bytes(csv);
    EXPECT_EQ(read[0][0], "거래 내역");
    EXPECT_EQ(read[1][0], "조회 조건");
    EXPECT_EQ(read[1][3], "지점 & 부서") << "the right subtitle spans the last 3 of 7 columns";
    for (std::size_t r = 0; r < shown.size(); ++r) {
        ASSERT_EQ(read[r + 2].size(), shown[r].size()) << "row " << r;
        for (std::size_t c = 0; c < shown[r].size(); ++c) {
            // The spreadsheet reads currency as numbers; the value is what counts.
            const bool amount = c == 4 && r > 0;
            EXPECT_EQ(amount ? without_commas(read[r + 2][c]) : read[r + 2][c],
                amount ? without_commas(shown[r][c]) : shown[r][c])
                << "row " << r << ", column " << c;
        }
    }
}

TEST(SpreadsheetProgram, TextFilesReadBackThroughCodePage949)
{
    GridUnderTest grid;
    test::TempDir dir;
    const fs::path path = dir.path() / "grid.txt";
    TxTextFileExport writer(grid.t.view, path.string());
    writer.set_row_number_base(1);
    writer.Execute();
    Table read = split_lines(test::file_text(path), '|');
    Table shown = GridUnderTest::shown();
    // The header line starts with an empty row-number cell, spelled "|".
    EXPECT_EQ(read, shown);

    TxTextFileExport fixed(grid.t.view, path.string());
    fixed.set_row_number_base(1);
    fixed.set_separated(0);
    fixed.Execute();
    const std::string text = test::file_text(path);
    std::stringstream lines(text);
    std::string line;
    std::getline(lines, line);
    for (std::size_t r = 1; std::getline(lines, line); ++r) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Right-aligned fields: the shown texts, each ending where its
        // column's field ends.
        std::string expected;
        const std::vector<int>& widths = fixed.column_widths();
        expected += shown[r][0];
        for (std::size_t c = 1; c < shown[r].size(); ++c) {
            const std::string& cell = shown[r][c];
            const int length = static_cast<int>(base::ansi_length(cell));
            expected
                += std::string(static_cast<std::size_t>(std::max(0, widths[c - 1] - length)), ' ') + cell;
        }
        EXPECT_EQ(line, expected) << "line " << r;
    }
}
