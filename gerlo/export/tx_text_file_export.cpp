/*
 * Writes the plain-text export. Header lines come straight from the ordered captions. Content goes
 * through LineSink, which in the measuring pass only widens m_column_widths and in the writing
 * pass builds and writes each line. The fixed-width layout needs every width before its first
 * content line, so Execute measures first, spilling the rows to a RowSpill and replaying them for
 * writing. When no spill can be made or a spill write fails, a second full content pass writes
 * instead. The bar-separated layout skips measuring.
 */
#include "gerlo/export/tx_text_file_export.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "gerlo/common/log_file.h"
#include "gerlo/export/row_spill.h"

namespace tavlo::gerlo {

namespace {

const char* const content_failure = "TxTextFileExport InsertContentList AddContent ExceptMsg : %s";
const char* const footer_failure = "TxTextFileExport InsertContentList AddFooter ExceptMsg : %s";

// Pads on the left: a text of length 3 in width 6 gets three spaces, and a text as long as the
// width or longer gets none. length is the caller's measure of the text.
void append_right_aligned(std::string& line, const std::string& text, int length, int width)
{
    if (width > length)
        line.append(static_cast<std::size_t>(width - length), ' ');
    line += text;
}

} // namespace

// Spells the content lines of one pass: in the measuring pass it only widens
// the columns, in the writing pass each line goes to the file once complete.
class TxTextFileExport::LineSink : public RowSink {
public:
    // The measuring pass keeps its rows in `spill` when given one.
    LineSink(TxTextFileExport& writer, bool writing, RowSpill* spill = nullptr)
        : m_writer(writer)
        , m_writing(writing)
        , m_indicator(writer.source().shows_indicator())
        , m_spill(spill)
    { }

    void row(int number, std::span<const std::string> texts) override
    {
        // The row is spilled before it is measured, so the replay hands back exactly the rows the
        // measuring pass saw.
        if (m_spill)
            m_spill->add(false, number, texts);
        if (!line(number, texts))
            return;
        // Data and summary lines end with CR LF; the footer line gets no ending.
        m_line.append("\r\n");
        m_writer.write_text(m_line);
    }

    void footer(int number, std::span<const std::string> texts) override
    {
        if (m_spill)
            m_spill->add(true, number, texts);
        if (line(number, texts))
            m_writer.write_text(m_line);
    }

private:
    // Builds the line; false in the measuring pass (nothing to write).
    bool line(int number, std::span<const std::string> texts)
    {
        if (!m_writing) {
            std::vector<int>& widths = m_writer.m_column_widths;
            // Each column keeps its largest code-page byte length, so values of 2 and 5 bytes
            // leave a width of 5. Texts past the width vector are not measured.
            for (std::size_t p = 0; p < texts.size() && p < widths.size(); ++p)
                widths[p] = std::max(widths[p], static_cast<int>(m_writer.ansi_length(texts[p])));
            return false;
        }
        m_line.clear();
        // Any nonzero m_separated counts as bar-separated.
        const bool bars = m_writer.m_separated != 0;
        if (m_indicator) {
            const std::string digits = std::to_string(number);
            if (bars)
                m_line.append(digits).push_back('|');
            else
                append_right_aligned(
                    m_line, digits, static_cast<int>(digits.size()), m_writer.m_row_number_width);
        }
        for (std::size_t p = 0; p < texts.size(); ++p) {
            if (bars) {
                m_line.append(texts[p]).push_back('|');
            } else {
                // A position without a measured width gets width 0, so its text is written
                // unpadded.
                const int width = p < m_writer.m_column_widths.size() ? m_writer.m_column_widths[p] : 0;
                append_right_aligned(
                    m_line, texts[p], static_cast<int>(m_writer.ansi_length(texts[p])), width);
            }
        }
        return true;
    }

    TxTextFileExport& m_writer;
    bool m_writing;
    bool m_indicator;
    RowSpill* m_spill;
    std::string m_line;
};

TxTextFileExport::TxTextFileExport(const grid::BandedTableView& view, const std::string& file_name)
    : TxCustomFileExport(view, file_name)
{ }

std::string TxTextFileExport::FormatCell(
    const std::string& text, int position, bool writing, int number) const
{
    // Spells a single cell as LineSink does; position -1 uses the number and the row-number width
    // in place of a text and a column width.
    std::string bare;
    int width = m_row_number_width;
    if (position < 0) {
        bare = std::to_string(number);
    } else {
        bare = text;
        filter_cell(position, bare);
        width = position < static_cast<int>(m_column_widths.size()) ? m_column_widths[position] : 0;
    }
    // When not writing, the filtered text is returned unpadded, as the measuring pass sees it.
    if (!writing)
        return bare;
    if (m_separated != 0)
        return bare + "|";
    std::string out;
    append_right_aligned(out, bare, static_cast<int>(ansi_length(bare)), width);
    return out;
}

std::string TxTextFileExport::EndRow(const std::string& row) const
{
    return row + "\r\n";
}

void TxTextFileExport::InsertHeaderList()
{
    const bool indicator = source().shows_indicator();
    for (const std::vector<std::string>& captions : ordered_header_rows()) {
        // The leading bar stands over the row-number column; header lines do not depend on the
        // layout or the widths.
        std::string line = indicator ? "|" : "";
        for (const std::string& caption : captions)
            line.append(caption).push_back('|');
        write_text(EndRow(line));
    }
}

void TxTextFileExport::InsertContentList(bool writing)
{
    insert_content(writing, nullptr);
}

void TxTextFileExport::insert_content(bool writing, RowSpill* spill)
{
    LineSink sink(*this, writing, spill);
    try {
        // The digit count of the row count plus the base bounds every shown number: 120 rows with
        // a base of 1 gives "121", width 3. It is set before the walk because every number field
        // uses it.
        m_row_number_width
            = static_cast<int>(std::to_string(source().row_count() + row_number_base()).size());
        AddContent(sink, content_failure);
    } catch (const std::exception& error) {
        WriteLog(export_log_line(content_failure, error.what()));
    }
    // The footer is still attempted after a failed walk, numbered from wherever the walk stopped.
    try {
        AddFooter(sink);
    } catch (const std::exception& error) {
        WriteLog(export_log_line(footer_failure, error.what()));
    }
}

void TxTextFileExport::Execute()
{
    CreateList();
    InsertHeaderList();
    if (m_separated == 0) {
        // Each visible column starts at 0 and is widened by measuring.
        m_column_widths.assign(static_cast<std::size_t>(source().column_count()), 0);
        // The measured rows are read back for writing rather than made
        // again; without a temporary file they are made again.
        std::unique_ptr<RowSpill> spill;
        try {
            spill = std::make_unique<RowSpill>();
        } catch (const std::exception&) { }
        insert_content(false, spill.get());
        // A spill with a failed write holds incomplete rows, so it is not replayed and the
        // fallback below rebuilds the content.
        if (spill && spill->good()) {
            // This sink has no spill, so the replayed rows are not spilled again.
            LineSink sink(*this, true);
            spill->replay([&](bool footer, int number, std::span<const std::string> texts) {
                if (footer)
                    sink.footer(number, texts);
                else
                    sink.row(number, texts);
            });
            // Returning here skips the fallback pass, which would write the content a second time.
            commit();
            return;
        }
    }
    // Reached in the bar layout, or in the fixed-width layout without a usable spill; the measured
    // widths are already set in that case.
    InsertContentList(true);
    commit();
}

} // namespace tavlo::gerlo
