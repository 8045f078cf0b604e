/*
 * Lays a cross tab out once in the constructor, then hands out one block of drawing commands at a
 * time. The constructor fixes the printed order of rows and columns and measures every caption and
 * cell to size the row header and each column. It then splits the columns into chunks that fit the
 * available width. header() and row() each clear a BandBlock and fill it with a row-header cell
 * plus one cell per column of the chunk, all at y 0. cell_text() recomputes each value from the
 * data whenever it is asked.
 */
#include "platform/report/cross_tab_printer.h"

#include <algorithm>

#include "platform/report/cross_tab.h"
#include "platform/report/font_table.h"
#include "platform/report/frame.h"
#include "platform/report/text_measurer.h"

namespace tavlo::report {

namespace {

// Only these kinds count as numbers and get right-aligned; text that merely looks numeric stays
// left.
bool is_number(const Value& value)
{
    return value.kind() == Value::Kind::integer || value.kind() == Value::Kind::real
        || value.kind() == Value::Kind::currency;
}

} // namespace

CrossTabPrinter::CrossTabPrinter(
    const CrossTab& cross_tab, TextMeasurer& measurer, FontTable& fonts, double left, double available)
    : m_cross_tab(cross_tab)
    , m_measurer(measurer)
    , m_left(left)
{
    const CrossTabData& data = cross_tab.data();
    const CrossTabStyle& row_style = cross_tab.row_header_style();
    const CrossTabStyle& column_style = cross_tab.column_header_style();
    const CrossTabStyle& cell_style = cross_tab.cell_style();
    m_row_font = fonts.intern(row_style.font);
    m_column_font = fonts.intern(column_style.font);
    m_cell_font = fonts.intern(cell_style.font);
    // With no rows and no columns, everything stays empty, m_chunks included, so empty() is true
    // and chunk_count() is 0.
    if (data.row_count() == 0 && data.column_count() == 0)
        return;

    // Unsorted rows keep first-seen order 0..n-1; the totals row, when shown, always comes last
    // and its index is unused.
    std::vector<std::size_t> row_order = row_style.sort ? data.sorted_rows() : std::vector<std::size_t>();
    if (!row_style.sort) {
        for (std::size_t i = 0; i < data.row_count(); ++i)
            row_order.push_back(i);
    }
    for (std::size_t index : row_order)
        m_rows.push_back({ false, index });
    if (cross_tab.show_column_totals())
        m_rows.push_back({ true, 0 });

    std::vector<std::size_t> column_order
        = column_style.sort ? data.sorted_columns() : std::vector<std::size_t>();
    if (!column_style.sort) {
        for (std::size_t i = 0; i < data.column_count(); ++i)
            column_order.push_back(i);
    }
    for (std::size_t index : column_order)
        m_columns.push_back({ false, index, 0 });
    // The row-totals column, when shown, always comes last.
    if (cross_tab.show_row_totals())
        m_columns.push_back({ true, 0, 0 });

    const double row_line = measurer.line_height(row_style.font);
    const double cell_line = measurer.line_height(cell_style.font);
    m_row_height = std::max(row_line, cell_line) + 2 * gap_y;
    // Zero when the column header is hidden; has_header() then is false and header() adds nothing.
    m_header_height
        = cross_tab.show_column_header() ? measurer.line_height(column_style.font) + 2 * gap_y : 0;

    // The row header is as wide as its widest caption, "Total" included, plus gap_x on each side,
    // capped at available. When hidden it stays 0, and header() and row() then add no row-header
    // cell.
    if (cross_tab.show_row_header()) {
        for (const Row& row : m_rows) {
            const std::string text
                = row.total ? std::string(total_caption) : data.row_key(row.index).to_text();
            m_row_header_width = std::max(m_row_header_width, measurer.text_width(text, row_style.font));
        }
        m_row_header_width = std::min(m_row_header_width + 2 * gap_x, available);
    }
    // Each column fits its caption (when shown) and every cell text down the rows, totals
    // included, plus gaps. The width is capped at what is left beside the row header, but never
    // below 2*gap_x: available 500 with row header 80 caps at 420.
    for (Column& column : m_columns) {
        double width = 0;
        if (cross_tab.show_column_header()) {
            const std::string caption
                = column.total ? std::string(total_caption) : data.column_key(column.index).to_text();
            width = measurer.text_width(caption, column_style.font);
        }
        for (const Row& row : m_rows) {
            bool number = false;
            width = std::max(width, measurer.text_width(cell_text(row, column, number), cell_style.font));
        }
        column.width = std::min(width + 2 * gap_x, std::max(available - m_row_header_width, 2 * gap_x));
    }

    // Each chunk takes at least one column, even one that is too wide. It then adds columns while
    // the row header plus the running width stays within available, with 1e-4 allowed for
    // rounding. Available 300, header 60 and widths 100, 100, 100 give chunks [0,2) and [2,3).
    std::size_t first = 0;
    while (first < m_columns.size()) {
        double used = m_row_header_width + m_columns[first].width;
        std::size_t last = first + 1;
        while (last < m_columns.size() && used + m_columns[last].width <= available + 1e-4)
            used += m_columns[last++].width;
        m_chunks.emplace_back(first, last);
        first = last;
    }
    if (m_chunks.empty())
        m_chunks.emplace_back(0, 0); // rows without columns: the row header alone
}

bool CrossTabPrinter::has_header() const
{
    return m_cross_tab.show_column_header() && !empty();
}

std::string CrossTabPrinter::cell_text(const Row& row, const Column& column, bool& number) const
{
    const CrossTabData& data = m_cross_tab.data();
    const CrossTabAggregate aggregate = m_cross_tab.aggregate();
    Value value;
    if (row.total && column.total)
        value = data.grand_total(aggregate);
    else if (row.total)
        value = data.column_total(column.index, aggregate);
    else if (column.total)
        value = data.row_total(row.index, aggregate);
    else
        value = data.cell(row.index, column.index, aggregate);
    number = is_number(value);
    return value.to_text();
}

// An empty text gives a bordered rectangle only. Otherwise the command's text is appended to
// block.text and found by offset and length. The inset is at most half the width and the text is
// centred vertically by its line pitch. Clipping is flagged when the measured text exceeds the
// inner width.
void CrossTabPrinter::add_cell(BandBlock& block, double x, double width, double height,
    const std::string& text, const CrossTabStyle& style, std::uint16_t font, bool right, bool center) const
{
    DrawCommand command;
    command.kind = text.empty() ? DrawKind::rectangle : DrawKind::text;
    command.x = static_cast<float>(x);
    command.y = 0;
    command.width = static_cast<float>(width);
    command.height = static_cast<float>(height);
    command.sides = frame_all;
    command.pen = 1;
    command.line_colour = m_cross_tab.grid_colour();
    if (style.fill) {
        command.flags |= draw_fill;
        command.fill = *style.fill;
    }
    if (!text.empty()) {
        command.inset = static_cast<float>(std::min(gap_x, width / 2));
        command.halign = center ? HorizontalAlignment::center
                                : (right ? HorizontalAlignment::right : HorizontalAlignment::left);
        command.font = font;
        command.pitch = static_cast<float>(m_measurer.line_height(style.font));
        command.text_top = static_cast<float>((height - command.pitch) / 2);
        if (m_measurer.text_width(text, style.font) > width - 2 * command.inset + 1e-4)
            command.flags |= draw_clip_text;
        command.data = static_cast<std::uint32_t>(block.text.size());
        command.length = static_cast<std::uint32_t>(text.size());
        block.text += text;
    }
    block.commands.push_back(command);
}

// A blank corner cell sits over the row header, then one centred caption per column of the chunk.
void CrossTabPrinter::header(std::size_t chunk, BandBlock& block) const
{
    block.clear();
    if (!has_header())
        return;
    const CrossTabData& data = m_cross_tab.data();
    const CrossTabStyle& style = m_cross_tab.column_header_style();
    double x = m_left;
    if (m_row_header_width > 0) {
        add_cell(block, x, m_row_header_width, m_header_height, {}, style, m_column_font, false, true);
        x += m_row_header_width;
    }
    const auto [first, last] = m_chunks.at(chunk);
    for (std::size_t i = first; i < last; ++i) {
        const Column& column = m_columns[i];
        const std::string caption
            = column.total ? std::string(total_caption) : data.column_key(column.index).to_text();
        add_cell(block, x, column.width, m_header_height, caption, style, m_column_font, false, true);
        x += column.width;
    }
    block.height = m_header_height;
}

// Every chunk repeats the row's caption at the left. Cells are right-aligned when the value is
// numeric. A bad row or chunk index throws from at().
void CrossTabPrinter::row(std::size_t chunk, std::size_t index, BandBlock& block) const
{
    block.clear();
    const CrossTabData& data = m_cross_tab.data();
    const Row& row = m_rows.at(index);
    double x = m_left;
    if (m_row_header_width > 0) {
        const std::string caption
            = row.total ? std::string(total_caption) : data.row_key(row.index).to_text();
        add_cell(block, x, m_row_header_width, m_row_height, caption, m_cross_tab.row_header_style(),
            m_row_font, false, false);
        x += m_row_header_width;
    }
    const auto [first, last] = m_chunks.at(chunk);
    for (std::size_t i = first; i < last; ++i) {
        const Column& column = m_columns[i];
        bool number = false;
        const std::string text = cell_text(row, column, number);
        add_cell(
            block, x, column.width, m_row_height, text, m_cross_tab.cell_style(), m_cell_font, number, false);
        x += column.width;
    }
    block.height = m_row_height;
}

} // namespace tavlo::report
