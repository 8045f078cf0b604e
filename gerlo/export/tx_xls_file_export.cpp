/*
 * Writes the spreadsheet export as one HTML table. SaveSheet opens the document and builds the
 * header cells. CreateBodyTag then writes the title and subtitle rows, the header rows, and the
 * content through TableSink before closing the table. Each column's opening tag is made once into
 * m_cell_tags before the content walk, and TableSink reuses these tags for every row, escaping and
 * encoding only the values. Whatever fails inside SaveSheet, "</HTML>" is still written, and the
 * failure is then raised instead of committing the file.
 */
#include "gerlo/export/tx_xls_file_export.h"

#include <exception>

#include "gerlo/common/log_file.h"
#include "platform/base/number_format.h"

namespace tavlo::gerlo {

namespace {

const char* const content_failure = "TxXlsFileExport InsertContentList AddContent ExceptMsg : %s";
const char* const row_start = "<TR height=20 style='mso-height-source:userset'>\r\n";
const char* const content_row_open = "<TR height=18>\r\n";
const char* const content_row_close = "</TR>\r\n";

// Any alignment other than right or center is spelled left.
const char* alignment_text(grid::AlignHorz alignment)
{
    switch (alignment) {
    case grid::AlignHorz::Right:
        return "right";
    case grid::AlignHorz::Center:
        return "center";
    default:
        return "left";
    }
}

} // namespace

// Only these three characters are replaced. Quotes and all other bytes, including UTF-8 sequences,
// pass through, so "a<b" becomes "a&lt;b".
void append_html_text(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out.push_back(c);
        }
    }
}

// For example, 10 pixels gives 14 and 33 pixels gives 46.2.
std::string spreadsheet_width(long long pixels)
{
    return base::float_to_str(static_cast<double>(pixels) * 1.4);
}

// Spells content rows as table rows, each written once complete.
class TxXlsFileExport::TableSink : public RowSink {
public:
    explicit TableSink(TxXlsFileExport& writer)
        : m_writer(writer)
        , m_indicator(writer.source().shows_indicator())
    { }

    void row(int number, std::span<const std::string> texts) override
    {
        // Assigning the opening tag resets the buffer and keeps its capacity across rows.
        m_cells = content_row_open;
        cells(number, texts);
        m_cells += content_row_close;
        m_writer.write_bytes(m_cells);
    }

    // The footer's cells go into the table bare, after the last row.
    void footer(int number, std::span<const std::string> texts) override
    {
        // The buffer is only cleared, since no TR wraps the footer cells.
        m_cells.clear();
        cells(number, texts);
        m_writer.write_bytes(m_cells);
    }

private:
    // Appends the row's cells in the code page (MakeCell's spelling, with
    // the tags made once); the markup is ASCII, so only texts are encoded.
    void cells(int number, std::span<const std::string> texts)
    {
        // The row-number cell goes through MakeCell with position -1, which ignores the empty
        // text.
        if (m_indicator)
            m_cells += m_writer.MakeCell({}, -1, number);
        for (std::size_t p = 0; p < texts.size(); ++p) {
            // m_cell_tags must hold a tag for every position; InsertContentList fills it for each
            // visible column before the walk.
            m_cells += m_writer.m_cell_tags[p];
            m_escaped.clear();
            // Escaping happens before encoding; the references are ASCII, so the encoder keeps
            // them as they are.
            append_html_text(m_escaped, texts[p]);
            m_writer.encode(m_escaped, m_cells);
            m_cells += "</TD>\r\n";
        }
    }

    TxXlsFileExport& m_writer;
    bool m_indicator;
    std::string m_cells;
    std::string m_escaped;
};

TxXlsFileExport::TxXlsFileExport(const grid::BandedTableView& view, const std::string& file_name)
    : TxTextFileExport(view, file_name)
{ }

// Everything written through this is UTF-8 and passes the encoder; only TableSink writes code-page
// bytes directly.
void TxXlsFileExport::write(const std::string& utf8)
{
    write_text(utf8);
}

void TxXlsFileExport::SaveSheet()
{
    // The document is opened before any step that can fail, so the closing tag always has its
    // opening.
    write("<HTML>\r\n  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KSC5601\">");
    // A failure is held rather than raised at once, so that "</HTML>" is written first.
    std::exception_ptr failure;
    try {
        CreateList();
        write("<HEAD>\r\n");
        CreateBodyTag();
    } catch (...) {
        failure = std::current_exception();
    }
    write("</HTML>");
    // Rethrowing skips commit, so a partly written file never takes the target's place.
    if (failure)
        std::rethrow_exception(failure);
    commit();
}

void TxXlsFileExport::CreateBodyTag()
{
    try {
        // The row-number cell adds one column: 5 columns with the indicator shown give colspan 6.
        const int count = source().column_count() + (source().shows_indicator() ? 1 : 0);
        std::string table_width;
        try {
            // Widths are summed in long long. If this fails, table_width stays empty and the table
            // is written with an empty width.
            long long pixels = 0;
            for (const ExportColumn& column : source().columns())
                pixels += column.width;
            table_width = spreadsheet_width(pixels);
        } catch (const std::exception& error) {
            WriteLog(
                export_log_line("TxXlsFileExport CreateBodyTag Commit AStr ExceptMsg : %s", error.what()));
        }
        // The title goes in unescaped.
        std::string head
            = "<BODY>\r\n<TABLE ALIGN=\"center\" x:str border=1 cellpadding=0 cellspacing=0 width="
            + table_width + " style='border-collapse:collapse;table-layout:fixed'>" + row_start
            + " <TD colspan=" + std::to_string(count) + " style='solid black' ALIGN=\"CENTER\">" + m_title
            + "</TD>\r\n</TR>\r\n";
        write(head);
        std::string subtitles = row_start;
        // With a right subtitle the row splits: the left cell takes half the columns rounded down
        // and the right cell the rest, so 7 columns give 3 and 4.
        if (!m_right_subtitle.empty()) {
            subtitles += " <TD colspan=" + std::to_string(count / 2) + " style='solid black' ALIGN=\"LEFT\">"
                + m_left_subtitle + "</TD> <TD colspan=" + std::to_string(count - count / 2)
                + " style='solid black' ALIGN=\"LEFT\">" + m_right_subtitle + "</TD>\r\n</TR>\r\n";
        } else {
            subtitles += " <TD colspan=" + std::to_string(count) + " style='solid black' ALIGN=\"LEFT\">"
                + m_left_subtitle + "</TD>\r\n</TR>\r\n";
        }
        write(subtitles);
    } catch (const std::exception& error) {
        WriteLog(export_log_line("TxXlsFileExport CreateBodyTag Commit ExceptMsg : %s", error.what()));
        return;
    }
    try {
        // Header and content failures are caught separately, so a failed header still lets the
        // content and the table's closing tags follow.
        InsertHeaderList();
    } catch (const std::exception& error) {
        WriteLog(export_log_line(
            "TxXlsFileExport CreateBodyTag Commit InsertHeaderList ExceptMsg : %s", error.what()));
    }
    try {
        InsertContentList();
    } catch (const std::exception& error) {
        WriteLog(export_log_line(
            "TxXlsFileExport CreateBodyTag Commit InsertContentList ExceptMsg : %s", error.what()));
    }
    write("</TABLE>\r\n</BODY>");
}

void TxXlsFileExport::InsertHeaderList()
{
    const bool indicator = source().shows_indicator();
    std::vector<std::vector<std::string>> rows = ordered_header_rows();
    // Headers shown but no column visible: one empty header row.
    if (source().shows_column_headers() && rows.empty())
        rows.emplace_back();
    for (const std::vector<std::string>& captions : rows) {
        // Captions go in unescaped, as given.
        std::string line = "<TR height=18>";
        if (indicator)
            line += "<TD style='border-top:none'></TD>\r\n";
        for (const std::string& caption : captions)
            line += "<TD style='border-top:none'>" + caption + "</TD>\r\n";
        line += "</TR>\r\n";
        write(line);
    }
}

void TxXlsFileExport::InsertContentList()
{
    // The tags are rebuilt on each call because TableSink looks them up by position.
    m_cell_tags.clear();
    for (int p = 0; p < source().column_count(); ++p)
        m_cell_tags.push_back(CellTag(p));
    TableSink sink(*this);
    try {
        AddContent(sink, content_failure);
    } catch (const std::exception& error) {
        WriteLog(export_log_line(content_failure, error.what()));
    }
    try {
        // The footer is attempted even after a failed content walk.
        AddFooter(sink);
    } catch (const std::exception& error) {
        WriteLog(export_log_line("TxXlsFileExport InsertContentList AddFooter ExceptMsg : %s", error.what()));
    }
}

std::string TxXlsFileExport::MakeCell(const std::string& text, int position, int number) const
{
    // The row-number cell has neither width nor alignment.
    if (position < 0)
        return "<TD>" + std::to_string(number) + "</TD>\r\n";
    std::string bare = text;
    filter_cell(position, bare);
    // MakeCell spells a cell as TableSink does, but builds its tag anew and leaves the text
    // unencoded.
    std::string cell = CellTag(position);
    append_html_text(cell, bare);
    cell += "</TD>\r\n";
    return cell;
}

std::string TxXlsFileExport::CellTag(int position) const
{
    // position indexes columns() without a check, so it must be a visible position.
    const ExportColumn& column = source().columns()[position];
    std::string tag = "<TD";
    // Text columns are forced to text format and carry their alignment in the style, Aligned
    // columns carry only an alignment, and Plain columns carry only the width.
    switch (column.cell_kind) {
    case ExportCellKind::Text:
        tag += " STYLE=\"vnd.ms-excel.numberformat:@\" text-align=\"";
        tag += alignment_text(column.alignment);
        // The same text format in the form LibreOffice reads, which ignores
        // the one above and would make "007" the number 7.
        tag += "\" SDNUM=\"1042;0;@\"";
        break;
    case ExportCellKind::Aligned:
        tag += " ALIGN=\"";
        tag += alignment_text(column.alignment);
        tag += "\"";
        break;
    case ExportCellKind::Plain:
        break;
    }
    // Every kind ends with the width, so a 50-pixel column gives width=70.
    tag += " width=" + spreadsheet_width(column.width) + ">";
    return tag;
}

std::string TxXlsFileExport::MakeRow(const std::string& cells) const
{
    // This is the same row wrapper that TableSink uses for data rows.
    return content_row_open + cells + content_row_close;
}

} // namespace tavlo::gerlo
