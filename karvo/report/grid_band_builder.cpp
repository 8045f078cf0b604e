/*
 * Turns a banded grid view into report bands on the report's first page. These are a header band
 * with band and column captions, a master data band bound to a user dataset, and a footer band
 * with summary texts. Builder reads the view's layout info and converts screen x positions to
 * report units through Horizontal, which build creates before any band is laid out. build runs the
 * passes in order, header (0), data (1) and footer (2), each placed below the one before. Each
 * pass grows its band to its lowest memo.
 */
#include "karvo/report/grid_band_builder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/grid/band.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/grid_control.h"
#include "platform/grid/grid_view_info.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/report/user_dataset.h"

namespace tavlo::karvo {

namespace {

// Added to the font size once per text line, while row_margin is added once per row: with size 9
// and one line, a pass row is (9 + 8) * 1 + 3 = 20 units high.
constexpr double row_spacing = 8;
constexpr double row_margin = 3;

// Left and any unlisted value fall through to left alignment; vertical does the same with top.
report::HorizontalAlignment horizontal(grid::AlignHorz align)
{
    switch (align) {
    case grid::AlignHorz::Right:
        return report::HorizontalAlignment::right;
    case grid::AlignHorz::Center:
        return report::HorizontalAlignment::center;
    case grid::AlignHorz::Left:
        break;
    }
    return report::HorizontalAlignment::left;
}

report::VerticalAlignment vertical(grid::AlignVert align)
{
    switch (align) {
    case grid::AlignVert::Bottom:
        return report::VerticalAlignment::bottom;
    case grid::AlignVert::Center:
        return report::VerticalAlignment::center;
    case grid::AlignVert::Top:
        break;
    }
    return report::VerticalAlignment::top;
}

// 0 means no fill; any other colour keeps only its low 24 bits.
std::optional<report::Colour> fill_of(std::int32_t colour)
{
    if (colour == 0)
        return std::nullopt;
    return static_cast<report::Colour>(colour) & 0xFFFFFFu;
}

// Screen x positions to report units: the header area (and the indicator
// before it, when printed) spans the printable width.
class Horizontal {
public:
    Horizontal(const ui::Rect& area, int content_right, double indicator, double printable_width)
        : m_left(area.left)
        , m_indicator(indicator)
        , m_width(printable_width)
    {
        // A grid scrolled sideways has columns beyond its window: the page
        // takes them all rather than cutting them off.
        const int right = std::max(area.right, content_right);
        // Example: a header area from 10 to 610, content ending at 500, an indicator of 20 and a
        // printable width of 190 give a span of 620. x = 10 then maps to 20 * 190 / 620, about
        // 6.1, right after the indicator's own 6.1 units.
        m_span = right - area.left + indicator;
        // Every mapping divides by the span, so a span of zero or less throws before any band is
        // added.
        if (m_span <= 0)
            throw std::runtime_error("The grid has no width to print: show it before printing");
    }
    double left(int x) const { return (x - m_left + m_indicator) * m_width / m_span; }
    double width(int from, int to) const { return (to - from) * m_width / m_span; }
    double indicator_width() const { return m_indicator * m_width / m_span; }

private:
    int m_left;
    double m_indicator;
    double m_width;
    double m_span;
};

class Builder {
public:
    // Holds references to its arguments, so it lives only for the single build call in
    // add_grid_bands.
    Builder(report::Report& report, grid::GridControl& grid, const GridDataOptions& options,
        const std::string& font_name, const std::shared_ptr<report::UserDataset>& dataset)
        : m_report(report)
        , m_view(*grid.view())
        , m_info(grid.view_info())
        , m_options(options)
        , m_font_name(font_name)
        , m_dataset(dataset)
    { }

    void build();

private:
    // Gives every new object a name built from the prefix that is unique within the report.
    template <class T> T& add(report::ReportComponent& parent, std::string_view prefix)
    {
        auto object = std::make_unique<T>();
        object->set_name(m_report.unique_name(prefix));
        return parent.add(std::move(object));
    }
    report::Band& add_band(report::BandKind kind, std::string_view prefix, double top);
    report::Memo& add_memo(report::Band& band, double size, bool bold);
    report::Shape& add_rectangle(report::Band& band, double left, double top, double width, double height);
    void build_band_rows(report::Band& header);
    void build_pass(int pass, report::Band& band, double base_y);
    std::vector<const grid::ColumnViewInfo*> shown_columns() const;
    int footer_summary_of(const grid::BandedColumn& column) const;

    report::Report& m_report;
    grid::BandedTableView& m_view;
    const grid::GridViewInfo& m_info;
    const GridDataOptions& m_options;
    const std::string& m_font_name;
    const std::shared_ptr<report::UserDataset>& m_dataset;
    report::ReportPage* m_page = nullptr;
    std::optional<Horizontal> m_x;
    bool m_indicator = false;
    bool m_has_rows = false;
};

report::Band& Builder::add_band(report::BandKind kind, std::string_view prefix, double top)
{
    auto& band = add<report::Band>(*m_page, prefix);
    band.set_band_kind(kind);
    band.set_top(top);
    // Bands start at height 0 and grow only as build_band_rows and build_pass place objects in
    // them.
    band.set_height(0);
    return band;
}

report::Memo& Builder::add_memo(report::Band& band, double size, bool bold)
{
    auto& memo = add<report::Memo>(band, "GridMemo");
    memo.font().name = m_font_name;
    memo.font().size = size;
    memo.font().style = bold ? report::font_bold : 0;
    memo.frame().sides = report::frame_all;
    memo.set_word_wrap(m_options.word_wrap);
    return memo;
}

report::Shape& Builder::add_rectangle(
    report::Band& band, double left, double top, double width, double height)
{
    auto& shape = add<report::Shape>(band, "GridShape");
    shape.set_bounds(left, top, width, height);
    return shape;
}

void Builder::build()
{
    if (m_report.page_count() == 0)
        m_page = &m_report.add_page();
    else
        m_page = &m_report.page(0);
    double top = 0;
    // The grid starts 1 unit below a page header band; when there are several, the last one found
    // decides.
    for (report::Band* band : m_page->bands())
        if (band->band_kind() == report::BandKind::page_header)
            top = band->top() + band->height() + 1;
    const double printable_width = m_page->printable_width();

    const grid::ViewDisplayOptions& display = m_view.display_options();
    m_indicator = m_options.indicator && display.indicator;
    // Without column headers or a header area there is nothing to measure, so no band is added at
    // all.
    if (!display.column_headers || m_info.header_area().empty())
        return;
    m_x.emplace(m_info.header_area(), m_info.content_right(), m_indicator ? display.indicator_width : 0.0,
        printable_width);
    m_has_rows = m_view.data_view().row_count() != 0;

    report::Band& header = add_band(report::BandKind::header, "GridHeader", top);
    header.set_stretch(true);
    header.set_reprint_on_new_page(m_options.header_reprint_on_new_page);
    if (display.band_headers && !m_info.band_header_area().empty())
        build_band_rows(header);

    // Column captions start below any band caption rows, at the header's current height.
    build_pass(0, header, header.height());
    // With no columns, only the header band is added.
    if (shown_columns().empty())
        return;
    report::Band& data = add_band(report::BandKind::master_data, "GridData", header.top() + header.height());
    if (m_has_rows) {
        data.set_dataset_name(m_dataset->name());
        m_dataset->set_enabled(true);
        // The dataset is registered only once per name, so building again does not add it twice.
        if (!m_report.find_dataset(m_dataset->name()))
            m_report.add_dataset(m_dataset);
    } else {
        // An empty grid still prints one unframed row, so the data band keeps its place in the
        // layout.
        data.set_row_count(1);
    }
    build_pass(1, data, 0);
    // The footer band appears only when the view shows a footer and the footer has an area.
    if (!display.footer || m_info.footer().empty())
        return;
    report::Band& footer = add_band(report::BandKind::footer, "GridFooter", data.top() + data.height() + 1);
    build_pass(2, footer, 0);
}

void Builder::build_band_rows(report::Band& header)
{
    int depth = 0;
    // The depth of the deepest top-level band sets how many band caption rows there are.
    for (const grid::BandViewInfo& band : m_info.bands())
        if (band.level == 0)
            depth = std::max(depth, band.depth);
    const double lines = m_options.header_lines;
    // A caption row here is font size + 8 + 3 for each header line.
    const double row_height = m_options.header_font_size + row_spacing + row_margin;
    if (m_indicator) {
        // The indicator cell covers all band caption rows at the left edge.
        auto& shape = add_rectangle(header, 0, 0, m_x->indicator_width(), depth * row_height * lines);
        shape.set_fill(fill_of(m_options.header_colour));
    }
    std::vector<const grid::BandViewInfo*> bands;
    for (const grid::BandViewInfo& band : m_info.bands())
        if (!band.header.empty())
            bands.push_back(&band);
    // Parents before their children, each level left to right.
    std::stable_sort(bands.begin(), bands.end(), [](const auto* a, const auto* b) {
        return a->level != b->level ? a->level < b->level : a->header.left < b->header.left;
    });
    for (const grid::BandViewInfo* info : bands) {
        const grid::Band& band = m_view.band(info->band);
        // Levels count from 1 here. With depth 2, a top band of depth 2 gets (2 - 3 + 2) = 1 row
        // at y 0, and its level-2 child of depth 1 gets 1 row below it. A top-level leaf of depth
        // 1 gets (2 - 2 + 2) = 2 rows.
        const int level = info->level + 1;
        report::Memo& memo = add_memo(header, m_options.header_font_size, true);
        memo.set_fill(fill_of(m_options.header_colour));
        memo.set_text(band.caption());
        memo.set_vertical_alignment(vertical(band.header_align_vert()));
        memo.set_horizontal_alignment(horizontal(band.header_align_horz()));
        // A band spans one row per level; a leaf that sits higher than the
        // deepest level reaches down to the column headers.
        memo.set_bounds(m_x->left(info->header.left), lines * row_height * (level - 1),
            m_x->width(info->header.left, info->header.right),
            (depth - (info->depth + level) + 2) * row_height * lines);
        // The first depth-1 band caption placed while the header is still 0 high sets the header's
        // height to that caption's bottom.
        if (info->depth == 1 && header.height() == 0)
            header.set_height(memo.bottom());
    }
}

std::vector<const grid::ColumnViewInfo*> Builder::shown_columns() const
{
    std::vector<const grid::ColumnViewInfo*> columns;
    for (const grid::ColumnViewInfo& column : m_info.columns())
        columns.push_back(&column);
    // Returns every column in the view info, ordered by visible index; ties keep the info's order.
    std::stable_sort(columns.begin(), columns.end(),
        [](const auto* a, const auto* b) { return a->visible_index < b->visible_index; });
    return columns;
}

int Builder::footer_summary_of(const grid::BandedColumn& column) const
{
    const grid::DataView& rows = m_view.data_view();
    // The first summary whose item matches the column's item id wins; -1 means the column has
    // none.
    for (int i = 0; i < rows.footer_summary_count(); ++i)
        if (rows.footer_summary(i).item == column.item_id())
            return i;
    return -1;
}

void Builder::build_pass(int pass, report::Band& band, double base_y)
{
    const unsigned size = pass == 0 ? m_options.header_font_size
        : pass == 1                 ? m_options.data_font_size
                                    : m_options.footer_font_size;
    const unsigned lines = pass == 0 ? m_options.header_lines
        : pass == 1                  ? m_options.data_lines
                                     : m_options.footer_lines;
    const double row_height = (size + row_spacing) * lines + row_margin;
    // Memos are framed except in the data pass of a grid that has no rows.
    const bool framed = pass != 1 || m_has_rows;

    if (m_indicator) {
        const double width = m_x->indicator_width();
        if (pass == 0) {
            add_rectangle(band, 0, base_y, width, row_height).set_fill(fill_of(m_options.header_colour));
        } else if (pass == 1) {
            report::Memo& memo = add_memo(band, size, false);
            memo.set_bounds(0, base_y, width, row_height);
            memo.frame().sides = framed ? report::frame_all : 0;
            memo.set_horizontal_alignment(report::HorizontalAlignment::center);
            memo.set_vertical_alignment(report::VerticalAlignment::center);
            // The indicator cell's text is a bracketed field named by grid_indicator_name.
            memo.set_text("[" + std::string(grid_indicator_name) + "] ");
        } else {
            add_rectangle(band, 0, 0, width, row_height);
        }
    }

    const std::vector<const grid::ColumnViewInfo*> columns = shown_columns();
    int first_line = 0;
    if (!columns.empty()) {
        // The smallest line_top becomes row 0, so the topmost line of stacked columns starts at
        // the band's base.
        first_line = columns.front()->line_top;
        for (const grid::ColumnViewInfo* info : columns)
            first_line = std::min(first_line, info->line_top);
    }
    double bottom = band.height();
    bool any = false;
    for (const grid::ColumnViewInfo* info : columns) {
        const grid::BandedColumn& column = m_view.column(info->column);
        const int summary = pass == 2 ? footer_summary_of(column) : -1;
        // The footer holds only columns that have a summary.
        if (pass == 2 && summary < 0)
            continue;
        report::Memo& memo = add_memo(band, size, pass == 0);
        const double height = info->line_count * row_height;
        // Stacked columns go by the lines above them, so a column under a
        // two-line one starts below both of its lines.
        memo.set_bounds(m_x->left(info->left), (info->line_top - first_line) * row_height + base_y,
            m_x->width(info->left, info->right), height);
        if (pass == 0) {
            memo.set_horizontal_alignment(horizontal(column.header_align_horz()));
            memo.set_vertical_alignment(vertical(column.header_align_vert()));
            memo.set_text(column.caption());
            memo.set_fill(fill_of(m_options.header_colour));
            if (m_view.display_options().header_height == 1)
                memo.set_height(0);
        } else if (pass == 1) {
            if (const grid::EditProperties* properties = column.properties()) {
                memo.set_horizontal_alignment(horizontal(properties->alignment_horz()));
                memo.set_vertical_alignment(vertical(properties->alignment_vert()));
            }
            // Each data cell holds a bracketed field made of grid_column_prefix followed by the
            // column's item index, which for item 3 ends in 3 before the closing bracket.
            memo.set_text("[" + std::string(grid_column_prefix) + std::to_string(column.item_index()) + "]");
            if (!framed)
                memo.frame().sides = 0;
        } else {
            memo.set_horizontal_alignment(horizontal(column.footer_align_horz()));
            memo.set_text(m_view.footer_summary_text(summary));
            memo.frame().sides = 0;
            // Footer texts sit 3 units lower and end 2 units above their cell's bottom, without a
            // frame; the rectangle added at the end frames the whole footer instead.
            memo.set_top(memo.top() + 3);
            memo.set_height(memo.height() - 5);
        }
        bottom = std::max(bottom, memo.bottom());
        any = true;
    }
    // The band can only grow, because bottom starts at its current height.
    if (any)
        band.set_height(bottom);
    // The header gets 1 extra unit below its lowest caption.
    if (pass == 0)
        band.set_height(band.height() + 1);
    // The footer rectangle starts at y = 1 and spans the full printable width.
    if (pass == 2)
        add_rectangle(band, 0, 1, m_page->printable_width(), band.height());
}

} // namespace

void add_grid_bands(report::Report& report, grid::GridControl& grid, const GridDataOptions& options,
    const std::string& font_name, const std::shared_ptr<report::UserDataset>& dataset)
{
    // A temporary Builder does the whole job in a single build call.
    Builder(report, grid, options, font_name, dataset).build();
}

} // namespace tavlo::karvo
