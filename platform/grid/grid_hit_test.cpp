/*
 * Finds what lies under a point by testing the view info's regions in a fixed order: scroll bars,
 * size grip, indicator header, band headers, column headers, footer indicator, footer, then the
 * rows of the data area. The first region containing the point decides the kind, so that order
 * settles overlaps. Inside headers, sizable edges are tested before header bodies. Within a row
 * the indicator comes before group, footer or data cells. A point in the client on none of them
 * stays Empty, and one outside is None.
 */
#include "platform/grid/grid_hit_test.h"

namespace tavlo::grid {

namespace {

bool in_clip(const ui::Rect& clip, ui::Point p)
{
    // Only the horizontal span of the clip is tested; callers check the vertical span against the
    // header, cell or row.
    return p.x >= clip.left && p.x < clip.right;
}

bool on_edge(const ui::Rect& header, const ui::Rect& clip, ui::Point p)
{
    // The grab zone spans edge_zone pixels each side of the right edge: an edge at x 100 grabs 97
    // through 102, and only where the clip leaves that x visible.
    return !header.empty() && p.y >= header.top && p.y < header.bottom
        && p.x >= header.right - GridHitTest::edge_zone && p.x < header.right + GridHitTest::edge_zone
        && in_clip(clip, p);
}

} // namespace

GridHitTest GridHitTest::at(const GridViewInfo& info, ui::Point p)
{
    GridHitTest hit;
    // Outside the client area the kind stays None.
    if (!info.client().contains(p))
        return hit;

    for (const ScrollBarViewInfo* bar : { &info.vertical_scroll_bar(), &info.horizontal_scroll_bar() }) {
        if (bar->visible && bar->bounds.contains(p)) {
            hit.kind = GridHitKind::ScrollBar;
            hit.vertical = bar->vertical;
            hit.scroll_bar_part = bar->part_at(p);
            hit.bounds = bar->part_bounds(hit.scroll_bar_part);
            return hit;
        }
    }
    if (info.size_grip().contains(p)) {
        hit.kind = GridHitKind::SizeGrip;
        hit.bounds = info.size_grip();
        return hit;
    }
    // From here on a point that matches nothing is Empty rather than None.
    hit.kind = GridHitKind::Empty;

    if (info.indicator_header().contains(p)) {
        hit.kind = GridHitKind::IndicatorHeader;
        hit.bounds = info.indicator_header();
        return hit;
    }
    if (info.band_header_area().contains(p)) {
        // Edges first: the zone reaches into the next header.
        for (const BandViewInfo& band : info.bands()) {
            if (band.sizable && on_edge(band.header, band.clip, p)) {
                hit.kind = GridHitKind::BandHeaderEdge;
                hit.band = band.band;
                hit.bounds = band.header;
                return hit;
            }
        }
        for (const BandViewInfo& band : info.bands()) {
            if (band.header.contains(p) && in_clip(band.clip, p)) {
                hit.kind = GridHitKind::BandHeader;
                hit.band = band.band;
                hit.bounds = band.header;
                return hit;
            }
        }
        // A point in the band header area on no band is Empty.
        return hit;
    }
    if (info.header_area().contains(p)) {
        for (const ColumnViewInfo& col : info.columns()) {
            // Column edges are tested before column headers, as band edges are.
            if (col.sizable && on_edge(col.header, col.clip, p)) {
                hit.kind = GridHitKind::ColumnHeaderEdge;
                hit.column = col.column;
                hit.band = col.band;
                hit.bounds = col.header;
                return hit;
            }
        }
        for (const ColumnViewInfo& col : info.columns()) {
            if (col.header.contains(p) && in_clip(col.clip, p)) {
                hit.kind = GridHitKind::ColumnHeader;
                hit.column = col.column;
                hit.band = col.band;
                hit.bounds = col.header;
                hit.glyph_bounds = col.header_glyph;
                // on_glyph tells a press on the header glyph from one on the caption; the sort
                // glyph's bounds are passed on without a test.
                hit.on_glyph = col.header_glyph.contains(p);
                hit.sort_glyph_bounds = col.sort_glyph;
                return hit;
            }
        }
        return hit;
    }
    if (info.footer_indicator().contains(p)) {
        hit.kind = GridHitKind::FooterIndicator;
        hit.bounds = info.footer_indicator();
        return hit;
    }
    if (info.footer().contains(p)) {
        hit.kind = GridHitKind::Footer;
        // The whole footer is the hit until a footer cell under the point sets column and narrows
        // bounds.
        hit.bounds = info.footer();
        for (const ColumnViewInfo& col : info.columns()) {
            const ui::Rect cell = info.footer_cell_rect(col);
            if (cell.contains(p) && in_clip(col.clip, p)) {
                hit.column = col.column;
                hit.bounds = cell;
                break;
            }
        }
        return hit;
    }
    // A point inside the grid but outside the data area stays Empty.
    if (!info.data_area().contains(p))
        return hit;

    for (const RowViewInfo& row : info.rows()) {
        // Rows are matched by vertical span alone, so row and record are set even when the point
        // then misses the row's bounds.
        if (p.y < row.bounds.top || p.y >= row.bounds.bottom)
            continue;
        hit.row = row.row;
        hit.record = row.record;
        if (row.indicator.contains(p)) {
            hit.kind = GridHitKind::IndicatorCell;
            hit.bounds = row.indicator;
            return hit;
        }
        // Within the row's span but outside its bounds the kind stays Empty, with row and record
        // filled in.
        if (!row.bounds.contains(p))
            return hit;
        switch (row.kind) {
        case RowViewKind::Group:
            hit.kind = GridHitKind::GroupRow;
            hit.level = row.level;
            hit.bounds = row.bounds;
            if (!row.expand_button.empty()) {
                hit.expand_button = row.expand_button.inflated(2, 2);
                // on_expand_button tells a press on the button from one on the caption, as
                // mouse_down and dbl_click use it.
                hit.on_expand_button = hit.expand_button.contains(p);
            }
            return hit;
        case RowViewKind::GroupFooter:
            hit.kind = GridHitKind::GroupFooter;
            hit.level = row.level;
            // Group footers carry no record; column is set only when a cell lies under the point.
            hit.record = -1;
            hit.bounds = row.bounds;
            for (const ColumnViewInfo& col : info.columns()) {
                const ui::Rect cell = info.cell_rect(row, col);
                if (cell.contains(p) && in_clip(col.clip, p)) {
                    hit.column = col.column;
                    hit.bounds = cell;
                    break;
                }
            }
            return hit;
        case RowViewKind::Data:
            // A point between cells or on a clipped cell returns with row and record set but the
            // kind Empty.
            for (const ColumnViewInfo& col : info.columns()) {
                const ui::Rect cell = info.cell_rect(row, col);
                if (!cell.contains(p) || !in_clip(col.clip, p))
                    continue;
                hit.kind = GridHitKind::DataCell;
                hit.column = col.column;
                hit.band = col.band;
                hit.bounds = cell;
                if (col.check_box) {
                    // Check box columns also give the box's rect, placed by the column's check
                    // alignment, and whether the point is on it.
                    hit.check_box = GridViewInfo::check_box_rect(cell, col.check_align);
                    hit.on_check_box = hit.check_box.contains(p);
                }
                return hit;
            }
            return hit;
        }
    }
    // A point in the data area below the last row stays Empty.
    return hit;
}

} // namespace tavlo::grid
