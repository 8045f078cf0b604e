#pragma once
// The spreadsheet file writer: one HTML document with a single table that
// spreadsheet programs open as a worksheet (saved under a ".xls" name), in
// the system's ANSI code page (949). Above the column headers the table has
// a title row and a subtitle row spanning every column; every width is the
// grid's pixel width times 1.4.
//
// Title, subtitles and captions go into the file as they are, markup
// included (hosts put "<br>" in subtitles). Cell values are the records'
// own text: "<", ">" and "&" in them are written as character references, so
// that the spreadsheet shows what was typed instead of a broken table.
//
// Text columns carry their text format twice: in the attribute Excel reads
// and in the one LibreOffice reads (SDNUM="1042;0;@").
//
// The character set is declared as CONTENT="text/html; charset=KSC5601",
// the form every program reads (a bare CHARSET=... is honoured only by a
// spreadsheet running in a Korean locale).

#include <span>
#include <string>
#include <vector>

#include "gerlo/export/tx_text_file_export.h"

namespace tavlo::gerlo {

class TxXlsFileExport : public TxTextFileExport {
public:
    TxXlsFileExport(const grid::BandedTableView& view, const std::string& file_name);

    const std::string& title() const { return m_title; }
    void set_title(const std::string& value) { m_title = value; }
    const std::string& left_subtitle() const { return m_left_subtitle; }
    void set_left_subtitle(const std::string& value) { m_left_subtitle = value; }
    // Empty: the subtitle row has one cell.
    const std::string& right_subtitle() const { return m_right_subtitle; }
    void set_right_subtitle(const std::string& value) { m_right_subtitle = value; }

    // Writes the whole file and puts it in the target's place. A failure of
    // a step is logged and the document is still closed; a failed write is
    // raised (the target then stays as it was).
    void SaveSheet();

    void CreateBodyTag();
    void InsertHeaderList();
    void InsertContentList();
    // One table cell; position -1 is the row-number cell showing `number`.
    std::string MakeCell(const std::string& text, int position, int number = 0) const;
    // The opening tag of the data cell at a visible position.
    std::string CellTag(int position) const;
    std::string MakeRow(const std::string& cells) const;

private:
    class TableSink;

    void write(const std::string& utf8);

    std::string m_title;
    std::string m_left_subtitle;
    std::string m_right_subtitle;
    // CellTag of each visible position, made once per file.
    std::vector<std::string> m_cell_tags;
};

// The text with "<", ">" and "&" as character references.
void append_html_text(std::string& out, const std::string& text);

// A width in pixels times 1.4, in the shortest decimal form (46.2, 140).
std::string spreadsheet_width(long long pixels);

} // namespace tavlo::gerlo
