#pragma once

#include <vector>

#include "platform/grid/view_info_column.h"
#include "platform/grid/view_row_source.h"

namespace tavlo::grid::test {

// Rows from a list, or a long run of plain data rows; counts what is read so
// tests can check that layout cost follows the rows in view.
class ListRows : public ViewRowSource {
public:
    explicit ListRows(std::vector<ViewRow> rows, int levels = 0)
        : m_rows(std::move(rows))
        , m_levels(levels)
    { }
    static ListRows plain(int count)
    {
        ListRows r({}, 0);
        r.m_plain = count;
        return r;
    }
    int row_count() const override { return m_plain >= 0 ? m_plain : static_cast<int>(m_rows.size()); }
    ViewRow row(int i) const override
    {
        ++reads;
        if (m_plain >= 0)
            return ViewRow { false, 0, false, i };
        return m_rows.at(static_cast<std::size_t>(i));
    }
    int grouping_level_count() const override { return m_levels; }
    mutable int reads = 0;

private:
    std::vector<ViewRow> m_rows;
    int m_levels = 0;
    int m_plain = -1;
};

inline ViewRow group(int level, bool expanded, int record = 0)
{
    return ViewRow { true, level, expanded, record };
}
inline ViewRow data(int record, int levels = 1)
{
    return ViewRow { false, levels, false, record };
}

inline ViewInfoColumn column(int band, int row, int position, int width, int line_count = 1)
{
    ViewInfoColumn c;
    c.band = band;
    c.row = row;
    c.position = position;
    c.width = width;
    c.line_count = line_count;
    return c;
}

} // namespace tavlo::grid::test
