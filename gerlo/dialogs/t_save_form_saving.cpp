// The save window's saving: the file dialog's proposal, the overwrite
// question, the writer, and what the user is told.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "gerlo/adapter/tavlo_adapter.h"
#include "gerlo/common/language.h"
#include "gerlo/common/log_file.h"
#include "gerlo/dialogs/preview_grid.h"
#include "gerlo/dialogs/t_save_form.h"
#include "gerlo/export/tx_custom_file_export.h"
#include "gerlo/export/tx_xls_file_export.h"
#include "platform/base/date_format.h"
#include "platform/base/date_time.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/system/path_names.h"
#include "platform/ui/message_box.h"

namespace tavlo::gerlo {

// Chooses the writer in write_file: text and standard both use TxTextFileExport, and spreadsheet
// uses TxXlsFileExport.
enum class SaveFormat { spreadsheet, text, standard };

// One constant per button, in TSaveFormKinds; log_line and error_log_line are formats filled with
// one text through export_log_line.
struct TSaveForm::SaveKind {
    SaveFormat format;
    const char* extension;
    const char* filter;
    const char* log_line;
    const char* title_korean;
    const char* title_english;
    // In the Korean text of a failure outside the writer.
    int number;
    const char* error_log_line;
};

namespace {

// Appended to the Korean failure texts only; the English text has no tail.
const char* const failure_korean_tail = "\r\n\r\n저장파일을 확인하시기 바랍니다.";

// A grid name as one folder and file-name part: "/" dropped, as the design
// does, and never "." or ".." (an empty name stays empty).
std::string grid_name_part(const std::string& grid_name)
{
    std::string name = grid_name;
    // For example, "Sales/Day" becomes "SalesDay", which serves as both the folder name and the
    // file-name prefix.
    std::erase(name, '/');
    return name.empty() ? name : sys::to_path_component(name);
}

// Host condition texts separate their lines by the character of code 1.
std::string with_line_breaks(const std::string& text)
{
    // For example, "a\x01b" becomes "a<br>b", the form used for the spreadsheet subtitles.
    std::string out;
    for (char c : text) {
        if (c == '\x01')
            out += "<br>";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace

// Text and standard share the extension and filter; they differ in log lines, titles and failure
// number (2 and 3).
struct TSaveFormKinds {
    static constexpr TSaveForm::SaveKind spreadsheet { SaveFormat::spreadsheet, ".xls",
        "Excel files (*.xls)|*.XLS", "파일명 : %s", "엑셀파일저장", "Save (Excel)", 1,
        "ExcelFileSaveException : %s" };
    static constexpr TSaveForm::SaveKind text { SaveFormat::text, ".txt", "Text files (*.txt)|*.TXT",
        "Text 파일명 : %s", "텍스트파일저장", "Save (Text)", 2, "TextFileSaveException : %s" };
    static constexpr TSaveForm::SaveKind standard { SaveFormat::standard, ".txt", "Text files (*.txt)|*.TXT",
        "StdText 파일명 : %s", "컬럼별표준포맷저장", "Save (General Format)", 3,
        "TextFileSaveException : %s" };
};

void TSaveForm::ImageSaveToExcelClick()
{
    save(TSaveFormKinds::spreadsheet);
}

void TSaveForm::ImageSaveToTextClick()
{
    save(TSaveFormKinds::text);
}

void TSaveForm::ImageSaveToStandardClick()
{
    save(TSaveFormKinds::standard);
}

void TSaveForm::ProposeFileName(std::string_view extension)
{
    if (m_default_path.empty())
        return;
    // Example: path "out" and grid "Sales/Day" give the folder "out" + separator + "SalesDay" +
    // separator, and the file "SalesDay" + YYYYMMDD + ".xls" inside it.
    const std::string name = grid_name_part(m_grid_name);
    const std::string folder = name.empty()
        ? sys::with_trailing_separator(m_default_path)
        : sys::with_trailing_separator(sys::with_trailing_separator(m_default_path) + name);
    // A folder that cannot be created is ignored; the dialog still opens with the proposed path.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_save_dialog.initial_dir = folder;
    m_save_dialog.file_name
        = folder + name + base::format_date_time("yyyymmdd", base::now()) + std::string(extension);
}

void TSaveForm::save(const SaveKind& kind)
{
    const bool english = english_flag();
    const std::string title = english ? kind.title_english : kind.title_korean;
    // The proposal runs on every click, replacing whatever name the dialog kept from the last
    // save.
    ProposeFileName(kind.extension);
    m_save_dialog.filter = kind.filter;
    // A declined overwrite reopens the dialog; only a cancelled dialog or a write ends the loop.
    for (;;) {
        if (!m_save_dialog.execute(this))
            return;
        std::string file_name = m_save_dialog.file_name;
        // The logged name is the one the user entered, before any extension is added.
        WriteLog(export_log_line(kind.log_line, file_name));
        // The kind's extension is added only when the name has none, so "report.csv" keeps ".csv".
        if (!std::filesystem::path(file_name).has_extension())
            file_name += kind.extension;
        if (std::filesystem::exists(file_name)) {
            const std::string question = english
                ? "Selected file is already exist. do you want to overwrite it?"
                : "지정한 파일이 존재 합니다. 덮어 쓰시겠습니까?";
            if (ui::message_box(question, title, ui::MessageButtons::ok_cancel, this) != ui::mrOk)
                continue;
        }
        write_file(kind, file_name);
        return;
    }
}

// Failures in setup show a numbered Korean text without a log line; failures while writing are
// logged with the error's text.
void TSaveForm::write_file(const SaveKind& kind, const std::string& file_name)
{
    const bool english = english_flag();
    const std::string title = english ? kind.title_english : kind.title_korean;
    grid::BandedTableView* view = m_preview->view();
    std::unique_ptr<TxTextFileExport> writer;
    try {
        if (!view)
            throw std::runtime_error("The grid has no view");
        if (kind.format == SaveFormat::spreadsheet) {
            auto sheet = std::make_unique<TxXlsFileExport>(*view, file_name);
            sheet->set_title(m_grid_name);
            sheet->set_left_subtitle(with_line_breaks(m_left_condition));
            sheet->set_right_subtitle(with_line_breaks(m_right_condition));
            writer = std::move(sheet);
        } else {
            writer = std::make_unique<TxTextFileExport>(*view, file_name);
            if (kind.format == SaveFormat::standard)
                writer->set_separated(0);
        }
        // Row numbers start at the control's first_sequence_number.
        writer->set_row_number_base(m_control_adapter.settings().first_sequence_number);
        const std::vector<grid::BandedColumn*> columns = view->visible_columns();
        // The filter index is the column's position among the preview's visible columns, and its
        // data is looked up by item_index; a column without data gets an empty filter.
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            const TCheckColumnData* data = m_control_adapter.column_data(columns[i]->item_index());
            writer->SetColumnFilter(i, data ? data->save_filter : std::string());
        }
    } catch (const std::exception&) {
        const std::string text = english
            ? "Save Exception."
            : "저장중 예외가 발생하였습니다(" + std::to_string(kind.number) + ")." + failure_korean_tail;
        ui::message_box(text, title, ui::MessageButtons::ok, this);
        return;
    }
    try {
        // The cast holds because a spreadsheet kind always builds a TxXlsFileExport above.
        if (kind.format == SaveFormat::spreadsheet)
            static_cast<TxXlsFileExport&>(*writer).SaveSheet();
        else
            writer->Execute();
        writer.reset();
    } catch (const std::exception& error) {
        writer.reset();
        WriteLog(export_log_line(kind.error_log_line, error.what()));
        const std::string text = english ? "Save Exception."
                                         : std::string("저장중 예외가 발생하였습니다.") + failure_korean_tail;
        ui::message_box(text, title, ui::MessageButtons::ok, this);
        return;
    }
    ui::message_box(
        english ? "Save complete." : "저장이 완료되었습니다.", title, ui::MessageButtons::ok, this);
}

void show_save_form(TTavloAdapter& adapter, ui::Form* owner, const std::string& left_condition,
    const std::string& right_condition)
{
    // Hidden columns are marked before the window copies the grid, so the preview sees them.
    adapter.mark_hidden_columns();
    TSaveForm form(owner, adapter);
    form.set_default_path(adapter.settings().default_path);
    form.set_grid_name(adapter.settings().grid_name);
    form.set_profile_name(adapter.settings().profile_name);
    form.set_conditions(left_condition, right_condition);
    form.PrepareView();
    // The window is destroyed when this function returns, after the modal loop ends.
    form.show_modal();
}

} // namespace tavlo::gerlo
