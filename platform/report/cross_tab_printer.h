#pragma once
// Turns a filled cross tab into blocks of cells: a column header row and one
// row per row key (then a totals row when asked), each column as wide as its
// widest text (at most the page). Columns that do not fit the page width go
// into further chunks, each printed down the pages before the next; the row
// header starts every chunk.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/report/band_block.h"

namespace tavlo::report {

class CrossTab;
class FontTable;
class TextMeasurer;
struct CrossTabStyle;

class CrossTabPrinter {
public:
    static constexpr double gap_x = 2;
    static constexpr double gap_y = 1;
    static constexpr std::string_view total_caption = "Total";

    // `left` is the cross tab's x on the page; `available` the width from
    // there to the printable edge.
    CrossTabPrinter(
        const CrossTab& cross_tab, TextMeasurer& measurer, FontTable& fonts, double left, double available);

    bool empty() const { return m_columns.empty() && m_rows.empty(); }
    std::size_t chunk_count() const { return m_chunks.size(); }
    std::size_t row_count() const { return m_rows.size(); }
    bool has_header() const;

    void header(std::size_t chunk, BandBlock& block) const;
    void row(std::size_t chunk, std::size_t row, BandBlock& block) const;

private:
    struct Column {
        bool total = false;
        std::size_t index = 0; // data column
        double width = 0;
    };
    struct Row {
        bool total = false;
        std::size_t index = 0; // data row
    };

    std::string cell_text(const Row& row, const Column& column, bool& number) const;
    void add_cell(BandBlock& block, double x, double width, double height, const std::string& text,
        const CrossTabStyle& style, std::uint16_t font, bool right, bool center) const;

    const CrossTab& m_cross_tab;
    TextMeasurer& m_measurer;
    std::uint16_t m_row_font = 0;
    std::uint16_t m_column_font = 0;
    std::uint16_t m_cell_font = 0;
    double m_left;
    double m_row_header_width = 0;
    double m_header_height = 0;
    double m_row_height = 0;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    std::vector<std::pair<std::size_t, std::size_t>> m_chunks; // [first, last) of m_columns
};

} // namespace tavlo::report
