// The text writer: bar-separated and fixed-width files in code page 949.

#include <gtest/gtest.h>

#include "gerlo/export/tx_text_file_export.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/currency_edit_properties.h"
#include "tests/gerlo/export/export_test_view.h"
#include "tests/support/temp_root.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using grid::EditorKind;
using grid::SummaryKind;
using grid::ValueType;

namespace {

// Fixture: t holds the view, and each save writes out.txt in m_dir, then reads it back.
class TextWriter : public testing::Test {
protected:
    // Writes the view in a layout and returns the file as UTF-8.
    std::string save(bool separated, int row_number_base = 0, std::vector<std::string> filters = {})
    {
        const auto path = m_dir.path() / "out.txt";
        TxTextFileExport writer(t.view, path.string());
        // The writer takes 1 for the bar-separated layout and 0 for fixed width.
        writer.set_separated(separated ? 1 : 0);
        writer.set_row_number_base(row_number_base);
        // A filter is given per column by index, so filters[0] applies to the first column, and
        // columns past the list get none.
        for (int i = 0; i < static_cast<int>(filters.size()); ++i)
            writer.SetColumnFilter(i, filters[i]);
        writer.Execute();
        return test::file_text(path);
    }

    // Ten rows numbered 1..10 in one Integer column with a sum footer.
    void ten_rows()
    {
        // The sum of 1..10 is 55; with the footer on, it is written after the ten rows.
        t.add("N", ValueType::Integer, std::nullopt).set_footer_summary(SummaryKind::Sum, "");
        for (int i = 1; i <= 10; ++i) {
            const std::string text = std::to_string(i);
            t.records({ { text } });
        }
        t.indicator(true);
        t.footer(true);
    }

    test::TempDir m_dir;
    test::ExportTestView t;
};

} // namespace

// Each value, the empty ones included, is followed by a bar. A bar inside a value ("a|b") is
// written as it is. Without the indicator there is no leading number field.
TEST_F(TextWriter, BarSeparatedWithoutIndicator)
{
    t.add("이름");
    t.add("메모");
    t.records({ { "김민수", "" }, { "Lee", "a|b" } });
    EXPECT_EQ(save(true), "이름|메모|\r\n김민수||\r\nLee|a|b|\r\n");
}

TEST_F(TextWriter, RowNumbersAndTheFooterEndingTheFile)
{
    ten_rows();
    const std::string bars = save(true, 1);
    // The indicator caption is empty, so the header line starts with a bar. Row numbers start at
    // the base, 1.
    EXPECT_EQ(bars.substr(0, 11), "|N|\r\n1|1|\r\n");
    EXPECT_NE(bars.find("\r\n10|10|\r\n11|55|"), std::string::npos) << bars;
    // The footer takes the next number, 11, after ten rows, and its line has no "\r\n".
    EXPECT_EQ(bars.substr(bars.size() - 6), "11|55|") << "the footer ends the file without a line end";

    // Fixed width: the row number is 2 wide, the values as wide as "55".
    const std::string fixed = save(false, 1);
    // Captions keep their bars even in fixed width. Values are right-aligned to the column width:
    // " 1" for a width of 2.
    EXPECT_EQ(fixed.substr(0, 13), "|N|\r\n 1 1\r\n 2");
    EXPECT_NE(fixed.find("\r\n1010\r\n1155"), std::string::npos) << fixed;
    EXPECT_EQ(fixed.substr(fixed.size() - 4), "1155");
}

TEST_F(TextWriter, FixedWidthsCountBytesOfTheCodePage)
{
    t.add("수", ValueType::Integer, std::nullopt).set_footer_summary(SummaryKind::Sum, "");
    t.add("이름");
    t.records({ { "7", "가나다" }, { "1234", "a" } });
    t.footer(true);
    TxTextFileExport writer(t.view, (m_dir.path() / "w.txt").string());
    writer.set_separated(0);
    writer.Execute();
    // Widths are measured in code page 949 bytes: 4 for "1234" and the footer 1241, and 6 for
    // "가나다".
    EXPECT_EQ(writer.column_widths(), (std::vector { 4, 6 })) << "three Hangul syllables are 6 bytes";
    // Worked footer: 7 + 1234 = 1241. The name column has no summary, so its footer is 6 spaces,
    // which pads it to width.
    EXPECT_EQ(test::file_text(m_dir.path() / "w.txt"), "수|이름|\r\n   7가나다\r\n1234     a\r\n1241      ");
    // Byte count traced: "수|이름|\r\n" is 10 bytes, each of the two rows is 12, and the footer is
    // 10, which makes 44.
    EXPECT_EQ(test::file_bytes(m_dir.path() / "w.txt").size(), 44u) << "code page 949, no byte-order mark";
}

TEST_F(TextWriter, SaveFiltersApplyToValuesAndAreMeasured)
{
    auto& amount = t.add("금액", ValueType::Currency, EditorKind::Currency);
    static_cast<grid::CurrencyEditProperties*>(amount.properties())->set_display_format(",0원");
    t.add("x");
    t.records({ { "1234", "keep" }, { "56", "" } });
    // With filter "N", the currency column is written as the plain number instead of in its ",0원"
    // format. With filter "x", the second column's values come out empty.
    EXPECT_EQ(save(true, 0, { "N", "x" }), "금액|x|\r\n1234||\r\n56||\r\n");
    // The lowercase filter "n" also gives the plain number. Widths are measured on the filtered
    // text: 4 for "1234" pads "56" to "  56", and "keep" sets the width of the unfiltered column.
    EXPECT_EQ(save(false, 0, { "n" }), "금액|x|\r\n1234keep\r\n  56    \r\n");
}

TEST_F(TextWriter, CheckColumnWithoutValueIsFalse)
{
    t.add("확인", ValueType::Boolean, EditorKind::CheckBox);
    t.records({ { "" }, { "true" } });
    // An empty check value is written as False, and "true" is written as True.
    EXPECT_EQ(save(true), "확인|\r\nFalse|\r\nTrue|\r\n");
}

TEST_F(TextWriter, GroupSummariesCloseInnermostFirst)
{
    auto& branch = t.add("지점");
    auto& kind = t.add("구분");
    t.add("금액", ValueType::Integer, std::nullopt).set_group_footer_summary(SummaryKind::Sum, "");
    t.records({ { "A", "x", "1" }, { "A", "y", "2" }, { "B", "x", "4" } });
    branch.set_group_index(0);
    kind.set_group_index(1);
    t.view.data_view().set_always_expanded(true);
    // The first header field is empty because the indicator is shown; both grouped columns keep
    // their own fields.
    t.indicator(true);
    // Rows: A(0) x(1) d(2) y(3) d(4) B(5) x(6) d(7). Grouped columns stay
    // visible; summary rows show the number of the row that closes them.
    EXPECT_EQ(save(true),
        "|지점|구분|금액|\r\n"
        "2|A|x|1|\r\n3|||1|\r\n"
        "4|A|y|2|\r\n5|||2|\r\n5|||3|\r\n"
        "7|B|x|4|\r\n7|||4|\r\n7|||4|\r\n");
}

TEST_F(TextWriter, EmptyViewAndHiddenHeaders)
{
    t.add("A");
    t.footer(true);
    t.indicator(true);
    // With no rows, the footer still takes the base as its number, here 1. Its value field is
    // empty because A has no summary.
    EXPECT_EQ(save(true, 1), "|A|\r\n1||") << "no rows: headers, then the footer numbered from the base";
    t.column_headers(false);
    t.footer(false);
    t.records({ { "v" } });
    // With captions and footer hidden, the file holds only the data row, numbered from the default
    // base 0.
    EXPECT_EQ(save(true), "0|v|\r\n");
}

TEST_F(TextWriter, TwoHeaderRowsBeginWithTheIndicatorBar)
{
    t.add("위");
    t.add("아래").set_row_index(1);
    t.indicator(true);
    t.records({ { "1", "2" } });
    // A column moved to row 1 gives a second caption line, and each caption line starts with the
    // indicator's bar. The data line packs row number 0 with values 1 and 2, each 1 wide.
    EXPECT_EQ(save(false), "|위|\r\n|아래|\r\n012\r\n") << "captions keep their bars in fixed width";
}
