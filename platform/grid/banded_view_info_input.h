#pragma once

#include <vector>

#include "platform/grid/data_view_row_source.h"
#include "platform/grid/view_info_input.h"
#include "platform/ui/font.h"

namespace tavlo::grid {

class BandedTableView;

// The view info's input for a banded table view: the model's bands, columns
// and options copied into plain values, with every height the view leaves
// to the fonts worked out from them. Cost: bands + columns.
class BandedViewInfoInput {
public:
    // Fonts the default heights and caption widths come from.
    struct Fonts {
        ui::Font content;
        ui::Font header;
        ui::Font band_header;
        ui::Font footer;
        ui::Font group;
    };

    // The view is borrowed and must outlive this object.
    explicit BandedViewInfoInput(const BandedTableView& view);

    void build(const ui::Rect& client, int left_pos, const Fonts& fonts);
    // Valid until the next build() or this object's end.
    ViewInfoInput input() const;

    // Heights from a font when the view sets none.
    static int text_line_height(const ui::Font& font);

private:
    const BandedTableView& m_view;
    DataViewRowSource m_rows;
    std::vector<ViewInfoBand> m_bands;
    std::vector<ViewInfoColumn> m_columns;
    ViewInfoOptions m_options;
};

} // namespace tavlo::grid
