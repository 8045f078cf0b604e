#pragma once
// A cross tab: a table whose rows and columns come from the values it is
// given while the report prints (usually from the before-print hook). It
// prints as a grid of cells below its position, across as many pages as it
// needs: all rows of the columns that fit the page width first, then the
// next columns ("down, then across"); the column header and the row header
// repeat on every page. Its width and height in the template only place it.

#include <optional>

#include "platform/report/colour.h"
#include "platform/report/cross_tab_data.h"
#include "platform/report/report_font.h"
#include "platform/report/report_object.h"

namespace tavlo::report {

struct CrossTabStyle {
    ReportFont font;
    std::optional<Colour> fill;
    bool sort = true; // headers: order keys by value rather than as given

    friend bool operator==(const CrossTabStyle&, const CrossTabStyle&) = default;
};

class CrossTab : public ReportObject {
public:
    CrossTab() = default;

    ComponentKind kind() const override { return ComponentKind::cross_tab; }
    std::string_view class_name() const override { return "ReportCrossTab"; }

    bool show_row_header() const { return m_show_row_header; }
    void set_show_row_header(bool show) { m_show_row_header = show; }
    bool show_column_header() const { return m_show_column_header; }
    void set_show_column_header(bool show) { m_show_column_header = show; }
    bool show_row_totals() const { return m_show_row_totals; }
    void set_show_row_totals(bool show) { m_show_row_totals = show; }
    bool show_column_totals() const { return m_show_column_totals; }
    void set_show_column_totals(bool show) { m_show_column_totals = show; }

    CrossTabAggregate aggregate() const { return m_aggregate; }
    void set_aggregate(CrossTabAggregate aggregate) { m_aggregate = aggregate; }

    CrossTabStyle& row_header_style() { return m_row_header; }
    const CrossTabStyle& row_header_style() const { return m_row_header; }
    CrossTabStyle& column_header_style() { return m_column_header; }
    const CrossTabStyle& column_header_style() const { return m_column_header; }
    CrossTabStyle& cell_style() { return m_cell; }
    const CrossTabStyle& cell_style() const { return m_cell; }

    Colour grid_colour() const { return m_grid_colour; }
    void set_grid_colour(Colour colour) { m_grid_colour = colour; }

    // The values: filled while printing, never part of the template.
    CrossTabData& data() { return m_data; }
    const CrossTabData& data() const { return m_data; }

protected:
    CrossTab(const CrossTab&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    bool m_show_row_header = true;
    bool m_show_column_header = true;
    bool m_show_row_totals = true;
    bool m_show_column_totals = true;
    CrossTabAggregate m_aggregate = CrossTabAggregate::sum;
    CrossTabStyle m_row_header;
    CrossTabStyle m_column_header;
    CrossTabStyle m_cell;
    Colour m_grid_colour = black;
    CrossTabData m_data;
};

} // namespace tavlo::report
