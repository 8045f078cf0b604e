#pragma once
// The common base of the grid's file writers: what goes into an exported
// file and in which order. It owns the output file and the header cells,
// keeps the save filters and the first row number, and walks the view's
// rows: header rows, data rows in view order, a summary row for every group
// when it ends (innermost first), then the footer. The writers only spell
// cells, rows and the file's frame.
//
// Use: construct (the file is created at once, beside its target), set the
// filters and RowNumberBase, run the writer's entry point once, destroy. The
// view is borrowed and must not change while the writer lives.
//
// Failures: steps log their failures through WriteLog and go on with what
// they have, except that a failed write to the file is never reported as a
// saved file: the entry point ends with ExportFile::commit, which raises it.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gerlo/export/export_file.h"
#include "gerlo/export/export_view_source.h"
#include "gerlo/export/tx_cell_info.h"
#include "platform/base/ansi_encoder.h"

namespace tavlo::grid {
class BandedTableView;
}

namespace tavlo::gerlo {

class TxCustomFileExport {
public:
    // Raises base::StreamError when the file cannot be created; no writer
    // exists then.
    TxCustomFileExport(const grid::BandedTableView& view, const std::string& file_name);
    virtual ~TxCustomFileExport();
    TxCustomFileExport(const TxCustomFileExport&) = delete;
    TxCustomFileExport& operator=(const TxCustomFileExport&) = delete;

    const std::string& file_name() const { return m_file_name; }

    // Stores the filter, in lower case, for a visible column position; other
    // positions are ignored.
    void SetColumnFilter(int position, const std::string& text);
    const std::vector<std::string>& save_filters() const { return m_save_filters; }

    // The number the first view row shows in the row-number cell.
    int row_number_base() const { return m_row_number_base; }
    void set_row_number_base(int value) { m_row_number_base = value; }

    // Builds the header cells: AddHeaders, then the rows made relative to
    // each band's top.
    virtual void CreateList();
    void AddCell(const TxCellInfo& cell);
    const std::vector<TxCellInfo>& cells() const { return m_cells; }
    // The band's position among the view's shown bottom bands, or -1.
    int FindBandPosition(int band_index) const;

protected:
    // What a writer makes of the content rows.
    class RowSink {
    public:
        virtual ~RowSink() = default;
        // A data or group summary row; the texts are filtered.
        virtual void row(int number, std::span<const std::string> texts) = 0;
        virtual void footer(int number, std::span<const std::string> texts) = 0;
    };

    const ExportViewSource& source() const { return m_source; }
    ExportFile& file() { return m_file; }
    // Writes UTF-8 text to the file in the system's ANSI code page.
    void write_text(std::string_view utf8);
    // Writes bytes already in that code page (ASCII markup, encode's output).
    void write_bytes(std::string_view ansi);
    // Appends UTF-8 text to `out` in the code page.
    void encode(std::string_view utf8, std::string& out) const { m_encoder.append(utf8, out); }
    // Puts the written file in the target's place (ExportFile::commit).
    void commit();
    // The byte length of a text in the system's ANSI code page.
    std::size_t ansi_length(std::string_view utf8) const { return m_encoder.length(utf8); }

    // The header rows in order (captions only); none while the view hides
    // its column headers.
    std::vector<std::vector<std::string>> ordered_header_rows();

    // Data and group summary rows. A cell whose text fails is logged with
    // `failure_format` ("%s" standing for the failure's text) and left empty;
    // other failures pass on.
    void AddContent(RowSink& sink, const std::string& failure_format);
    // The footer row, when the view shows its footer.
    void AddFooter(RowSink& sink);

    // The current row after AddContent: the last view row, -1 without rows.
    int current_row() const { return m_current_row; }
    // The save filter applied to a value cell's text, in place.
    void filter_cell(int position, std::string& text) const;

private:
    class Walker;

    void AddHeaders();
    void Calculate();

    std::string m_file_name;
    ExportFile m_file;
    base::AnsiEncoder m_encoder;
    std::string m_encoded;
    ExportViewSource m_source;
    std::vector<TxCellInfo> m_cells;
    std::vector<std::string> m_save_filters;
    int m_row_number_base = 0;
    int m_current_row = -1;
};

// A log line: `format` with its "%s" replaced by `text`.
std::string export_log_line(const std::string& format, const std::string& text);

} // namespace tavlo::gerlo
