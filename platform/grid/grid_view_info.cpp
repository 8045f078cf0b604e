/*
 * Lays out a grid view from its input and answers lookups on the result. The layout covers bands,
 * columns, rows, headers, footers and scroll bars, all as rectangles in control coordinates.
 * GridViewInfo::calculate runs a GridViewInfoBuilder, whose build() first clamps the options. It
 * then gathers the shown bands into a tree and their columns into compacted rows, and settles
 * which scroll bars are needed. Finally it places bands and columns left to right and rows top
 * down from the top row. The builder writes straight into the GridViewInfo it is given, and later
 * steps read areas and lookups that earlier steps stored there, so build()'s order of calls
 * matters; the clamped options stay in the result so its own helpers measure rows as the layout
 * did.
 */
#include "platform/grid/grid_view_info.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "platform/grid/distribute_width.h"

namespace tavlo::grid {

namespace {

// Working state for one band during layout, indexed like the input bands; only shown bands are
// ever added to a parent's children list.
struct BandNode {
    bool shown = false;
    std::vector<int> children;
    // Bands from this one down to its deepest leaf, counting itself: 1 for a leaf, 2 for a parent
    // of leaves only.
    int depth = 1;
    // Nesting below the top-level band (0 for a top-level band); it picks the band header's row.
    int level = 0;
    // Final width: a leaf's natural or distributed width, a parent's sum of its children's widths.
    int width = 0;
    // Widest row of the leaf's columns at their own widths, or the band's set width; never below
    // min_width.
    int natural_width = 0;
    // Widest row counting only the columns' minimum widths.
    int min_width = 0;
    // Copied from the top-level band, so a whole subtree lands in the same left-fixed, scrolling
    // or right-fixed part.
    BandFixedKind fixed = BandFixedKind::None;
    // Leaf bands: the shown columns by compacted row, in display order.
    std::vector<std::vector<int>> rows;
    // Lines each compacted row takes: the largest clamped line count among that row's columns.
    std::vector<int> row_lines;
};

// Limits that keep every coordinate well inside int, whatever a host sets.
constexpr int max_extent = 1 << 20;
// Upper bound for one column's line count.
constexpr int max_line_count = 100;
// Lines of one band's rows, band levels and grouping levels laid out; more
// than any screen shows, and few enough that no sum overflows.
constexpr int max_band_lines = 10000;
// Bands whose parent chain is longer than this are not shown.
constexpr int max_band_levels = 64;
// Cap on the grouping levels taken from the row source.
constexpr int max_grouping_levels = 1000;

// Clamps a host-set size into [0, max_extent], so negative sizes become 0.
int extent(int value)
{
    return std::clamp(value, 0, max_extent);
}

// Sorts indexes by a position, keeping list order for equal positions.
template <class Key> void sort_by_position(std::vector<int>& indexes, Key key)
{
    std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) { return key(a) < key(b); });
}

} // namespace

// Builds one GridViewInfo in place. build() appends to m_top_bands and to the output's band,
// column and row lists, so each builder runs build() once, as calculate() does.
class GridViewInfoBuilder {
public:
    GridViewInfoBuilder(const ViewInfoInput& input, GridViewInfo& out)
        : m_in(input)
        , m_opt(input.options)
        , m_out(out)
    { }

    void build();

private:
    void collect_bands();
    void collect_columns();
    int compute_depth(int band, int level);
    void compute_widths(int data_right);
    int sum_child_widths(int band);
    void layout_horizontal(int data_right, bool final_pass);
    void place_band(int band, int x, const ui::Rect& clip);
    void mark_sizable_bands();
    bool rows_fit(int data_height, int& max_top) const;
    void layout_rows();
    void layout_header_parts(ColumnViewInfo& column, const ViewInfoColumn& in) const;
    void layout_scroll_bar(ScrollBarViewInfo& bar) const;

    // Dereferences m_in.rows; callers only reach it while iterating below m_row_count, which is 0
    // when there is no row source.
    ViewRow row_at(int row) const { return m_in.rows->row(row); }
    int row_height(const ViewRow& row) const;
    int group_footer_height() const;
    // Levels of the group footers that follow a row, innermost first.
    void footer_levels(const ViewRow& row, const std::optional<ViewRow>& next, std::vector<int>& out) const;
    // The row and the group footers after it.
    int block_height(int row) const;

    const ViewInfoInput& m_in;
    // A copy, so build() can clamp the options without touching the input.
    ViewInfoOptions m_opt;
    GridViewInfo& m_out;

    std::vector<BandNode> m_nodes;
    // Shown top-level bands in display order: left-fixed, scrolling, right-fixed.
    std::vector<int> m_top_bands;
    int m_row_count = 0;
    // Grouping levels, clamped; each takes one level_indent of width left of the bands.
    int m_levels = 0;
    // 0 when the indicator is off.
    int m_indicator_width = 0;
    // Left edge of the bands, after the indicator and the grouping indents.
    int m_x0 = 0;
    // The scroll bars settled by build()'s passes.
    bool m_vertical = false;
    bool m_horizontal = false;
    // Set by each layout_horizontal pass when the scrolling bands are wider than their room.
    bool m_need_horizontal = false;
    // Reused buffer for footer_levels; it is mutable so the const height helpers can fill it.
    mutable std::vector<int> m_scratch_levels;
};

int GridViewInfoBuilder::row_height(const ViewRow& row) const
{
    // Data rows grow with the view's band lines (e.g. 2 lines at 18 px give 36 px), while group
    // rows keep a single height.
    return row.group ? m_opt.group_row_height : m_out.m_line_count * m_opt.row_line_height;
}

int GridViewInfoBuilder::group_footer_height() const
{
    // Footer cells stack the same lines as data rows, with an inset above and below.
    return m_out.m_line_count * m_opt.footer_line_height + 2 * m_opt.footer_inset;
}

void GridViewInfoBuilder::footer_levels(
    const ViewRow& row, const std::optional<ViewRow>& next, std::vector<int>& out) const
{
    out.clear();
    if (m_opt.group_footers == GroupFooterMode::Never || m_levels == 0)
        return;
    // Groups open after this row: the row's own groups (a group row opens its
    // level). The next row closes every open group at or below its level.
    const int open_max = row.group ? row.level : m_levels - 1;
    // Worked case with 2 grouping levels: a data row followed by a group row at level 0 gets
    // footers for levels 1 then 0; followed by a data row, start is 2 and it gets none; the last
    // row has no next, so start is 0 and it closes every level.
    const int start = next ? (next->group ? next->level : m_levels) : 0;
    for (int level = open_max; level >= start; --level) {
        // Outer levels enclose this visible row and count as expanded. Only a group row's own
        // level can be collapsed, and a collapsed group shows its footer only under
        // GroupFooterMode::Always.
        const bool expanded = !(row.group && level == row.level) || row.expanded;
        if (expanded || m_opt.group_footers == GroupFooterMode::Always)
            out.push_back(level);
    }
}

int GridViewInfoBuilder::block_height(int row) const
{
    // rows_fit measures pages with this, so pages count the same footers that layout_rows places.
    const ViewRow r = row_at(row);
    int h = row_height(r);
    if (m_opt.group_footers != GroupFooterMode::Never && m_levels > 0) {
        std::optional<ViewRow> next;
        if (row + 1 < m_row_count)
            next = row_at(row + 1);
        footer_levels(r, next, m_scratch_levels);
        h += static_cast<int>(m_scratch_levels.size()) * group_footer_height();
    }
    return h;
}

void GridViewInfoBuilder::collect_bands()
{
    const int n = static_cast<int>(m_in.bands.size());
    m_nodes.assign(static_cast<std::size_t>(n), BandNode {});
    // A band shows when it and every ancestor is visible; a parent cycle or
    // a parent out of range counts as no parent.
    for (int b = 0; b < n; ++b) {
        bool shown = true;
        int steps = 0;
        // Walks the parent chain and ANDs the visibility flags. steps ends as the chain's length,
        // or as n+1 when the chain loops back on itself, which also ends the walk.
        for (int p = b; p >= 0 && p < n && steps <= n;
             p = m_in.bands[static_cast<std::size_t>(p)].parent, ++steps)
            shown = shown && m_in.bands[static_cast<std::size_t>(p)].visible;
        // Bands nested deeper than any header shows are left out.
        m_nodes[static_cast<std::size_t>(b)].shown = shown && steps <= std::min(n, max_band_levels);
    }
    std::vector<int> tops;
    for (int b = 0; b < n; ++b) {
        if (!m_nodes[static_cast<std::size_t>(b)].shown)
            continue;
        const int parent = m_in.bands[static_cast<std::size_t>(b)].parent;
        // A shown band's parent is shown as well, because its chain is part of the band's own; so
        // children lists hold only shown bands.
        if (parent >= 0 && parent < n && parent != b)
            m_nodes[static_cast<std::size_t>(parent)].children.push_back(b);
        else
            tops.push_back(b);
    }
    // Siblings and top-level bands are ordered by position, with ties kept in input order.
    auto position = [&](int b) { return m_in.bands[static_cast<std::size_t>(b)].position; };
    for (auto& node : m_nodes)
        sort_by_position(node.children, position);
    sort_by_position(tops, position);
    // Top-level bands are grouped left-fixed, then scrolling, then right-fixed, keeping position
    // order inside each group.
    for (BandFixedKind kind : { BandFixedKind::Left, BandFixedKind::None, BandFixedKind::Right }) {
        for (int b : tops) {
            if (m_in.bands[static_cast<std::size_t>(b)].fixed == kind)
                m_top_bands.push_back(b);
        }
    }
    // Band header rows needed: the deepest top-level subtree, or 0 when no band is shown.
    m_out.m_band_levels = 0;
    for (int b : m_top_bands) {
        m_out.m_band_levels = std::max(m_out.m_band_levels, compute_depth(b, 0));
        // Children take the fixed kind of their top-level band.
        std::vector<int> stack { b };
        const BandFixedKind fixed = m_in.bands[static_cast<std::size_t>(b)].fixed;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            m_nodes[static_cast<std::size_t>(c)].fixed = fixed;
            for (int child : m_nodes[static_cast<std::size_t>(c)].children)
                stack.push_back(child);
        }
    }
}

// Records each band's level on the way down and returns its depth. Recursion is bounded because
// bands deeper than max_band_levels are not shown.
int GridViewInfoBuilder::compute_depth(int band, int level)
{
    BandNode& node = m_nodes[static_cast<std::size_t>(band)];
    node.level = level;
    int depth = 0;
    for (int child : node.children)
        depth = std::max(depth, compute_depth(child, level + 1));
    node.depth = depth + 1;
    return node.depth;
}

void GridViewInfoBuilder::collect_columns()
{
    const int n = static_cast<int>(m_in.columns.size());
    const int band_count = static_cast<int>(m_nodes.size());
    // Shown columns of each leaf band, ordered by row then position.
    std::vector<std::vector<int>> by_band(static_cast<std::size_t>(band_count));
    // Only visible columns of a shown leaf band get laid out. Columns of parent or hidden bands
    // get no slot, so column_info returns null for them.
    for (int c = 0; c < n; ++c) {
        const ViewInfoColumn& col = m_in.columns[static_cast<std::size_t>(c)];
        if (!col.visible || col.band < 0 || col.band >= band_count)
            continue;
        const BandNode& node = m_nodes[static_cast<std::size_t>(col.band)];
        if (!node.shown || !node.children.empty())
            continue;
        by_band[static_cast<std::size_t>(col.band)].push_back(c);
    }
    int lines = 1;
    for (int b = 0; b < band_count; ++b) {
        auto& cols = by_band[static_cast<std::size_t>(b)];
        std::stable_sort(cols.begin(), cols.end(), [&](int x, int y) {
            const ViewInfoColumn& cx = m_in.columns[static_cast<std::size_t>(x)];
            const ViewInfoColumn& cy = m_in.columns[static_cast<std::size_t>(y)];
            return cx.row != cy.row ? cx.row < cy.row : cx.position < cy.position;
        });
        BandNode& node = m_nodes[static_cast<std::size_t>(b)];
        int current_row = 0;
        bool first = true;
        for (int c : cols) {
            const ViewInfoColumn& col = m_in.columns[static_cast<std::size_t>(c)];
            // Row numbers are compacted: columns in rows 0, 2 and 5 form rows 0, 1 and 2. `first`
            // opens a row for the first column whatever its row number.
            if (first || col.row != current_row) {
                node.rows.emplace_back();
                node.row_lines.push_back(1);
                current_row = col.row;
                first = false;
            }
            node.rows.back().push_back(c);
            node.row_lines.back()
                = std::max(node.row_lines.back(), std::clamp(col.line_count, 1, max_line_count));
        }
        int band_lines = 0;
        for (int& l : node.row_lines) {
            // Caps the band's total lines at max_band_lines, so rows past the cap get 0 lines;
            // rows of 3 and 2 lines give 5.
            l = std::min(l, max_band_lines - band_lines);
            band_lines += l;
        }
        // The view's line count comes from the tallest band, and it is at least 1 even with no
        // columns.
        lines = std::max(lines, band_lines);

        // Natural and minimum widths of a leaf band from its rows.
        int natural = 0;
        int minimum = 0;
        for (const auto& row : node.rows) {
            int row_natural = 0;
            int row_min = 0;
            // Worked case with a default width of 100: a column with width 0 and min 50 counts
            // 100, and one with width 30 and min 40 counts 40. The row natural is 140 and the row
            // minimum 90.
            for (int c : row) {
                const ViewInfoColumn& col = m_in.columns[static_cast<std::size_t>(c)];
                const int min_w = extent(col.min_width);
                row_natural
                    += std::max(min_w, col.width > 0 ? extent(col.width) : m_opt.default_column_width);
                row_min += min_w;
            }
            natural = std::max(natural, row_natural);
            minimum = std::max(minimum, row_min);
        }
        // A band's own width wins over its columns, and a leaf with no shown columns keeps the
        // default width. Parent bands also get a value here, but sum_child_widths replaces their
        // width later.
        const int set_width = extent(m_in.bands[static_cast<std::size_t>(b)].width);
        if (set_width > 0)
            natural = set_width;
        else if (node.rows.empty())
            natural = m_opt.default_column_width;
        node.min_width = std::min(minimum, max_extent);
        node.natural_width = std::min(std::max(natural, minimum), max_extent);
    }
    m_out.m_line_count = lines;
}

int GridViewInfoBuilder::sum_child_widths(int band)
{
    BandNode& node = m_nodes[static_cast<std::size_t>(band)];
    // Leaves keep their width and each parent takes the sum of its children, computed post-order
    // so nested parents are filled first.
    if (node.children.empty())
        return node.width;
    int w = 0;
    for (int child : node.children)
        w += sum_child_widths(child);
    node.width = w;
    return w;
}

void GridViewInfoBuilder::compute_widths(int data_right)
{
    std::vector<int> leaves;
    std::vector<int> stack;
    // Pushing in reverse makes the pops visit bands in display order, so leaves come out left to
    // right, the same order place_band uses.
    for (auto it = m_top_bands.rbegin(); it != m_top_bands.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const int b = stack.back();
        stack.pop_back();
        const BandNode& node = m_nodes[static_cast<std::size_t>(b)];
        if (node.children.empty())
            leaves.push_back(b);
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it)
            stack.push_back(*it);
    }
    for (int b : leaves)
        m_nodes[static_cast<std::size_t>(b)].width = m_nodes[static_cast<std::size_t>(b)].natural_width;
    // Under auto width the leaves share the room between m_x0 and data_right, less the fixed
    // separators. distribute_width splits it with natural widths as weights and min widths as
    // floors.
    if (m_opt.auto_width && !leaves.empty()) {
        bool any_left = false;
        bool any_right = false;
        for (int b : m_top_bands) {
            any_left = any_left || m_nodes[static_cast<std::size_t>(b)].fixed == BandFixedKind::Left;
            any_right = any_right || m_nodes[static_cast<std::size_t>(b)].fixed == BandFixedKind::Right;
        }
        const int separators
            = (any_left ? m_opt.fixed_separator_width : 0) + (any_right ? m_opt.fixed_separator_width : 0);
        const int available = std::max(0, data_right - m_x0 - separators);
        std::vector<int> weights;
        std::vector<int> minimums;
        for (int b : leaves) {
            weights.push_back(m_nodes[static_cast<std::size_t>(b)].natural_width);
            minimums.push_back(m_nodes[static_cast<std::size_t>(b)].min_width);
        }
        const std::vector<int> widths = distribute_width(available, weights, minimums);
        for (std::size_t i = 0; i < leaves.size(); ++i)
            m_nodes[static_cast<std::size_t>(leaves[i])].width = widths[i];
    }
    for (int b : m_top_bands)
        sum_child_widths(b);
}

void GridViewInfoBuilder::layout_horizontal(int data_right, bool final_pass)
{
    // Widths are recomputed on every pass because data_right changes as the vertical scroll bar
    // comes and goes.
    compute_widths(data_right);
    int fl = 0;
    int nw = 0;
    int fr = 0;
    bool any_left = false;
    bool any_right = false;
    for (int b : m_top_bands) {
        const BandNode& node = m_nodes[static_cast<std::size_t>(b)];
        switch (node.fixed) {
        case BandFixedKind::Left:
            fl += node.width;
            any_left = true;
            break;
        case BandFixedKind::Right:
            fr += node.width;
            any_right = true;
            break;
        case BandFixedKind::None:
            nw += node.width;
            break;
        }
    }
    const int sep_l = any_left ? m_opt.fixed_separator_width : 0;
    const int sep_r = any_right ? m_opt.fixed_separator_width : 0;
    // Worked case: data_right 800, m_x0 40, a left-fixed part of 200 with a 2 px separator and no
    // right part leave 558. Scrolling bands of 700 then scroll by up to 142.
    const int available = std::max(0, data_right - m_x0 - fl - sep_l - sep_r - fr);
    const int scroll_width = std::min(nw, available);
    const int max_left = std::max(0, nw - available);
    m_need_horizontal = max_left > 0;
    // Settling passes only need to know whether a horizontal scroll bar is needed.
    if (!final_pass)
        return;

    m_out.m_max_left_pos = max_left;
    m_out.m_left_pos = std::clamp(m_opt.left_pos, 0, max_left);
    const int scroll_left = m_x0 + fl + sep_l;
    const int right_start = scroll_left + scroll_width + sep_r;
    m_out.m_content_right = right_start + fr;
    const int top = m_opt.client.top;
    const int bottom = m_opt.client.bottom;
    // The scroll area spans the client's full height; build() later cuts the separators down to
    // the footer's bottom.
    m_out.m_scroll_area = ui::Rect { scroll_left, top, scroll_left + scroll_width, bottom };
    if (any_left)
        m_out.m_fixed_left_separator = ui::Rect { scroll_left - sep_l, top, scroll_left, bottom };
    if (any_right)
        m_out.m_fixed_right_separator = ui::Rect { right_start - sep_r, top, right_start, bottom };

    const ui::Rect left_clip { m_x0, top, m_x0 + fl, bottom };
    const ui::Rect right_clip { right_start, top, right_start + fr, bottom };
    int x_left = m_x0;
    // Scrolling bands start left of the scroll area by the scroll offset, and their clip is the
    // scroll area.
    int x_none = scroll_left - m_out.m_left_pos;
    int x_right = right_start;
    for (int b : m_top_bands) {
        const BandNode& node = m_nodes[static_cast<std::size_t>(b)];
        switch (node.fixed) {
        case BandFixedKind::Left:
            place_band(b, x_left, left_clip);
            x_left += node.width;
            break;
        case BandFixedKind::Right:
            place_band(b, x_right, right_clip);
            x_right += node.width;
            break;
        case BandFixedKind::None:
            place_band(b, x_none, m_out.m_scroll_area);
            x_none += node.width;
            break;
        }
    }
}

// Adds a band to m_bands in pre-order (parent before children) and records its slot in
// m_band_lookup. A leaf then appends its columns to m_columns in display order, so visible_index
// equals a column's slot.
void GridViewInfoBuilder::place_band(int band, int x, const ui::Rect& clip)
{
    const BandNode& node = m_nodes[static_cast<std::size_t>(band)];
    BandViewInfo info;
    info.band = band;
    info.level = node.level;
    info.depth = node.depth;
    info.leaf = node.children.empty();
    info.fixed = node.fixed;
    info.left = x;
    info.right = x + node.width;
    info.clip = clip;
    const ui::Rect& area = m_out.m_band_header_area;
    // Reads m_band_header_area, which build() sets before the final pass. A leaf's header reaches
    // the area's bottom, filling the levels below a shallow leaf.
    if (!area.empty()) {
        const int top = area.top + node.level * m_opt.band_header_height;
        const int bottom = info.leaf ? area.bottom : top + m_opt.band_header_height;
        info.header = ui::Rect { info.left, top, info.right, bottom };
    }
    m_out.m_band_lookup[static_cast<std::size_t>(band)] = static_cast<int>(m_out.m_bands.size());
    m_out.m_bands.push_back(info);

    if (!info.leaf) {
        // Children sit side by side from the parent's left edge.
        int cx = x;
        for (int child : node.children) {
            place_band(child, cx, clip);
            cx += m_nodes[static_cast<std::size_t>(child)].width;
        }
        return;
    }
    int line_top = 0;
    const int row_count = static_cast<int>(node.rows.size());
    // A row whose width is not the sum of its own columns' widths cannot
    // grow: a column there sizes against its right neighbour, and the last
    // column cannot be sized.
    const bool row_width_fixed
        = m_opt.auto_width || m_in.bands[static_cast<std::size_t>(band)].width > 0 || row_count > 1;
    for (int r = 0; r < row_count; ++r) {
        const auto& row = node.rows[static_cast<std::size_t>(r)];
        // The last row takes the lines the band's rows leave over, so every
        // band reaches the bottom of the header, row and footer.
        int lines = node.row_lines[static_cast<std::size_t>(r)];
        // A band with one 1-line row in a 3-line view gets a 3-line row.
        if (r == row_count - 1)
            lines = std::max(lines, m_out.m_line_count - line_top);
        std::vector<int> weights;
        std::vector<int> minimums;
        for (int c : row) {
            const ViewInfoColumn& col = m_in.columns[static_cast<std::size_t>(c)];
            const int min_w = extent(col.min_width);
            weights.push_back(
                std::max(min_w, col.width > 0 ? extent(col.width) : m_opt.default_column_width));
            minimums.push_back(min_w);
        }
        // Every row's columns share the whole band width, so all rows of a band end at the same
        // right edge.
        const std::vector<int> widths = distribute_width(node.width, weights, minimums);
        int cx = x;
        for (std::size_t i = 0; i < row.size(); ++i) {
            ColumnViewInfo info_c;
            info_c.column = row[i];
            info_c.band = band;
            info_c.visible_index = static_cast<int>(m_out.m_columns.size());
            info_c.band_row = r;
            info_c.line_top = line_top;
            info_c.line_count = lines;
            info_c.left = cx;
            info_c.right = cx + widths[i];
            info_c.fixed = node.fixed;
            info_c.clip = clip;
            info_c.check_box = m_in.columns[static_cast<std::size_t>(row[i])].check_box;
            info_c.check_align = m_in.columns[static_cast<std::size_t>(row[i])].check_align;
            // Where the row's width is fixed, a column is sized against the next column, so the
            // last column is not sizable. Otherwise every sizing column is sizable and has no
            // partner.
            const bool has_partner = i + 1 < row.size();
            info_c.sizable
                = m_in.columns[static_cast<std::size_t>(row[i])].sizing && (!row_width_fixed || has_partner);
            if (info_c.sizable && row_width_fixed)
                info_c.size_partner = row[i + 1];
            cx = info_c.right;
            // Header rectangles need m_header_area, which build() sets before the final pass.
            layout_header_parts(info_c, m_in.columns[static_cast<std::size_t>(row[i])]);
            m_out.m_column_lookup[static_cast<std::size_t>(row[i])]
                = static_cast<int>(m_out.m_columns.size());
            m_out.m_columns.push_back(info_c);
        }
        line_top += lines;
    }
}

void GridViewInfoBuilder::mark_sizable_bands()
{
    // Bottom bands in m_bands order are in display order (left-fixed,
    // scrolling, right-fixed), so the next one of the same part is the right
    // neighbour.
    std::vector<int> next_leaf(m_out.m_bands.size(), -1);
    // Slot of the last leaf seen, used to link it to the next leaf.
    int previous = -1;
    for (std::size_t i = 0; i < m_out.m_bands.size(); ++i) {
        const BandViewInfo& info = m_out.m_bands[i];
        if (!info.leaf)
            continue;
        // Only leaves of the same part are linked, so the last scrolling leaf gets no right-fixed
        // partner.
        if (previous >= 0 && m_out.m_bands[static_cast<std::size_t>(previous)].fixed == info.fixed)
            next_leaf[static_cast<std::size_t>(previous)] = info.band;
        previous = static_cast<int>(i);
    }
    for (BandViewInfo& info : m_out.m_bands) {
        // A parent's right edge is that of its last shown child.
        int target = info.band;
        // Children lists hold shown bands only, so this reaches a placed leaf with a valid slot.
        while (!m_nodes[static_cast<std::size_t>(target)].children.empty())
            target = m_nodes[static_cast<std::size_t>(target)].children.back();
        const int target_slot = m_out.m_band_lookup[static_cast<std::size_t>(target)];
        // Without auto width a band is resized alone, with no partner.
        const int partner = m_opt.auto_width ? next_leaf[static_cast<std::size_t>(target_slot)] : -1;
        // Under auto width the bands fill the view, so the last one cannot grow.
        info.sizable = m_in.bands[static_cast<std::size_t>(info.band)].sizing
            && m_in.bands[static_cast<std::size_t>(target)].sizing && (!m_opt.auto_width || partner >= 0);
        if (info.sizable) {
            info.size_band = target;
            info.size_partner = partner;
        }
    }
}

// Splits a column header into rectangles for the sort glyph, the header glyph and the text; does
// nothing when there is no header area.
void GridViewInfoBuilder::layout_header_parts(ColumnViewInfo& column, const ViewInfoColumn& in) const
{
    const ui::Rect& area = m_out.m_header_area;
    if (area.empty())
        return;
    const int lh = m_opt.header_line_height;
    column.header = ui::Rect { column.left, area.top + column.line_top * lh, column.right,
        area.top + (column.line_top + column.line_count) * lh };
    // Text sits 3 px in from each side and 1 px in from the top and bottom.
    ui::Rect inner { column.header.left + 3, column.header.top + 1, column.header.right - 3,
        column.header.bottom - 1 };
    if (in.sort != SortOrder::None) {
        const int cy = (inner.top + inner.bottom) / 2;
        // An 8 px square sort glyph at the right, centred vertically, with a 3 px gap before the
        // text.
        column.sort_glyph = ui::Rect { inner.right - 8, cy - 4, inner.right, cy + 4 };
        inner.right = column.sort_glyph.left - 3;
    }
    if (in.glyph.width > 0 && in.glyph.height > 0) {
        const int gw = in.glyph.width;
        const int gh = in.glyph.height;
        int gy = inner.top;
        if (in.glyph_align_vert == AlignVert::Bottom)
            gy = inner.bottom - gh;
        else if (in.glyph_align_vert == AlignVert::Center)
            gy = inner.top + (inner.height() - gh) / 2;
        int gx = inner.left;
        ui::Rect text = inner;
        switch (in.glyph_align_horz) {
        case AlignHorz::Left:
            gx = inner.left;
            text.left = gx + gw + 2;
            break;
        case AlignHorz::Right:
            gx = inner.right - gw;
            text.right = gx - 2;
            break;
        case AlignHorz::Center: {
            // Glyph and caption centred together, the glyph first.
            const int tw = std::clamp(in.caption_width, 0, std::max(0, inner.width() - gw - 2));
            const int block = gw + (tw > 0 ? 2 + tw : 0);
            gx = inner.left + (inner.width() - block) / 2;
            text.left = gx + gw + 2;
            text.right = text.left + tw;
            break;
        }
        }
        column.header_glyph = ui::Rect { gx, gy, gx + gw, gy + gh };
        inner = text;
    }
    // Keeps the text rectangle from inverting when the glyphs take all the room.
    inner.right = std::max(inner.right, inner.left);
    column.header_text = inner;
}

// Returns whether all rows fit in data_height, and sets max_top to the first row of the last full
// page.
bool GridViewInfoBuilder::rows_fit(int data_height, int& max_top) const
{
    // Walk back from the last row until a page is full; the cost is one page.
    int used = 0;
    int top = m_row_count;
    for (int r = m_row_count - 1; r >= 0; --r) {
        const int h = block_height(r);
        if (used + h > data_height)
            break;
        used += h;
        top = r;
    }
    // When not even the last row fits, that row itself is the highest allowed top.
    if (top == m_row_count)
        max_top = std::max(0, m_row_count - 1);
    else
        max_top = top;
    // Worked case: 10 rows of 20 px in 100 px give top 5, so max_top is 5 and the result is false.
    return m_row_count == 0 || top == 0;
}

void GridViewInfoBuilder::layout_rows()
{
    const ui::Rect& data = m_out.m_data_area;
    int max_top = 0;
    rows_fit(data.height(), max_top);
    if (m_row_count == 0)
        max_top = 0;
    m_out.m_max_top_row = max_top;
    // The requested top row is clamped so the view never scrolls past the last full page.
    m_out.m_top_row = std::clamp(m_opt.top_row, 0, max_top);
    m_out.m_row_count = m_row_count;

    const int row_left = m_out.m_indent_left;
    const int indent = m_opt.level_indent;
    int y = data.top;
    int wholly = 0;
    bool counting = true;
    // Places rows only from the top row until the area's bottom; the last row or footer may reach
    // past that bottom.
    for (int r = m_out.m_top_row; r < m_row_count && y < data.bottom; ++r) {
        const ViewRow vr = row_at(r);
        const int h = row_height(vr);
        RowViewInfo info;
        info.row = r;
        info.record = vr.record;
        // Data rows take level m_levels, deeper than any group level.
        info.level = vr.group ? vr.level : m_levels;
        info.expanded = vr.group && vr.expanded;
        if (vr.group) {
            info.kind = RowViewKind::Group;
            info.bounds = ui::Rect { row_left, y, data.right, y + h };
            // Worked case: a group row at level 1 with indent 20 from row_left 0 has its button
            // centred in the 20 px slot at 20, and its content starts at 40.
            const int cell_left = row_left + vr.level * indent;
            info.content = ui::Rect { cell_left + indent, y, data.right, y + h };
            const int s = GridViewInfo::expand_button_size;
            const int bx = cell_left + (indent - s) / 2;
            const int by = y + (h - s) / 2;
            // No button is laid out when the indent is narrower than the button.
            if (indent >= s)
                info.expand_button = ui::Rect { bx, by, bx + s, by + s };
        } else {
            info.kind = RowViewKind::Data;
            // Data rows end at m_content_right, where the bands end, while group rows reach the
            // data area's right edge.
            info.bounds = ui::Rect { row_left, y, m_out.m_content_right, y + h };
            info.content = ui::Rect { m_out.m_indent_right, y, m_out.m_content_right, y + h };
        }
        if (m_indicator_width > 0)
            info.indicator = ui::Rect { data.left, y, data.left + m_indicator_width, y + h };
        m_out.m_rows.push_back(info);
        y += h;
        // Counts rows, not footers, that end inside the area, up to the first one that crosses it;
        // the count becomes the vertical scroll bar's page.
        if (counting && y <= data.bottom)
            ++wholly;
        else
            counting = false;

        if (m_opt.group_footers != GroupFooterMode::Never && m_levels > 0) {
            std::optional<ViewRow> next;
            if (r + 1 < m_row_count)
                next = row_at(r + 1);
            footer_levels(vr, next, m_scratch_levels);
            const int fh = group_footer_height();
            for (int level : m_scratch_levels) {
                // Footers stop once the area is full.
                if (y >= data.bottom)
                    break;
                RowViewInfo f;
                f.kind = RowViewKind::GroupFooter;
                f.row = r;
                f.level = level;
                f.bounds = ui::Rect { row_left, y, m_out.m_content_right, y + fh };
                // Footer content starts past its group's indent, but never right of the bands'
                // left edge.
                f.content = ui::Rect { std::min(row_left + (level + 1) * indent, m_out.m_indent_right), y,
                    m_out.m_content_right, y + fh };
                if (m_indicator_width > 0)
                    f.indicator = ui::Rect { data.left, y, data.left + m_indicator_width, y + fh };
                m_out.m_rows.push_back(f);
                y += fh;
            }
        }
    }
    // A row taller than the whole area still counts as a page.
    if (wholly == 0 && m_out.m_top_row < m_row_count)
        wholly = 1;
    m_out.m_visible_row_count = wholly;
}

// Splits a scroll bar along its length into arrow buttons, page areas and a thumb. position must
// lie in [0, max_position], which build() ensures by clamping.
void GridViewInfoBuilder::layout_scroll_bar(ScrollBarViewInfo& bar) const
{
    const ui::Rect& b = bar.bounds;
    const int length = bar.vertical ? b.height() : b.width();
    const int thickness = bar.vertical ? b.width() : b.height();
    // Buttons are as long as the bar is thick, but a bar too short for two takes half its length
    // each.
    const int button = std::max(0, std::min(thickness, length / 2));
    auto span = [&](int from, int to) {
        return bar.vertical ? ui::Rect { b.left, b.top + from, b.right, b.top + to }
                            : ui::Rect { b.left + from, b.top, b.left + to, b.bottom };
    };
    bar.line_up = span(0, button);
    bar.line_down = span(length - button, length);
    const int track_from = button;
    const int track_to = length - button;
    const int track = track_to - track_from;
    bar.enabled = bar.max_position > 0 && track > 0;
    // A disabled bar has no thumb; page_up spans the whole track.
    if (!bar.enabled) {
        bar.page_up = span(track_from, track_to);
        return;
    }
    const long long total = static_cast<long long>(bar.max_position) + std::max(1, bar.page);
    // The thumb gets the page's share of the whole range: track 200, page 10, max 30 give
    // 200*10/40 = 50. long long keeps the product from overflowing.
    int thumb = static_cast<int>(static_cast<long long>(track) * std::max(1, bar.page) / total);
    // Thumbs are at least min_thumb_size long, but never longer than the track.
    thumb = std::clamp(thumb, std::min(m_opt.min_thumb_size, track), track);
    const int free = track - thumb;
    // Position 15 of 30 with 150 px free puts the thumb at offset 75.
    const int offset = static_cast<int>(static_cast<long long>(free) * bar.position / bar.max_position);
    bar.page_up = span(track_from, track_from + offset);
    bar.thumb = span(track_from + offset, track_from + offset + thumb);
    bar.page_down = span(track_from + offset + thumb, track_to);
}

void GridViewInfoBuilder::build()
{
    // Heights below one pixel would make the page walk unbounded; sizes a
    // host may set are kept far from overflowing.
    constexpr int max_height = 1 << 12;
    m_opt.row_line_height = std::clamp(m_opt.row_line_height, 1, max_height);
    m_opt.group_row_height = std::clamp(m_opt.group_row_height, 1, max_height);
    m_opt.footer_line_height = std::clamp(m_opt.footer_line_height, 1, max_height);
    m_opt.header_line_height = std::clamp(m_opt.header_line_height, 0, max_height);
    m_opt.band_header_height = std::clamp(m_opt.band_header_height, 0, max_height);
    m_opt.level_indent = std::clamp(m_opt.level_indent, 0, max_height);
    m_opt.footer_inset = std::clamp(m_opt.footer_inset, 0, max_height);
    m_opt.footer_separator_height = std::clamp(m_opt.footer_separator_height, 0, max_height);
    m_opt.scroll_bar_size = std::clamp(m_opt.scroll_bar_size, 0, max_height);
    m_opt.indicator_width = extent(m_opt.indicator_width);
    m_opt.fixed_separator_width = std::clamp(m_opt.fixed_separator_width, 0, max_height);
    m_opt.default_column_width = std::clamp(m_opt.default_column_width, 0, max_height);
    m_opt.min_thumb_size = std::clamp(m_opt.min_thumb_size, 0, max_height);
    m_opt.left_pos = std::max(0, m_opt.left_pos);
    m_opt.client.left = std::clamp(m_opt.client.left, -max_extent, max_extent);
    m_opt.client.top = std::clamp(m_opt.client.top, -max_extent, max_extent);
    // Right and bottom are kept at or after left and top, so the client rectangle is never
    // inverted.
    m_opt.client.right = std::clamp(m_opt.client.right, m_opt.client.left, max_extent);
    m_opt.client.bottom = std::clamp(m_opt.client.bottom, m_opt.client.top, max_extent);
    // Stored so GridViewInfo's own helpers measure with the same clamped values.
    m_out.m_options = m_opt;

    const ui::Rect& client = m_opt.client;
    m_out.m_client = client;
    // No row source means no rows.
    m_row_count = m_in.rows ? m_in.rows->row_count() : 0;
    m_levels = m_in.rows ? std::clamp(m_in.rows->grouping_level_count(), 0, max_grouping_levels) : 0;
    m_out.m_grouping_levels = m_levels;
    m_indicator_width = m_opt.indicator ? std::max(0, m_opt.indicator_width) : 0;
    m_out.m_indent_left = client.left + m_indicator_width;
    m_out.m_indent_right = m_out.m_indent_left + m_levels * m_opt.level_indent;
    m_x0 = m_out.m_indent_right;
    // Lookups start at -1, so anything never placed resolves to null.
    m_out.m_band_lookup.assign(m_in.bands.size(), -1);
    m_out.m_column_lookup.assign(m_in.columns.size(), -1);

    // collect_columns relies on the shown flags and children lists that collect_bands fills.
    collect_bands();
    collect_columns();

    const int sb = m_opt.scroll_bar_size;
    const int band_h
        = m_opt.band_headers && m_out.m_band_levels > 0 ? m_out.m_band_levels * m_opt.band_header_height : 0;
    const int header_h = m_opt.column_headers ? m_out.m_line_count * m_opt.header_line_height : 0;
    // The whole footer is 2 px taller than a group footer, and footer_cell_rect starts its cells 1
    // px lower.
    const int footer_h
        = m_opt.footer ? m_out.m_line_count * m_opt.footer_line_height + 2 * m_opt.footer_inset + 2 : 0;
    const int footer_sep = m_opt.footer ? std::max(0, m_opt.footer_separator_height) : 0;
    const int data_top = std::min(client.bottom, client.top + band_h + header_h);

    // Each scroll bar takes room from the other's direction; settle both.
    auto data_bottom = [&](bool horizontal) {
        return std::max(data_top, client.bottom - (horizontal ? sb : 0) - footer_h - footer_sep);
    };
    // Worked case: rows just fit but the bands overflow. Pass 1 needs a horizontal bar, whose
    // height makes the rows overflow, so both bars are set; pass 2 rechecks at the narrower width,
    // finds nothing new and stops. Four passes bound any case that keeps flipping.
    for (int pass = 0; pass < 4; ++pass) {
        layout_horizontal(client.right - (m_vertical ? sb : 0), false);
        const bool horizontal = m_need_horizontal;
        int max_top = 0;
        const bool vertical = !rows_fit(data_bottom(horizontal) - data_top, max_top);
        if (horizontal == m_horizontal && vertical == m_vertical)
            break;
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    const int data_right = client.right - (m_vertical ? sb : 0);
    const int bottom = data_bottom(m_horizontal);

    if (band_h > 0)
        m_out.m_band_header_area = ui::Rect { m_x0, client.top, data_right, client.top + band_h };
    if (header_h > 0)
        m_out.m_header_area = ui::Rect { m_x0, client.top + band_h, data_right, data_top };
    // The indicator's header corner exists only when some header height lies above the data.
    if (m_indicator_width > 0 && data_top > client.top)
        m_out.m_indicator_header
            = ui::Rect { client.left, client.top, client.left + m_indicator_width, data_top };
    m_out.m_data_area = ui::Rect { client.left, data_top, data_right, bottom };
    if (m_opt.footer) {
        m_out.m_footer_separator = ui::Rect { client.left, bottom, data_right, bottom + footer_sep };
        m_out.m_footer = ui::Rect { m_out.m_indent_left, bottom + footer_sep, data_right,
            bottom + footer_sep + footer_h };
        if (m_indicator_width > 0)
            m_out.m_footer_indicator
                = ui::Rect { client.left, m_out.m_footer.top, m_out.m_indent_left, m_out.m_footer.bottom };
    }

    // The final pass must come after the header areas are set, because place_band and
    // layout_header_parts read them. mark_sizable_bands then needs m_bands, and layout_rows needs
    // m_content_right.
    layout_horizontal(data_right, true);
    mark_sizable_bands();
    // Separators reach down to the end of the footer (or of the rows).
    const int separator_bottom = m_opt.footer ? m_out.m_footer.bottom : bottom;
    if (!m_out.m_fixed_left_separator.empty())
        m_out.m_fixed_left_separator.bottom = separator_bottom;
    if (!m_out.m_fixed_right_separator.empty())
        m_out.m_fixed_right_separator.bottom = separator_bottom;
    layout_rows();

    ScrollBarViewInfo& v = m_out.m_vertical;
    v.vertical = true;
    // A zero scroll bar size hides a bar even when it is needed.
    v.visible = m_vertical && sb > 0;
    ScrollBarViewInfo& h = m_out.m_horizontal;
    h.vertical = false;
    h.visible = m_horizontal && sb > 0;
    if (v.visible) {
        v.bounds
            = ui::Rect { client.right - sb, client.top, client.right, client.bottom - (h.visible ? sb : 0) };
        v.position = m_out.m_top_row;
        v.max_position = m_out.m_max_top_row;
        // The page is the count of wholly shown rows, so positions are row indexes.
        v.page = m_out.m_visible_row_count;
        layout_scroll_bar(v);
    }
    if (h.visible) {
        h.bounds = ui::Rect { client.left, client.bottom - sb, client.right - (v.visible ? sb : 0),
            client.bottom };
        h.position = m_out.m_left_pos;
        h.max_position = m_out.m_max_left_pos;
        // Horizontal positions are pixel offsets, so the page is the scroll area's width.
        h.page = m_out.m_scroll_area.width();
        layout_scroll_bar(h);
    }
    if (v.visible && h.visible)
        m_out.m_size_grip = ui::Rect { client.right - sb, client.bottom - sb, client.right, client.bottom };
}

GridViewInfo GridViewInfo::calculate(const ViewInfoInput& input)
{
    GridViewInfo info;
    GridViewInfoBuilder(input, info).build();
    return info;
}

int GridViewInfo::group_footer_height() const
{
    // The same sum as the builder's, taken from the stored clamped options.
    return m_line_count * m_options.footer_line_height + 2 * m_options.footer_inset;
}

// Finds the top row that shows `row` as the last row of the data area, using the layout's row and
// footer heights; row is clamped into range first.
int GridViewInfo::top_row_for_bottom(const ViewRowSource& rows, int row) const
{
    const int count = rows.row_count();
    if (count == 0)
        return 0;
    row = std::clamp(row, 0, count - 1);
    const int levels = rows.grouping_level_count();
    // The same row heights as the layout, walking up from `row`.
    int used = 0;
    int top = row;
    std::vector<int> levels_after;
    for (int r = row; r >= 0; --r) {
        const ViewRow vr = rows.row(r);
        int h = vr.group ? m_options.group_row_height : data_row_height();
        // Footers after `row` itself are not counted, only those between a row above it and that
        // row's next row.
        if (r < row && m_options.group_footers != GroupFooterMode::Never && levels > 0) {
            const ViewRow next = rows.row(r + 1);
            const int open_max = vr.group ? vr.level : levels - 1;
            const int start = next.group ? next.level : levels;
            for (int level = open_max; level >= start; --level) {
                const bool expanded = !(vr.group && level == vr.level) || vr.expanded;
                if (expanded || m_options.group_footers == GroupFooterMode::Always)
                    h += group_footer_height();
            }
        }
        // `row` itself is always kept, even when it is taller than the area.
        if (used + h > m_data_area.height() && r < row)
            break;
        used += h;
        top = r;
    }
    return top;
}

const BandViewInfo* GridViewInfo::band_info(int band) const
{
    if (band < 0 || band >= static_cast<int>(m_band_lookup.size()))
        return nullptr;
    // -1 marks a band that was not placed.
    const int i = m_band_lookup[static_cast<std::size_t>(band)];
    return i < 0 ? nullptr : &m_bands[static_cast<std::size_t>(i)];
}

const ColumnViewInfo* GridViewInfo::column_info(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_column_lookup.size()))
        return nullptr;
    const int i = m_column_lookup[static_cast<std::size_t>(column)];
    return i < 0 ? nullptr : &m_columns[static_cast<std::size_t>(i)];
}

const ColumnViewInfo* GridViewInfo::visible_column(int visible_index) const
{
    // Slots run in display order, left-fixed to right-fixed.
    if (visible_index < 0 || visible_index >= static_cast<int>(m_columns.size()))
        return nullptr;
    return &m_columns[static_cast<std::size_t>(visible_index)];
}

const RowViewInfo* GridViewInfo::row_info(int row) const
{
    // Only rows in view have info, so rows above the top row, or past the area, return null.
    if (m_rows.empty() || row < m_top_row)
        return nullptr;
    // Rows in view are in row order with group footers between them.
    for (const RowViewInfo& r : m_rows) {
        // A group footer shares the row index of the row before it, so it is skipped.
        if (r.row == row && r.kind != RowViewKind::GroupFooter)
            return &r;
        if (r.row > row)
            break;
    }
    return nullptr;
}

ui::Rect GridViewInfo::cell_rect(const RowViewInfo& row, const ColumnViewInfo& column) const
{
    if (row.kind == RowViewKind::GroupFooter) {
        const int lh = m_options.footer_line_height;
        // Footer cells start below the inset and never left of the footer's indented content.
        const int top = row.bounds.top + m_options.footer_inset + column.line_top * lh;
        return ui::Rect { std::max(column.left, row.content.left), top, column.right,
            top + column.line_count * lh };
    }
    const int lh = m_options.row_line_height;
    // A column at line_top 1 in rows with 18 px lines starts 18 px below the row's top.
    const int top = row.bounds.top + column.line_top * lh;
    return ui::Rect { column.left, top, column.right, top + column.line_count * lh };
}

ui::Rect GridViewInfo::footer_cell_rect(const ColumnViewInfo& column) const
{
    if (m_footer.empty())
        return {};
    const int lh = m_options.footer_line_height;
    // Cells start 1 px below the footer's top, then the inset, then their line offset.
    const int top = m_footer.top + 1 + m_options.footer_inset + column.line_top * lh;
    return ui::Rect { column.left, top, column.right, top + column.line_count * lh };
}

ui::Rect GridViewInfo::check_box_rect(const ui::Rect& cell, AlignHorz align)
{
    const int s = check_box_size;
    // Left-aligned boxes sit 2 px in and right-aligned ones 2 px from the right edge, while
    // centred ones sit in the middle; all are centred vertically.
    int x = cell.left + 2;
    if (align == AlignHorz::Center)
        x = cell.left + (cell.width() - s) / 2;
    else if (align == AlignHorz::Right)
        x = cell.right - 2 - s;
    const int y = cell.top + (cell.height() - s) / 2;
    return ui::Rect { x, y, x + s, y + s };
}

} // namespace tavlo::grid
