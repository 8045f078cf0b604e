/*
 * Tests grid painting. It compares a golden PNG screenshot of a grouped banded grid, swaps in
 * painter overrides, and checks custom check-box glyphs and grid line colours. It checks that
 * painting covers every pixel and the order in which data-cell styles resolve through
 * BandedViewPaintSource. It checks that TextLayoutCache draws just as the canvas does and stays
 * bounded. BankGrid builds the shared form. The tests take rectangles from GridViewInfo after a
 * render and probe pixels in the captured picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/banded_view_paint_source.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/text_layout_cache.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "tests/support/grid_form.h"
#include "tests/support/png_compare.h"
#include "tests/support/temp_root.h"

namespace tavlo::grid {
namespace {

std::filesystem::path golden(const std::string& name)
{
    // Golden images live under the source tree, so the path is built from test::source_dir(), not
    // from the working directory.
    return test::source_dir() / "tests" / "platform" / "grid" / "golden" / name;
}

// A grouped, banded grid: a parent band over two child bands and a third
// band; a two-row band; a footer with sums, group footers, the indicator,
// check boxes and a focused, selected row.
struct BankGrid : tavlo::test::GridForm {
    // Set in the constructor to the view the grid creates.
    BandedTableView* view = nullptr;

    // The enum order is the order in which the constructor adds columns, so these values serve as
    // column indices in data.set_value and view->column().
    enum Item { Branch, No, Customer, Memo, Amount, Fee, Checked, Day };

    BankGrid()
    {
        // The form is 720 by 400, the same size EveryPixelIsPainted paints into.
        make(720, 400);
        view = &grid->create_view();

        ViewDisplayOptions display = view->display_options();
        display.indicator = true;
        display.footer = true;
        display.band_headers = true;
        display.group_footers = GroupFooterMode::WhenExpanded;
        view->set_display_options(display);

        // deal is the parent of basic and money, and state stands beside it; widths are set only
        // on the bands with no child bands.
        Band& deal = view->add_band();
        deal.set_caption("거래 정보");
        deal.set_header_align_horz(AlignHorz::Center);
        Band& basic = view->add_band();
        basic.set_caption("기본");
        basic.set_parent_index(deal.index());
        basic.set_width(250);
        Band& money = view->add_band();
        money.set_caption("금액");
        money.set_parent_index(deal.index());
        money.set_width(220);
        Band& state = view->add_band();
        state.set_caption("상태");
        state.set_header_align_horz(AlignHorz::Center);
        state.set_width(170);

        // Branch is hidden but is later grouped on, so its value appears in the group rows
        // instead.
        column("지점", ValueType::String, EditorKind::Text, basic, 0, 60).set_visible(false);
        column("번호", ValueType::Integer, EditorKind::Text, basic, 0, 60);
        column("고객명", ValueType::String, EditorKind::Text, basic, 0, 190);
        // Memo sits in row 1 of basic, which makes basic a two-row band under number and customer.
        column("메모", ValueType::String, EditorKind::Text, basic, 1, 250);
        BandedColumn& amount = column("금액", ValueType::Currency, EditorKind::Currency, money, 0, 120);
        amount.properties()->set_alignment_horz(AlignHorz::Right);
        // The cast relies on create_properties(EditorKind::Currency) having made currency
        // properties for this column.
        static_cast<CurrencyEditProperties*>(amount.properties())->set_display_format(",0.##;-,0.##");
        amount.set_header_align_horz(AlignHorz::Right);
        amount.set_footer_align_horz(AlignHorz::Right);
        BandedColumn& fee = column("수수료", ValueType::Currency, EditorKind::Currency, money, 0, 100);
        fee.properties()->set_alignment_horz(AlignHorz::Right);
        static_cast<CurrencyEditProperties*>(fee.properties())->set_display_format(",0.##;-,0.##");
        fee.set_footer_align_horz(AlignHorz::Right);
        BandedColumn& checked = column("확인", ValueType::Boolean, EditorKind::CheckBox, state, 0, 50);
        checked.properties()->set_alignment_horz(AlignHorz::Center);
        checked.set_header_align_horz(AlignHorz::Center);
        column("일자", ValueType::DateTime, EditorKind::Date, state, 0, 120);

        amount.set_footer_summary(SummaryKind::Sum, ",0");
        fee.set_footer_summary(SummaryKind::Sum, ",0");
        view->column(Customer).set_footer_summary(SummaryKind::Count, "0건");
        amount.set_group_footer_summary(SummaryKind::Sum, ",0");

        const char* branches[] = { "강남", "종로", "강남", "부산", "종로", "강남", "부산", "종로", "강남" };
        const char* customers[] = { "김민수", "이서연", "박지훈", "최유진", "정하늘", "Kim & Lee Trading Co.",
            "한결", "오세영", "윤보라" };
        // The begin_update and end_update pair brackets all records, grouping, sorting and
        // expanding as one change.
        view->begin_update();
        for (int r = 0; r < 9; ++r) {
            DataController& data = view->data();
            const int rec = data.append_record();
            data.set_value(rec, Branch, Value::from_text(branches[r]));
            data.set_value(rec, No, Value::from_integer(1001 + r));
            data.set_value(rec, Customer, Value::from_text(customers[r]));
            data.set_value(rec, Memo,
                Value::from_text(r % 2 ? "정기 이체" : "창구 입금 — 확인 필요한 긴 메모 내용입니다"));
            // The amount grows by 48250 per record before scaling: record 0 holds 125000 and
            // record 1 holds 173250, each times 10000.
            data.set_value(rec, Amount, Value::from_currency((125000 + r * 48250) * 10000LL));
            data.set_value(rec, Fee, Value::from_currency((500 + r * 100) * 10000LL));
            // Records with even r are checked, so record 0 is checked and record 5 is not.
            data.set_value(rec, Checked, Value::from_bool(r % 2 == 0));
            data.set_value(rec, Day, Value::from_date(45306 + r * 3));
        }
        // Records are grouped by branch and sorted by number within each group. Expanding every
        // group shows the group rows together with their data rows.
        view->column(Branch).set_group_index(0);
        view->column(No).set_sort_order(SortOrder::Ascending);
        view->data_view().expand_all();
        view->end_update();
        form->show();
        grid->set_focus();
        grid->focus_row(2);
        grid->focus_visible_column(1);
        form->render();
    }

    BandedColumn& column(const char* caption, ValueType type, EditorKind kind, Band& band, int row, int width)
    {
        // Each call appends a column, so the order of the calls above fixes the Item indices.
        BandedColumn& c = view->add_column(type);
        c.set_caption(caption);
        c.create_properties(kind);
        c.set_band_index(band.index());
        c.set_row_index(row);
        c.set_width(width);
        return c;
    }
};

class GridPaintTest : public testing::Test {
protected:
    // Each test stops early unless the application runs headless.
    void SetUp() override { ASSERT_TRUE(ui::Application::instance().headless()); }
};

TEST_F(GridPaintTest, GroupedBandedGridScreenshot)
{
    BankGrid bank;
    // The whole form is captured, encoded as PNG and compared with the stored golden image.
    const std::vector<std::uint8_t> png = bank.form->capture().save_png();
    EXPECT_TRUE(test::matches_golden_png(png, golden("grouped_banded_grid.png")));
}

// A look of one's own: red header borders, a green footer separator, a
// blue scroll thumb.
class OwnPainter : public GridPainter {
public:
    // Draws one-pixel lines along the right and bottom edges inside b; the unnamed state argument
    // is ignored.
    void draw_header_border(ui::Canvas& canvas, const ui::Rect& b, unsigned) override
    {
        canvas.fill_rect(ui::Rect { b.right - 1, b.top, b.right, b.bottom }, ui::clRed);
        canvas.fill_rect(ui::Rect { b.left, b.bottom - 1, b.right, b.bottom }, ui::clRed);
    }
    void draw_footer_separator(ui::Canvas& canvas, const ui::Rect& bounds) override
    {
        canvas.fill_rect(bounds, ui::clLime);
    }
    void draw_scroll_bar_part(ui::Canvas& canvas, const ui::Rect& bounds, ScrollBarPart part, bool vertical,
        bool enabled, bool hot, bool pressed) override
    {
        // Only the thumb is replaced; every other part falls back to the base painter.
        if (part == ScrollBarPart::Thumb)
            canvas.fill_rect(bounds, ui::clBlue);
        else
            GridPainter::draw_scroll_bar_part(canvas, bounds, part, vertical, enabled, hot, pressed);
    }
};

TEST_F(GridPaintTest, PainterPartsCanBeOverridden)
{
    BankGrid bank;
    // The grid takes ownership of the painter, and the render makes the capture use it.
    bank.grid->set_painter(std::make_unique<OwnPainter>());
    bank.form->render();
    const ui::Picture shot = bank.form->capture();
    const GridViewInfo& info = bank.grid->view_info();
    const ui::Rect header = info.column_info(BankGrid::Customer)->header;
    // header.right - 1 and header.bottom - 1 are the last pixel column and row inside the
    // rectangle, where OwnPainter drew its lines.
    EXPECT_EQ(shot.pixel(header.right - 1, header.top + 5), ui::clRed);
    EXPECT_EQ(shot.pixel(header.left + 5, header.bottom - 1), ui::clRed);
    const ui::Rect separator = info.footer_separator();
    EXPECT_EQ(shot.pixel(separator.left + 40, separator.top), ui::clLime);
    const ui::Rect thumb = info.vertical_scroll_bar().thumb;
    // The thumb has to exist before its pixel can be probed.
    ASSERT_FALSE(thumb.empty());
    EXPECT_EQ(shot.pixel(thumb.left + 3, thumb.top + 3), ui::clBlue);
}

TEST_F(GridPaintTest, GridLinesAndOwnCheckGlyphs)
{
    BankGrid bank;
    // A strip of two 10 x 10 glyphs: unchecked red, checked green.
    ui::Picture strip(20, 10, ui::clRed);
    {
        ui::Canvas canvas(strip);
        canvas.fill_rect(ui::Rect { 10, 0, 20, 10 }, ui::clLime);
    }
    auto& check = static_cast<CheckBoxProperties&>(*bank.view->column(BankGrid::Checked).properties());
    check.set_glyph(strip);
    // Two frames in the 20-pixel strip give 10-pixel glyphs: frame 0 is red and frame 1 is green.
    check.set_glyph_count(2);
    ViewDisplayOptions display = bank.view->display_options();
    display.grid_line_color = ui::clFuchsia;
    bank.view->set_display_options(display);
    bank.form->render();

    const GridViewInfo& info = bank.grid->view_info();
    const ColumnViewInfo& col = *info.column_info(BankGrid::Checked);
    // The centre of the check box rectangle falls inside the glyph, so its colour tells which
    // frame was drawn.
    auto box_center = [&](int row) {
        const ui::Rect box
            = GridViewInfo::check_box_rect(info.cell_rect(*info.row_info(row), col), AlignHorz::Center);
        return ui::Point { (box.left + box.right) / 2, (box.top + box.bottom) / 2 };
    };
    // Rows 1 and 3 (in the first group) are records 0 (checked) and 5 (not).
    ui::Picture shot = bank.form->capture();
    EXPECT_EQ(shot.pixel(box_center(1).x, box_center(1).y), ui::clLime);
    EXPECT_EQ(shot.pixel(box_center(3).x, box_center(3).y), ui::clRed);
    const ui::Rect cell = info.cell_rect(*info.row_info(1), col);
    // The cell's last pixel column and last pixel row carry the grid line colour.
    EXPECT_EQ(shot.pixel(cell.right - 1, cell.top + 3), ui::clFuchsia);
    EXPECT_EQ(shot.pixel(cell.left + 3, cell.bottom - 1), ui::clFuchsia);

    display.grid_lines = GridLines::None;
    bank.view->set_display_options(display);
    bank.form->render();
    shot = bank.form->capture();
    // With grid lines off, the same pixels show the white cell background; the cell rectangle from
    // the earlier layout is reused.
    EXPECT_EQ(shot.pixel(cell.right - 1, cell.top + 3), ui::clWhite);
    EXPECT_EQ(shot.pixel(cell.left + 3, cell.bottom - 1), ui::clWhite);
}

// Nothing of the grid is left unpainted: not the rows under a band without
// columns, not the areas beside and below the rows.
TEST_F(GridPaintTest, EveryPixelIsPainted)
{
    BankGrid bank;
    // The empty band adds an area with no cells under it, which painting must still fill.
    Band& empty = bank.view->add_band();
    empty.set_caption("빈 밴드");
    empty.set_width(60);
    for (bool grouped : { true, false }) {
        if (!grouped)
            bank.view->column(BankGrid::Branch).set_group_index(-1);
        // Fuchsia serves as a sentinel here: any pixel still fuchsia after the paint was left
        // unpainted.
        ui::Picture target(720, 400, ui::clFuchsia);
        {
            ui::Canvas canvas(target);
            // This paints the grid straight into the picture, not through the form.
            bank.grid->paint(canvas);
        }
        int unpainted = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 720; ++x)
                unpainted += target.pixel(x, y) == ui::clFuchsia ? 1 : 0;
        EXPECT_EQ(unpainted, 0) << (grouped ? "grouped" : "plain");
    }
}

// The look of a data cell: painter default, view style sheet, the column's
// style, selection, then the owner's request; texts in the grid's font colour.
TEST_F(GridPaintTest, ContentStylesResolveInOrder)
{
    // A standalone view with no grid control; only the paint source reads it.
    BandedTableView view;
    view.add_band();
    view.add_column().set_caption("A");
    view.add_column().set_caption("B");
    for (int r = 0; r < 4; ++r)
        view.data().append_record();
    GridPainter painter;
    BandedViewPaintSource::State state;
    state.base_font.set_color(ui::clMaroon);
    state.focused = true;
    state.focused_row = 2;
    BandedViewPaintSource::Hooks hooks;
    auto cell = [&](int row, int item) {
        // A new source is built on each call, and the lambda captures by reference. Each call
        // therefore sees the current styles, state and hooks.
        BandedViewPaintSource source(view, painter, state, hooks);
        RowViewInfo r;
        r.row = row;
        // The row and record indices are the same, so row r shows record r.
        r.record = row;
        ColumnViewInfo c;
        c.column = item;
        CellPaintContent content;
        source.data_cell(r, c, content);
        return content.style;
    };

    EXPECT_EQ(cell(0, 0).color, ui::clWhite);
    EXPECT_EQ(cell(0, 0).text_color, ui::clMaroon) << "the grid's font colour";
    view.styles().ensure(StyleKind::Content).set_color(ui::clYellow);
    view.styles().ensure(StyleKind::ContentOdd).set_color(ui::clAqua);
    EXPECT_EQ(cell(0, 0).color, ui::clYellow);
    // Row 1 is odd, so ContentOdd takes precedence over Content.
    EXPECT_EQ(cell(1, 0).color, ui::clAqua) << "odd rows";
    view.column(1).ensure_content_style().set_color(ui::clLime);
    EXPECT_EQ(cell(0, 1).color, ui::clLime);
    // The column style affects only column 1; column 0 keeps the view's content colour.
    EXPECT_EQ(cell(0, 0).color, ui::clYellow);

    // The focused row is the selection while only one record is selected.
    EXPECT_EQ(cell(2, 1).color, painter.default_style(PaintPart::Selection).color);
    EXPECT_EQ(cell(2, 1).text_color, ui::clWhite);
    view.styles().ensure(StyleKind::Selection).set_color(ui::clNavy);
    EXPECT_EQ(cell(2, 0).color, ui::clNavy);
    state.focused = false;
    // Without focus the selection takes the inactive selection colour.
    EXPECT_EQ(cell(2, 0).color, painter.default_style(PaintPart::InactiveSelection).color);
    ViewSelectionOptions selection = view.selection_options();
    selection.hide_selection = true;
    view.set_selection_options(selection);
    // hide_selection with no focus drops row 2 back to the plain content colour.
    EXPECT_EQ(cell(2, 0).color, ui::clYellow) << "hidden while the grid has no focus";
    state.focused = true;
    selection.multi_select = true;
    view.set_selection_options(selection);
    // With multi-select on, the focused row 2 is not selected, so it shows the content colour
    // until a record is selected.
    EXPECT_EQ(cell(2, 0).color, ui::clYellow) << "with several selectable, only selected records";
    view.select_record(3);
    EXPECT_EQ(cell(3, 0).color, ui::clNavy);

    // The owner has the last word, per record and item.
    hooks.content_style = [](int record, int item, PaintStyle& style) {
        if (record == 3 && item == 1)
            style.color = ui::clRed;
    };
    EXPECT_EQ(cell(3, 1).color, ui::clRed);
    EXPECT_EQ(cell(3, 0).color, ui::clNavy);
}

struct TextCase {
    const char* name;
    const char* text;
    int width;
    ui::HAlign h;
    ui::VAlign v;
    bool word_break;
};

// Kept texts draw exactly what the canvas draws: alignments, a text cut
// with an ellipsis, a text taller than its rectangle, wrapped text.
TEST_F(GridPaintTest, KeptTextsDrawAsTheCanvasDoes)
{
    ui::Font font("굴림", 9);
    font.set_charset(ui::HANGEUL_CHARSET_ID);
    TextLayoutCache cache;
    for (const TextCase& c : {
             TextCase { "Left", "고객명 Customer", 160, ui::HAlign::left, ui::VAlign::top, false },
             TextCase { "Centre", "1,234,567", 160, ui::HAlign::center, ui::VAlign::center, false },
             TextCase { "Right", "2024-01-15", 160, ui::HAlign::right, ui::VAlign::bottom, false },
             TextCase { "Ellipsis", "창구 입금 — 확인 필요한 긴 메모 내용입니다", 90, ui::HAlign::left,
                 ui::VAlign::top, false },
             TextCase { "EllipsisRight", "Kim & Lee Trading Company", 70, ui::HAlign::right, ui::VAlign::top,
                 false },
             TextCase { "Wrapped", "창구 입금 확인 필요한 긴 메모 내용입니다", 90, ui::HAlign::left,
                 ui::VAlign::top, true },
         }) {
        ui::TextFormat format;
        format.h_align = c.h;
        format.v_align = c.v;
        format.end_ellipsis = true;
        format.word_break = c.word_break;
        // One line fits between 3 and 17; wrapped text gets up to 40 so several lines fit inside
        // the 44-pixel picture.
        const ui::Rect rect { 5, 3, 5 + c.width, c.word_break ? 40 : 17 };
        ui::Picture expected(200, 44, ui::clWhite);
        {
            ui::Canvas canvas(expected);
            canvas.font() = font;
            // A clear brush leaves the white background untouched, as the cache draw does.
            canvas.brush().style = ui::BrushStyle::clear;
            canvas.text_rect(rect, c.text, format);
        }
        // Twice: shaped, then kept.
        for (int pass = 0; pass < 2; ++pass) {
            ui::Picture actual(200, 44, ui::clWhite);
            {
                ui::Canvas canvas(actual);
                cache.draw(canvas, rect, c.text, font, font.color(), format);
            }
            // Comparing encoded PNG bytes requires every pixel to match.
            EXPECT_EQ(actual.save_png(), expected.save_png()) << c.name << " pass " << pass;
        }
    }
    // Six distinct texts gave six entries; the second pass of each text added none.
    EXPECT_EQ(cache.size(), 6u);

    // Bounded: two generations of at most the capacity.
    TextLayoutCache small(4);
    ui::Picture target(50, 20);
    ui::Canvas canvas(target);
    for (int i = 0; i < 20; ++i)
        small.draw(canvas, { 0, 0, 50, 20 }, std::to_string(i), font, ui::clBlack, ui::TextFormat {});
    EXPECT_LE(small.size(), 8u);
}

} // namespace
} // namespace tavlo::grid
