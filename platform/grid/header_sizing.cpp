/*
 * Resizes a column or band by dragging its header edge, writing widths into the view on each move.
 * begin picks the target and optional size partner from the hit, records their shown widths and
 * minimums, and saves into m_saved each stored width it will change. move sets the target, and
 * with a partner keeps the pair's sum fixed. end keeps the result unless the pointer never moved,
 * cancel writes the saved widths back, and drop forgets everything without restoring.
 */
#include "platform/grid/header_sizing.h"

#include <algorithm>
#include <map>

#include "platform/grid/banded_table_view.h"

namespace tavlo::grid {

namespace {

int shown_width(int left, int right)
{
    // An inverted extent counts as zero width.
    return std::max(0, right - left);
}

} // namespace

int HeaderSizing::width_of(bool band, int index) const
{
    return band ? m_view->band(index).width() : m_view->column(index).width();
}

void HeaderSizing::set_width(bool band, int index, int width)
{
    // The view may have lost bands or columns under a host's event handler.
    if (band ? index >= m_view->band_count() : index >= m_view->column_count())
        return;
    if (band)
        m_view->band(index).set_width(width);
    else
        m_view->column(index).set_width(width);
}

void HeaderSizing::pin_column(const ColumnViewInfo& column)
{
    // The stored width is saved before the shown one replaces it, so cancel can restore it.
    m_saved.push_back(Saved { false, column.column, width_of(false, column.column) });
    m_view->column(column.column).set_width(shown_width(column.left, column.right));
}

void HeaderSizing::pin_band(const GridViewInfo& info, int band)
{
    const BandViewInfo* shown = info.band_info(band);
    if (!shown)
        return;
    m_saved.push_back(Saved { true, band, width_of(true, band) });
    m_view->band(band).set_width(shown_width(shown->left, shown->right));
}

int HeaderSizing::band_minimum(const GridViewInfo& info, int band) const
{
    // A band must fit its widest band row: each row's column minimums are summed, with negatives
    // as zero, and the largest sum wins, never below min_width. Rows of 40+30 and 50 give 70.
    std::map<int, int> rows;
    for (const ColumnViewInfo& column : info.columns()) {
        if (column.band == band)
            rows[column.band_row] += std::max(0, m_view->column(column.column).min_width());
    }
    int minimum = min_width;
    for (const auto& [row, sum] : rows)
        minimum = std::max(minimum, sum);
    return minimum;
}

bool HeaderSizing::begin(BandedTableView& view, const GridViewInfo& info, const GridHitTest& hit, int x)
{
    // An open session is dropped without restoring its widths.
    drop();
    int target = -1;
    int partner = -1;
    bool band = false;
    if (hit.kind == GridHitKind::ColumnHeaderEdge) {
        const ColumnViewInfo* column = info.column_info(hit.column);
        if (!column || !column->sizable || column->column >= view.column_count())
            return false;
        target = column->column;
        partner = column->size_partner;
    } else if (hit.kind == GridHitKind::BandHeaderEdge) {
        const BandViewInfo* shown = info.band_info(hit.band);
        if (!shown || !shown->sizable || shown->size_band >= view.band_count())
            return false;
        band = true;
        // The band that resizes is the hit band's size_band, which need not be the band whose edge
        // was hit.
        target = shown->size_band;
        partner = shown->size_partner;
    } else {
        return false;
    }

    m_view = &view;
    m_band = band;
    m_target = target;
    m_partner = partner;
    m_start_x = x;
    m_moved = false;
    view.begin_update();
    if (band) {
        m_start_width = shown_width(info.band_info(target)->left, info.band_info(target)->right);
        m_min = band_minimum(info, target);
        if (partner >= 0) {
            // Auto width shares the view among the bottom bands by their
            // widths: pinned to what is shown, the shares stay as they are.
            for (const BandViewInfo& shown : info.bands()) {
                if (shown.leaf)
                    pin_band(info, shown.band);
            }
            const BandViewInfo* other = info.band_info(partner);
            m_partner_width = other ? shown_width(other->left, other->right) : 0;
            m_partner_min = band_minimum(info, partner);
        } else {
            // Without a partner, only the target's own stored width is saved.
            m_saved.push_back(Saved { true, target, width_of(true, target) });
        }
    } else {
        const ColumnViewInfo* column = info.column_info(target);
        m_start_width = shown_width(column->left, column->right);
        m_min = std::max(min_width, view.column(target).min_width());
        if (partner >= 0) {
            // The row's columns share their band's width by their widths;
            // under auto width so do the bottom bands the view's width.
            for (const ColumnViewInfo& other : info.columns()) {
                // Every column of the target's band row is pinned, the target and its partner
                // included.
                if (other.band == column->band && other.band_row == column->band_row)
                    pin_column(other);
            }
            int leaves = 0;
            for (const BandViewInfo& shown : info.bands())
                leaves += shown.leaf ? 1 : 0;
            if (info.options().auto_width && leaves > 1) {
                for (const BandViewInfo& shown : info.bands()) {
                    if (shown.leaf)
                        pin_band(info, shown.band);
                }
            }
            const ColumnViewInfo* other = info.column_info(partner);
            m_partner_width = other ? shown_width(other->left, other->right) : 0;
            m_partner_min = partner < view.column_count()
                ? std::max(min_width, view.column(partner).min_width())
                : min_width;
        } else {
            m_saved.push_back(Saved { false, target, width_of(false, target) });
        }
    }
    // A width squeezed below its minimum already does not jump at the press.
    m_min = std::min(m_min, m_start_width);
    m_partner_min = std::min(m_partner_min, m_partner_width);
    view.end_update();
    return true;
}

void HeaderSizing::move(int x)
{
    if (!m_view)
        return;
    // Once any move differs from the press x, m_moved stays true even if the pointer comes back.
    m_moved = m_moved || x != m_start_x;
    // Widths follow the total offset from the press, recomputed from the start widths each time.
    const int wanted = m_start_width + (x - m_start_x);
    m_view->begin_update();
    if (m_partner < 0) {
        set_width(m_band, m_target, std::max(m_min, wanted));
    } else {
        // Example: start 100, partner 60, m_min 30, partner minimum 20 give a total of 160. A drag
        // of +70 clamps to 140 and leaves 20, and a drag of -90 clamps to 30 and leaves 130.
        const int total = m_start_width + m_partner_width;
        const int width = std::clamp(wanted, m_min, std::max(m_min, total - m_partner_min));
        set_width(m_band, m_target, width);
        set_width(m_band, m_partner, total - width);
    }
    m_view->end_update();
}

void HeaderSizing::end()
{
    // A press and release without a move changed nothing the user asked
    // for: the widths pinned to what was shown go back to what they were.
    if (!m_moved)
        cancel();
    drop();
}

void HeaderSizing::cancel()
{
    if (!m_view)
        return;
    BandedTableView& view = *m_view;
    view.begin_update();
    // Widths go back in saved order through set_width, which skips indices the view no longer has.
    for (const Saved& saved : m_saved)
        set_width(saved.band, saved.index, saved.width);
    view.end_update();
    drop();
}

void HeaderSizing::drop()
{
    // A null view is what makes move and cancel do nothing.
    m_view = nullptr;
    m_target = -1;
    m_partner = -1;
    m_saved.clear();
}

} // namespace tavlo::grid
