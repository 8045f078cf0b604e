/*
 * Implements the shared export base: header cells are built from the view's columns and ordered,
 * and content rows are walked by a visitor that fills one reused text vector per row and hands it
 * to a writer's RowSink. Data rows take their texts from append_cell_text and summary rows from
 * group_summary_text, and every text then passes its column's save filter. Encoded output gathers
 * in m_encoded and goes to the file in large pieces, with commit flushing the rest before
 * ExportFile::commit. The footer's number builds on the current row that AddContent leaves behind.
 */
#include "gerlo/export/tx_custom_file_export.h"

#include <exception>

#include "gerlo/common/log_file.h"
#include "gerlo/export/filter_text.h"
#include "gerlo/export/header_layout.h"
#include "platform/text/ascii_case.h"

namespace tavlo::gerlo {

// Only the first "%s" is replaced, and a format without one comes back unchanged: ("A : %s", "x")
// gives "A : x".
std::string export_log_line(const std::string& format, const std::string& text)
{
    std::string line = format;
    const std::size_t at = line.find("%s");
    if (at != std::string::npos)
        line.replace(at, 2, text);
    return line;
}

namespace {

// Turns a caught failure into log text: what() for a std::exception, and a fixed text for anything
// else.
std::string failure_text(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// Builds each content row's texts in reused strings and hands it on.
class TxCustomFileExport::Walker : public ContentVisitor {
public:
    // m_texts is sized once to the column count, so every row reuses the same strings and their
    // capacity.
    Walker(TxCustomFileExport& owner, RowSink& sink, const std::string& failure_format)
        : m_owner(owner)
        , m_source(owner.m_source)
        , m_sink(sink)
        , m_failure_format(failure_format)
        , m_texts(static_cast<std::size_t>(owner.m_source.column_count()))
    { }

    void data_row(int row) override
    {
        // This is set before the cells are made, so m_current_row names the last row reached even
        // when a later step raises.
        m_owner.m_current_row = row;
        for (int p = 0; p < static_cast<int>(m_texts.size()); ++p) {
            std::string& text = m_texts[p];
            // append_cell_text appends, so the string is emptied first; the clear after a failure
            // drops anything appended before the raise.
            text.clear();
            try {
                m_source.append_cell_text(row, p, text);
            } catch (...) {
                text.clear();
                WriteLog(export_log_line(m_failure_format, failure_text(std::current_exception())));
            }
            m_owner.filter_cell(p, text);
        }
        // Numbers are the view row plus the base: with a base of 1, view row 0 is numbered 1.
        m_sink.row(row + m_owner.m_row_number_base, m_texts);
    }

    void summary_row(int level, int group_row, int current_row) override
    {
        m_owner.m_current_row = current_row;
        for (int p = 0; p < static_cast<int>(m_texts.size()); ++p) {
            std::string& text = m_texts[p];
            try {
                // Assignment replaces the previous row's text, so no clear is needed here.
                text = m_source.group_summary_text(level, group_row, p);
            } catch (...) {
                text.clear();
                WriteLog(export_log_line(m_failure_format, failure_text(std::current_exception())));
            }
            m_owner.filter_cell(p, text);
        }
        // A summary row takes the number of the view row that is current when its group ends.
        m_sink.row(current_row + m_owner.m_row_number_base, m_texts);
    }

private:
    TxCustomFileExport& m_owner;
    const ExportViewSource& m_source;
    RowSink& m_sink;
    const std::string& m_failure_format;
    std::vector<std::string> m_texts;
};

// Each visible column starts with an empty filter, which filter_cell treats as no filtering.
// m_source is declared before m_save_filters, so it is already built when its column count is read
// here.
TxCustomFileExport::TxCustomFileExport(const grid::BandedTableView& view, const std::string& file_name)
    : m_file_name(file_name)
    , m_file(file_name)
    , m_source(view)
    , m_save_filters(static_cast<std::size_t>(m_source.column_count()))
{ }

TxCustomFileExport::~TxCustomFileExport() = default;

void TxCustomFileExport::SetColumnFilter(int position, const std::string& text)
{
    // Positions outside the column count are dropped without notice.
    if (position >= 0 && position < static_cast<int>(m_save_filters.size()))
        m_save_filters[position] = text::lower_ascii(text);
}

void TxCustomFileExport::CreateList()
{
    try {
        AddHeaders();
        Calculate();
    } catch (const std::exception& error) {
        WriteLog(export_log_line("TxCustomFileExport CreateList ExceptMsg : %s", error.what()));
    }
}

void TxCustomFileExport::AddHeaders()
{
    try {
        // Cells are appended one by one, so the cells added before a failure remain.
        for (const TxCellInfo& cell : make_header_cells(m_source.columns()))
            AddCell(cell);
    } catch (const std::exception& error) {
        WriteLog(export_log_line("TxCustomFileExport AddHeaders ExceptMsg : %s", error.what()));
    }
}

void TxCustomFileExport::Calculate()
{
    try {
        calculate_header_rows(m_cells, m_source.bottom_bands());
    } catch (const std::exception& error) {
        WriteLog(export_log_line("TxCustomFileExport Calculate ExceptMsg : %s", error.what()));
    }
}

namespace {

// Encoded bytes gather in pieces this large, which the file writes without
// copying them again.
constexpr std::size_t write_piece = 256 * 1024;

} // namespace

void TxCustomFileExport::write_text(std::string_view utf8)
{
    // Bytes are written only once at least write_piece of them are pending, so the file gets a few
    // large writes; the remainder waits for commit.
    m_encoder.append(utf8, m_encoded);
    if (m_encoded.size() >= write_piece) {
        m_file.write(m_encoded);
        m_encoded.clear();
    }
}

void TxCustomFileExport::write_bytes(std::string_view ansi)
{
    // These bytes are already in the code page, so they skip the encoder.
    m_encoded.append(ansi);
    if (m_encoded.size() >= write_piece) {
        m_file.write(m_encoded);
        m_encoded.clear();
    }
}

void TxCustomFileExport::commit()
{
    // The pending tail, which may be shorter than a piece or empty, must be written before
    // ExportFile::commit or it would be missing from the file.
    m_file.write(m_encoded);
    m_encoded.clear();
    m_file.commit();
}

void TxCustomFileExport::AddCell(const TxCellInfo& cell)
{
    m_cells.push_back(cell);
}

int TxCustomFileExport::FindBandPosition(int band_index) const
{
    return bottom_band_position(m_source.bottom_bands(), band_index);
}

std::vector<std::vector<std::string>> TxCustomFileExport::ordered_header_rows()
{
    order_header_cells(m_cells);
    if (!m_source.shows_column_headers())
        return {};
    return split_header_rows(m_cells);
}

void TxCustomFileExport::filter_cell(int position, std::string& text) const
{
    // There is no bounds check: position must be below the column count given at construction.
    const std::string& filter = m_save_filters[position];
    if (!filter.empty())
        text = apply_save_filter(text, filter);
}

void TxCustomFileExport::AddContent(RowSink& sink, const std::string& failure_format)
{
    // Reset so that a walk that raises before its first row leaves -1, the value for no rows.
    m_current_row = -1;
    Walker walker(*this, sink, failure_format);
    m_current_row = walk_content(m_source, walker);
}

void TxCustomFileExport::AddFooter(RowSink& sink)
{
    if (!m_source.shows_footer())
        return;
    // The footer texts are a copy, filtered in place like the value cells.
    std::vector<std::string> texts = m_source.footer_texts();
    for (int p = 0; p < static_cast<int>(texts.size()); ++p)
        filter_cell(p, texts[p]);
    // Without rows there is no current row (-1): the footer then shows the
    // number the first row would have had.
    sink.footer(m_current_row + m_row_number_base + 1, texts);
}

} // namespace tavlo::gerlo
