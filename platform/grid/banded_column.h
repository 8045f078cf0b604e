#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/component.h"
#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/column_options.h"
#include "platform/grid/data_controller.h"
#include "platform/grid/edit_properties.h"
#include "platform/grid/sort_order.h"
#include "platform/grid/style.h"
#include "platform/grid/summary_kind.h"
#include "platform/grid/value_type.h"
#include "platform/ui/picture.h"

namespace tavlo::grid {

class Band;
class BandedTableView;

// A column of a banded table view ("TcxGridBandedColumn"), bound to the data
// item of the same index: the column's item index is its position in the
// view in the order columns were added, and the data controller's item of
// that index holds its values.
//
// Position: the band that holds it (-1: none, the column is not shown), the
// row within that band, its place within that row (col index, always
// 0 ... n-1 within a row) and the number of rows it spans. Moving a column
// keeps its place within the row as far as the new row allows.
//
// Sorting, grouping and summaries live in the view's data view and follow
// the column's item; the column reads and sets them there.
//
// Columns are made, numbered and destroyed by their view, which owns them as
// components (so names are unique within the view).
class BandedColumn : public base::Component {
public:
    // Made by BandedTableView::add_column.
    BandedColumn(BandedTableView& view, ItemId item);

    std::string_view class_name() const override;

    BandedTableView& view() const { return m_view; }
    ItemId item_id() const { return m_item; }
    // The column's (and its item's) index.
    int item_index() const { return m_index; }

    const std::string& caption() const { return m_caption; }
    void set_caption(const std::string& caption);
    // A valid identifier or empty, unique in the view (ignoring case);
    // otherwise GridError and the old name stays.
    void rename(std::string_view name);

    ValueType value_type() const;
    // Converts the stored values; GridError (and nothing changes) when one
    // does not convert.
    void set_value_type(ValueType type);

    // Width in pixels (negative counts as 0); the minimum width likewise.
    int width() const { return m_width; }
    void set_width(int width);
    int min_width() const { return m_min_width; }
    void set_min_width(int width);
    bool visible() const { return m_visible; }
    void set_visible(bool visible);
    // Left out of the user's column customisation list.
    bool hidden() const { return m_hidden; }
    void set_hidden(bool hidden);
    // Shown: visible and in a shown band.
    bool is_shown() const;

    AlignHorz header_align_horz() const { return m_header_align_horz; }
    void set_header_align_horz(AlignHorz alignment);
    AlignVert header_align_vert() const { return m_header_align_vert; }
    void set_header_align_vert(AlignVert alignment);
    // The header's picture and where it sits in the header.
    const ui::Picture& header_glyph() const { return m_header_glyph; }
    void set_header_glyph(const ui::Picture& glyph);
    void clear_header_glyph();
    AlignHorz glyph_align_horz() const { return m_glyph_align_horz; }
    void set_glyph_align_horz(AlignHorz alignment);
    AlignVert glyph_align_vert() const { return m_glyph_align_vert; }
    void set_glyph_align_vert(AlignVert alignment);
    AlignHorz footer_align_horz() const { return m_footer_align_horz; }
    void set_footer_align_horz(AlignHorz alignment);
    AlignVert footer_align_vert() const { return m_footer_align_vert; }
    void set_footer_align_vert(AlignVert alignment);

    const ColumnOptions& options() const { return m_options; }
    void set_options(const ColumnOptions& options);
    bool read_only() const { return m_read_only; }
    void set_read_only(bool read_only);

    // Position. set_band_index raises GridError "BandIndex out of range" for
    // an index past the last band (a negative one takes the column out of
    // every band); a band with child bands passes the column to its first
    // bottom band. Negative row and col indexes change nothing (they mean
    // "where it is"); a line count below 1 counts as 1.
    Band* band() const { return m_band; }
    int band_index() const;
    void set_band_index(int band_index);
    int row_index() const { return m_row; }
    void set_row_index(int row_index);
    int col_index() const { return m_col; }
    void set_col_index(int col_index);
    int line_count() const { return m_line_count; }
    void set_line_count(int line_count);

    SortOrder sort_order() const;
    void set_sort_order(SortOrder order);
    // Position among the sorted columns, -1 when unsorted.
    int sort_index() const;
    // Grouping level, -1 when not grouped; setting moves it to that level.
    int group_index() const;
    void set_group_index(int level);

    // Styles of the column's cells, header and footer cell; nullptr until
    // made.
    Style* content_style() const { return m_content_style.get(); }
    Style* header_style() const { return m_header_style.get(); }
    Style* footer_style() const { return m_footer_style.get(); }
    Style& ensure_content_style();
    Style& ensure_header_style();
    Style& ensure_footer_style();

    // The footer summary (the view's footer summary item linked to this
    // column; None and an empty format while there is none).
    SummaryKind footer_kind() const;
    std::string footer_format() const;
    void set_footer_summary(SummaryKind kind, const std::string& format);
    void set_footer_kind(SummaryKind kind);
    void set_footer_format(const std::string& format);
    // The group footer summary, likewise.
    SummaryKind group_footer_kind() const;
    std::string group_footer_format() const;
    void set_group_footer_summary(SummaryKind kind, const std::string& format);
    void set_group_footer_kind(SummaryKind kind);
    void set_group_footer_format(const std::string& format);

    // Editor settings; nullptr for a column without (cells show the value's
    // text).
    EditProperties* properties() const { return m_properties.get(); }
    void set_properties(std::unique_ptr<EditProperties> properties);
    // New default settings of a kind, replacing the old ones.
    EditProperties& create_properties(EditorKind kind);

    // The text a cell of this column shows for a value / for a record.
    std::string display_text(const Value& value) const;
    std::string display_text(int record_index) const;

private:
    friend class BandedTableView;
    friend class LayoutStorage;

    void changed();
    Style& ensure(std::unique_ptr<Style>& style);
    int footer_summary_slot() const;
    int group_summary_slot() const;

    BandedTableView& m_view;
    ItemId m_item;
    int m_index = -1;
    std::string m_caption;
    int m_width = 64;
    int m_min_width = 10;
    bool m_visible = true;
    bool m_hidden = false;
    AlignHorz m_header_align_horz = AlignHorz::Left;
    AlignVert m_header_align_vert = AlignVert::Center;
    ui::Picture m_header_glyph;
    AlignHorz m_glyph_align_horz = AlignHorz::Left;
    AlignVert m_glyph_align_vert = AlignVert::Center;
    AlignHorz m_footer_align_horz = AlignHorz::Left;
    AlignVert m_footer_align_vert = AlignVert::Center;
    ColumnOptions m_options;
    bool m_read_only = false;
    Band* m_band = nullptr;
    int m_row = 0;
    int m_col = 0;
    int m_line_count = 1;
    std::unique_ptr<Style> m_content_style;
    std::unique_ptr<Style> m_header_style;
    std::unique_ptr<Style> m_footer_style;
    std::unique_ptr<EditProperties> m_properties;
};

} // namespace tavlo::grid
