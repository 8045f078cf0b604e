/*
 * Keeps a band's own settings and answers questions about its place in the band tree. Each setter
 * stores a value only when it differs, then calls changed(), which asks the owning view to redo
 * its layout. Only BandedTableView changes the tree links themselves (move_band,
 * move_band_to_position); Band checks the request and hands it on. level, is_shown and the cycle
 * check walk up the parent chain, while depth recurses down the children.
 */
#include "platform/grid/band.h"

#include <algorithm>

#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_error.h"

namespace tavlo::grid {

Band::Band(BandedTableView& view)
    : m_view(view)
{ }

std::string_view Band::class_name() const
{
    return "TcxGridBand";
}

void Band::changed()
{
    m_view.layout_changed();
}

void Band::set_caption(const std::string& caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void Band::set_header_align_horz(AlignHorz alignment)
{
    if (alignment != m_header_align_horz) {
        m_header_align_horz = alignment;
        changed();
    }
}

void Band::set_header_align_vert(AlignVert alignment)
{
    if (alignment != m_header_align_vert) {
        m_header_align_vert = alignment;
        changed();
    }
}

void Band::set_fixed_kind(BandFixedKind kind)
{
    if (kind != m_fixed_kind) {
        m_fixed_kind = kind;
        changed();
    }
}

void Band::set_width(int width)
{
    // Negative widths become 0 before the comparison, so setting -5 on a band already at 0 changes
    // nothing.
    width = std::max(width, 0);
    if (width != m_width) {
        m_width = width;
        changed();
    }
}

void Band::set_visible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        changed();
    }
}

bool Band::is_shown() const
{
    // One hidden ancestor hides the band even when its own flag is set.
    for (const Band* band = this; band != nullptr; band = band->m_parent) {
        if (!band->m_visible)
            return false;
    }
    return true;
}

void Band::set_hold_own_columns_only(bool value)
{
    if (value != m_hold_own_columns_only) {
        m_hold_own_columns_only = value;
        changed();
    }
}

void Band::set_moving(bool value)
{
    if (value != m_moving) {
        m_moving = value;
        changed();
    }
}

void Band::set_sizing(bool value)
{
    if (value != m_sizing) {
        m_sizing = value;
        changed();
    }
}

Style& Band::ensure_header_style()
{
    if (!m_header_style) {
        m_header_style = std::make_unique<Style>();
        // Later edits to the style relayout the view through this band, and making the style
        // counts as a change itself.
        m_header_style->set_on_change([this] { changed(); });
        changed();
    }
    return *m_header_style;
}

void Band::remove_header_style()
{
    if (m_header_style) {
        m_header_style.reset();
        changed();
    }
}

int Band::parent_index() const
{
    return m_parent ? m_parent->m_index : -1;
}

void Band::set_parent_index(int parent_index)
{
    Band* parent = nullptr;
    if (parent_index >= 0) {
        // The lookup comes before any change, so a bad index leaves the band where it was.
        parent = &m_view.band(parent_index);
        // Walking up from the new parent meets this band only if that parent is the band itself or
        // one of its descendants. With A over B over C, setting A's parent to C walks C, B, A and
        // throws.
        for (const Band* b = parent; b != nullptr; b = b->m_parent) {
            if (b == this)
                throw GridError("A band cannot be placed inside itself");
        }
    }
    // With the same parent it returns early, so the band keeps its position rather than moving to
    // the end.
    if (parent == m_parent)
        return;
    m_view.move_band(*this, parent);
}

int Band::col_index() const
{
    const auto& siblings = m_view.siblings_of(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Band::set_col_index(int position)
{
    m_view.move_band_to_position(*this, position);
}

Band& Band::child_band(int position) const
{
    if (position < 0 || position >= child_band_count())
        throw GridError("BandIndex out of range");
    return *m_children[static_cast<std::size_t>(position)];
}

int Band::level() const
{
    int level = 0;
    for (const Band* b = m_parent; b != nullptr; b = b->m_parent)
        ++level;
    return level;
}

int Band::depth() const
{
    int deepest = 0;
    for (const Band* child : m_children)
        deepest = std::max(deepest, child->depth());
    return 1 + deepest;
}

int Band::row_count() const
{
    int rows = 1;
    // Scans every column of the view, so the cost grows with the column count.
    for (int i = 0; i < m_view.column_count(); ++i) {
        const BandedColumn& column = m_view.column(i);
        if (column.band() == this)
            rows = std::max(rows, column.row_index() + 1);
    }
    return rows;
}

} // namespace tavlo::grid
