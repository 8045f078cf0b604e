// The spreadsheet writer: the HTML table document, byte for byte.

#include <gtest/gtest.h>

#include "gerlo/export/tx_xls_file_export.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/edit_properties.h"
#include "tests/gerlo/export/export_test_view.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using grid::AlignHorz;
using grid::EditorKind;
using grid::SummaryKind;
using grid::ValueType;

namespace {

// Opening tag of both the title row and the subtitle row; the Subtitles test finds its second
// occurrence to reach the subtitle cells.
const std::string title_row = "<TR height=20 style='mso-height-source:userset'>\r\n";

// Fixture: t holds the grid view under test, and m_dir receives each written file, which is read
// back as text.
class SpreadsheetWriter : public testing::Test {
protected:
    // Sets every header option before SaveSheet, so each call writes a complete file and returns
    // its whole text. Empty strings and base 0 are the defaults.
    std::string save(const std::string& title = "", const std::string& left = "",
        const std::string& right = "", int row_number_base = 0)
    {
        const auto path = m_dir.path() / "out.xls";
        // A new writer is made on each call, so a test can change the view and call save again;
        // the second save overwrites out.xls.
        TxXlsFileExport writer(t.view, path.string());
        writer.set_title(title);
        writer.set_left_subtitle(left);
        writer.set_right_subtitle(right);
        writer.set_row_number_base(row_number_base);
        writer.SaveSheet();
        return test::file_text(path);
    }

    test::TempDir m_dir;
    test::ExportTestView t;
};

} // namespace

// Checks the whole output in one comparison: the header, the title and subtitle rows, the caption
// row, two data rows and the footer row.
TEST_F(SpreadsheetWriter, TheWholeDocument)
{
    // Width 100 comes out as width=140 on each cell of this column, the same factor that
    // ShortestDecimalForm checks.
    t.add("이름<a&b>", ValueType::String, EditorKind::Text, 100)
        .properties()
        ->set_alignment_horz(AlignHorz::Right);
    auto& amount = t.add("금액", ValueType::Currency, EditorKind::Currency, 33);
    amount.properties()->set_alignment_horz(AlignHorz::Right);
    // The cast relies on a column with EditorKind::Currency carrying currency edit properties; the
    // ",0" format gives 1,234,567.
    static_cast<grid::CurrencyEditProperties*>(amount.properties())->set_display_format(",0");
    amount.set_footer_summary(SummaryKind::Sum, ",0");
    t.add("확인", ValueType::Boolean, EditorKind::CheckBox, 20);
    // The second record leaves the amount and the check empty: its amount cell comes out empty,
    // and its check cell reads False.
    t.records({ { "A<b> & c", "1234567", "true" }, { "김", "", "" } });
    t.indicator(true);
    t.footer(true);

    // Worked numbers: the table width 214.2 is 140 + 46.2 + 28, the scaled widths of the three
    // data columns only. The title spans 4 cells, which is 3 columns plus the indicator, and the
    // subtitles split that as 2 + 2. Titles and captions are written as given, while data text is
    // escaped (A&lt;b&gt;). With base 1 the rows are numbered 1 and 2 and the footer 3. The footer
    // holds the sum in the amount column and empty cells in the others.
    EXPECT_EQ(save("거래<내역>", "조회일<br>2024", "지점 & 부서", 1),
        "<HTML>\r\n  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KSC5601\"><HEAD>\r\n"
        "<BODY>\r\n<TABLE ALIGN=\"center\" x:str border=1 cellpadding=0 cellspacing=0 width=214.2"
        " style='border-collapse:collapse;table-layout:fixed'>"
            + title_row + " <TD colspan=4 style='solid black' ALIGN=\"CENTER\">거래<내역></TD>\r\n</TR>\r\n"
            + title_row
            + " <TD colspan=2 style='solid black' ALIGN=\"LEFT\">조회일<br>2024</TD>"
              " <TD colspan=2 style='solid black' ALIGN=\"LEFT\">지점 & 부서</TD>\r\n</TR>\r\n"
              "<TR height=18><TD style='border-top:none'></TD>\r\n"
              "<TD style='border-top:none'>이름<a&b></TD>\r\n"
              "<TD style='border-top:none'>금액</TD>\r\n"
              "<TD style='border-top:none'>확인</TD>\r\n</TR>\r\n"
              "<TR height=18>\r\n<TD>1</TD>\r\n"
              "<TD STYLE=\"vnd.ms-excel.numberformat:@\" text-align=\"right\" SDNUM=\"1042;0;@\" "
              "width=140>A&lt;b&gt; &amp; "
              "c</TD>\r\n"
              "<TD ALIGN=\"right\" width=46.2>1,234,567</TD>\r\n"
              "<TD width=28>True</TD>\r\n</TR>\r\n"
              "<TR height=18>\r\n<TD>2</TD>\r\n"
              "<TD STYLE=\"vnd.ms-excel.numberformat:@\" text-align=\"right\" SDNUM=\"1042;0;@\" "
              "width=140>김</TD>\r\n"
              "<TD ALIGN=\"right\" width=46.2></TD>\r\n"
              "<TD width=28>False</TD>\r\n</TR>\r\n"
              "<TD>3</TD>\r\n"
              "<TD STYLE=\"vnd.ms-excel.numberformat:@\" text-align=\"right\" SDNUM=\"1042;0;@\" "
              "width=140></TD>\r\n"
              "<TD ALIGN=\"right\" width=46.2>1,234,567</TD>\r\n"
              "<TD width=28></TD>\r\n"
              "</TABLE>\r\n</BODY></HTML>");
}

namespace {

// One parameter row: the column count, whether the indicator is shown, the two subtitles, and the
// exact text expected between the second title row's tag and its "</TR>".
struct SubtitleCase {
    const char* name;
    int columns;
    bool indicator;
    const char* left;
    const char* right;
    std::string cells;
};

class Subtitles : public testing::TestWithParam<SubtitleCase> { };

} // namespace

// Uses its own view and directory rather than the fixture, because a parameterized test has no
// SpreadsheetWriter members.
TEST_P(Subtitles, SpanEveryColumn)
{
    const SubtitleCase& c = GetParam();
    test::TempDir dir;
    test::ExportTestView t;
    for (int i = 0; i < c.columns; ++i)
        t.add("c" + std::to_string(i));
    t.indicator(c.indicator);
    TxXlsFileExport writer(t.view, (dir.path() / "s.xls").string());
    writer.set_left_subtitle(c.left);
    writer.set_right_subtitle(c.right);
    writer.SaveSheet();
    const std::string text = test::file_text(dir.path() / "s.xls");
    // The first find locates the title row; searching again from one character past it finds the
    // subtitle row. begin then points just after that row's opening tag.
    const std::size_t begin = text.find(title_row, text.find(title_row) + 1) + title_row.size();
    EXPECT_EQ(text.substr(begin, text.find("\r\n</TR>", begin) - begin), c.cells);
    // The title row has no title text, yet it still spans every column plus the indicator cell.
    // For example, 3 columns with the indicator give "colspan=4 ".
    const std::string colspan = "colspan=" + std::to_string(c.columns + (c.indicator ? 1 : 0)) + " ";
    EXPECT_NE(text.find(" <TD " + colspan + "style='solid black' ALIGN=\"CENTER\"></TD>"), std::string::npos);
}

// The left cell spans half the total, rounded down, and the right cell spans the rest: 4 gives 2 +
// 2 and 5 gives 2 + 3. With no right subtitle, the left cell spans all columns. An empty left
// subtitle still keeps its own cell.
INSTANTIATE_TEST_SUITE_P(Cases, Subtitles,
    testing::Values(
        SubtitleCase { "ThreeAndIndicator", 3, true, "L", "R",
            " <TD colspan=2 style='solid black' ALIGN=\"LEFT\">L</TD> <TD colspan=2 style='solid black' "
            "ALIGN=\"LEFT\">R</TD>" },
        SubtitleCase { "FiveSplitTwoThree", 5, false, "L", "R",
            " <TD colspan=2 style='solid black' ALIGN=\"LEFT\">L</TD> <TD colspan=3 style='solid black' "
            "ALIGN=\"LEFT\">R</TD>" },
        SubtitleCase {
            "NoRightSubtitle", 3, true, "L", "", " <TD colspan=4 style='solid black' ALIGN=\"LEFT\">L</TD>" },
        SubtitleCase { "EmptyLeftStillTwoCells", 2, false, "", "R",
            " <TD colspan=1 style='solid black' ALIGN=\"LEFT\"></TD> <TD colspan=1 style='solid black' "
            "ALIGN=\"LEFT\">R</TD>" }),
    tavlo::test::RowName());

// Only the Text editor gets the text number format and a text-align that follows the column's
// alignment, left by default. The Date column shows its Center alignment as ALIGN. Mask, HyperLink
// and columns without an editor get only their width.
TEST_F(SpreadsheetWriter, CellAttributesByEditorKind)
{
    t.add("t", ValueType::String, EditorKind::Text, 10);
    t.add("d", ValueType::DateTime, EditorKind::Date, 10).properties()->set_alignment_horz(AlignHorz::Center);
    t.add("m", ValueType::String, EditorKind::Mask, 10);
    t.add("h", ValueType::String, EditorKind::HyperLink, 10);
    t.add("none", ValueType::String, std::nullopt, 10);
    t.records({ { "x", "2024-01-15", "m", "h", "n" } });
    const std::string text = save();
    EXPECT_NE(text.find("<TD STYLE=\"vnd.ms-excel.numberformat:@\" text-align=\"left\" SDNUM=\"1042;0;@\" "
                        "width=14>x</TD>\r\n"
                        "<TD ALIGN=\"center\" width=14>2024-01-15</TD>\r\n"
                        "<TD width=14>m</TD>\r\n<TD width=14>h</TD>\r\n<TD width=14>n</TD>\r\n"),
        std::string::npos)
        << text;
}

// With no indicator there is no number cell. The group header rows are not written; each group
// ends with a summary row whose grouped cell is empty and which holds the sum: A gives 1 + 2 = 3,
// and B gives 4.
TEST_F(SpreadsheetWriter, GroupSummaryRowsWithoutIndicatorAndTheFooterNumber)
{
    auto& branch = t.add("지점", ValueType::String, std::nullopt, 10);
    t.add("금액", ValueType::Integer, std::nullopt, 10).set_group_footer_summary(SummaryKind::Sum, "");
    t.records({ { "A", "1" }, { "A", "2" }, { "B", "4" } });
    // Grouping is set after the records are added, and always_expanded makes every record row
    // appear under its group.
    branch.set_group_index(0);
    t.view.data_view().set_always_expanded(true);
    const std::string text = save();
    const std::string body = text.substr(text.find("<TR height=18>\r\n"));
    EXPECT_EQ(body,
        "<TR height=18>\r\n<TD width=14>A</TD>\r\n<TD width=14>1</TD>\r\n</TR>\r\n"
        "<TR height=18>\r\n<TD width=14>A</TD>\r\n<TD width=14>2</TD>\r\n</TR>\r\n"
        "<TR height=18>\r\n<TD width=14></TD>\r\n<TD width=14>3</TD>\r\n</TR>\r\n"
        "<TR height=18>\r\n<TD width=14>B</TD>\r\n<TD width=14>4</TD>\r\n</TR>\r\n"
        "<TR height=18>\r\n<TD width=14></TD>\r\n<TD width=14>4</TD>\r\n</TR>\r\n"
        "</TABLE>\r\n</BODY></HTML>");
}

// Ten rows from base 1 are numbered 1 to 10, and the footer follows as 11. N has no footer
// summary, so the footer's value cell is empty.
TEST_F(SpreadsheetWriter, TenRowsNumberTheFooterEleven)
{
    t.add("N", ValueType::Integer, std::nullopt, 10);
    for (int i = 0; i < 10; ++i)
        t.records({ { "1" } });
    t.indicator(true);
    t.footer(true);
    const std::string text = save("", "", "", 1);
    EXPECT_NE(
        text.find(
            "<TD>10</TD>\r\n<TD width=14>1</TD>\r\n</TR>\r\n<TD>11</TD>\r\n<TD width=14></TD>\r\n</TABLE>"),
        std::string::npos)
        << text;
}

// With no records, the caption row is followed directly by the footer cells, which are one empty
// cell for the single column.
TEST_F(SpreadsheetWriter, NoRowsAndNoHeaders)
{
    t.add("A", ValueType::String, std::nullopt, 10);
    t.footer(true);
    const std::string empty = save();
    EXPECT_EQ(empty.substr(empty.find("<TR height=18>")),
        "<TR height=18><TD style='border-top:none'>A</TD>\r\n</TR>\r\n<TD "
        "width=14></TD>\r\n</TABLE>\r\n</BODY></HTML>");

    // The same fixture is saved a second time with captions and footer turned off and one record
    // added.
    t.column_headers(false);
    t.footer(false);
    t.records({ { "v" } });
    const std::string rows = save();
    // Adding 7 skips the "</TR>\r\n" that ends the subtitle row, so the rest must begin with the
    // data row.
    EXPECT_EQ(rows.substr(rows.find("</TR>\r\n<TR height=18>") + 7),
        "<TR height=18>\r\n<TD width=14>v</TD>\r\n</TR>\r\n</TABLE>\r\n</BODY></HTML>")
        << "the subtitle row is followed by the first data row";
}

// Widths are scaled by 1.4 and printed in their shortest decimal form: 100 → "140", 33 → "46.2", 0
// → "0".
TEST(SpreadsheetWidth, ShortestDecimalForm)
{
    EXPECT_EQ(spreadsheet_width(100), "140");
    EXPECT_EQ(spreadsheet_width(33), "46.2");
    EXPECT_EQ(spreadsheet_width(0), "0");
}
