#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/band_fixed_kind.h"
#include "platform/grid/style.h"

namespace tavlo::grid {

class BandedTableView;

// A band of a banded table view ("TcxGridBand"): a header over a group of
// columns or of child bands. Bands form a tree by parent; a band's position
// is its place among its siblings (col_index). A band with child bands holds
// no columns (bottom bands do): a band that gains its first child hands its
// columns to that child.
//
// Bands are made, numbered and destroyed by their view; band indexes are
// positions in the view's list in the order the bands were added.
class Band : public base::Persistent {
public:
    // Made by BandedTableView::add_band.
    explicit Band(BandedTableView& view);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    std::string_view class_name() const override;

    BandedTableView& view() const { return m_view; }
    int index() const { return m_index; }

    const std::string& caption() const { return m_caption; }
    void set_caption(const std::string& caption);
    AlignHorz header_align_horz() const { return m_header_align_horz; }
    void set_header_align_horz(AlignHorz alignment);
    AlignVert header_align_vert() const { return m_header_align_vert; }
    void set_header_align_vert(AlignVert alignment);

    BandFixedKind fixed_kind() const { return m_fixed_kind; }
    void set_fixed_kind(BandFixedKind kind);
    // Width in pixels (negative counts as 0); 0: the width of its content.
    int width() const { return m_width; }
    void set_width(int width);
    bool visible() const { return m_visible; }
    void set_visible(bool visible);
    // Shown: visible, and so is every band above it.
    bool is_shown() const;

    // Columns dragged by the user stay in this band.
    bool hold_own_columns_only() const { return m_hold_own_columns_only; }
    void set_hold_own_columns_only(bool value);
    // The user may drag the band / change its width.
    bool moving() const { return m_moving; }
    void set_moving(bool value);
    bool sizing() const { return m_sizing; }
    void set_sizing(bool value);

    // The band header's own style; nullptr until made.
    Style* header_style() const { return m_header_style.get(); }
    Style& ensure_header_style();
    void remove_header_style();

    // Tree. The parent's index, -1 for a top-level band. Raises GridError
    // "BandIndex out of range" for a parent that names no band, and "A band
    // cannot be placed inside itself" for the band or one of its
    // descendants; the band then stays where it was. The band moves to the
    // end of its new siblings.
    Band* parent() const { return m_parent; }
    int parent_index() const;
    void set_parent_index(int parent_index);
    // Position among its siblings; a position beyond the last moves it to
    // the end, a negative one to the front.
    int col_index() const;
    void set_col_index(int position);
    int child_band_count() const { return static_cast<int>(m_children.size()); }
    Band& child_band(int position) const;
    bool is_bottom() const { return m_children.empty(); }
    // 0 for a top-level band.
    int level() const;
    // 1 for a band without children, else 1 + the deepest child's depth.
    int depth() const;
    // Rows of columns (bottom bands): at least 1, else one past the lowest
    // row a column of the band sits in.
    int row_count() const;

private:
    friend class BandedTableView;
    friend class LayoutStorage;

    void changed();

    BandedTableView& m_view;
    int m_index = -1;
    std::string m_caption;
    AlignHorz m_header_align_horz = AlignHorz::Left;
    AlignVert m_header_align_vert = AlignVert::Center;
    BandFixedKind m_fixed_kind = BandFixedKind::None;
    int m_width = 0;
    bool m_visible = true;
    bool m_hold_own_columns_only = false;
    bool m_moving = true;
    bool m_sizing = true;
    std::unique_ptr<Style> m_header_style;
    Band* m_parent = nullptr;
    std::vector<Band*> m_children;
};

} // namespace tavlo::grid
