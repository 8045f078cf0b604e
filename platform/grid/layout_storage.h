#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/grid/layout_options.h"

namespace tavlo::base {
class MemIniFile;
class Stream;
} // namespace tavlo::base

namespace tavlo::grid {

class BandedTableView;

// Writes a view's layout (bands, columns, widths, positions, visibility,
// sorting, grouping, summaries, filter, footer options) by section and key
// under a view name, and reads it back.
//
// Sections, for the view name V (with '/', ':', '[', ']' and control
// characters replaced by '_', so the name never breaks the section syntax):
//   [V: TcxGridBandedTableView]              Version, Footer, GroupFooters,
//                                            GroupByBox, FilterActive,
//                                            FilterCount, Filter<i>.Item,
//                                            .Operator, .Value, .Upper, .Text
//   [V/Bands/Band<n>: TcxGridBand]           Parent, Position, FixedKind,
//                                            Width, Visible
//   [V/<n>: TcxGridBandedColumn]             ValueType, Band, Row, Col,
//                                            LineCount, Width, Visible,
//                                            SortOrder, SortIndex, GroupIndex,
//                                            FooterKind, FooterFormat,
//                                            GroupFooterKind, GroupFooterFormat
// <n> is the band index or the column's item index in decimal; so a band
// section holds "Bands/Band" and its number, and a column section holds its
// number between the first '/' and the first ':' and the class name
// "TcxGridBandedColumn". Captions are not part of a layout: the host owns
// them. Texts keep line breaks as \n, \r and backslashes as \\; filter
// values carry their kind ("C:125000" is currency 12.5, "T:abc" a text).
//
// Reading is all or nothing: the layout is parsed and checked against the
// view first (numbers, ranges, band tree, filter bounds under the column's
// value type) and applied only when all of it holds; otherwise GridError
// ("Invalid layout: ...") and the view is as it was. Sections of other views
// and unknown keys are ignored; a key that is missing leaves that setting as
// it is; a reference to a band or column that does not exist after reading
// (not made because of the read options) is ignored. Deleting children
// deletes bands (columns) only when the layout names at least one band
// (column), so a layout without that part never empties the view.
class LayoutStorage {
public:
    static constexpr int version = 1;
    // Highest band and column numbers a layout may use.
    static constexpr int max_bands = 1024;
    static constexpr int max_columns = 4096;
    static constexpr int max_filter_conditions = 1024;
    static constexpr int max_band_rows = 256;
    static constexpr int max_width = 100000;

    // Replaces the view's earlier sections in the INI data.
    static void store(const BandedTableView& view, base::MemIniFile& ini, std::string_view view_name,
        const LayoutOptions& options = {});
    // False when the data holds nothing of that view (nothing changes).
    static bool restore(BandedTableView& view, const base::MemIniFile& ini, std::string_view view_name,
        const LayoutOptions& options = {});

    // INI bytes at the stream's position / from the position to the end.
    static void store_to_stream(const BandedTableView& view, base::Stream& stream, std::string_view view_name,
        const LayoutOptions& options = {});
    static bool restore_from_stream(BandedTableView& view, base::Stream& stream, std::string_view view_name,
        const LayoutOptions& options = {});

    // The file is replaced whole (atomically); its folder must exist.
    static void store_to_file(const BandedTableView& view, const std::filesystem::path& path,
        std::string_view view_name, const LayoutOptions& options = {});
    // False when the file does not exist or holds nothing of that view.
    static bool restore_from_file(BandedTableView& view, const std::filesystem::path& path,
        std::string_view view_name, const LayoutOptions& options = {});

    // Section names as written.
    static std::string view_section(std::string_view view_name);
    static std::string band_section(std::string_view view_name, int band_index);
    static std::string column_section(std::string_view view_name, int item_index);
};

} // namespace tavlo::grid
