/*
 * Builds and fills the grid's cross-tab layout. add_grid_cross_tab places an empty, styled cross
 * tab on the first page. fill_grid_cross_tab is called separately, before printing, and replaces
 * the cross tab's data with one cell per view row and shown column.
 */
#include "karvo/report/grid_cross_tab.h"

#include <memory>

#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"

namespace tavlo::karvo {

void add_grid_cross_tab(report::Report& report, const GridCrossTabOptions& options)
{
    report::ReportPage& page = report.page_count() == 0 ? report.add_page() : report.page(0);
    auto cross_tab = std::make_unique<report::CrossTab>();
    cross_tab->set_name(std::string(grid_cross_tab_name));
    // These are default bounds. Only the top moves: to one unit below the first page-header band,
    // when the page has one.
    cross_tab->set_bounds(1, 0, 120, 20);
    for (report::Band* band : page.bands())
        if (band->band_kind() == report::BandKind::page_header) {
            cross_tab->set_top(band->top() + band->height() + 1);
            break;
        }
    cross_tab->set_show_row_totals(false);
    cross_tab->set_show_column_totals(false);
    cross_tab->set_aggregate(report::CrossTabAggregate::none);
    report::CrossTabStyle& header = cross_tab->column_header_style();
    if (options.header_colour != 0)
        header.fill = static_cast<report::Colour>(options.header_colour) & 0xFFFFFFu;
    header.font.style |= report::font_bold;
    header.font.size = options.header_font_size;
    header.sort = false;
    cross_tab->row_header_style().font.size = options.data_font_size;
    cross_tab->row_header_style().sort = false;
    cross_tab->cell_style().font.size = options.data_font_size;
    cross_tab->set_show_row_header(options.row_header);
    page.add(std::move(cross_tab));
}

void fill_grid_cross_tab(report::CrossTab& cross_tab, const grid::BandedTableView& view)
{
    report::CrossTabData& data = cross_tab.data();
    // The data is cleared first, so filling again does not add the cells twice.
    data.clear();
    const std::vector<grid::BandedColumn*> columns = view.visible_columns();
    const grid::DataView& rows = view.data_view();
    for (int r = 0; r < rows.row_count(); ++r) {
        // A row with no record behind it (a negative index) gets empty cells but keeps its row
        // number.
        const int record = rows.row_to_record(r);
        for (const grid::BandedColumn* column : columns)
            data.add(report::Value(r + 1), report::Value(column->caption()),
                report::Value(record < 0 ? std::string() : view.display_text(record, column->item_index())));
    }
}

} // namespace tavlo::karvo
