#pragma once
// The preview control's print dialog: the printer (the file printer when
// one is configured, and the system's printers), the pages (all, the
// current one, or numbers and ranges such as "1-3, 7"), the number of
// copies and whether copies come out collated. OK gives the print job the
// fields describe; a field that does not make one keeps the dialog open
// with a message saying what is wrong.

#include <optional>
#include <string>

#include "platform/report/printer.h"
#include "platform/ui/form.h"

namespace tavlo::ui {
class CheckBox;
class ComboBox;
class Edit;
class RadioButton;
}

namespace tavlo::report {

class PrintDialog : public ui::Form {
public:
    // For a report of `page_count` pages (at least 1) shown at
    // `current_page` (1-based).
    PrintDialog(int page_count, int current_page);
    ~PrintDialog() override;

    // Shows the dialog modally; the job when it closed with OK.
    std::optional<PrintJob> execute();

    // The job the fields describe. Throws std::invalid_argument naming the
    // field that does not make one.
    PrintJob job() const;

    ui::ComboBox& printer_box() const { return *m_printer; }
    ui::RadioButton& all_pages() const { return *m_all; }
    ui::RadioButton& current_page() const { return *m_current; }
    ui::RadioButton& page_list() const { return *m_list; }
    ui::Edit& pages_edit() const { return *m_pages; }
    ui::Edit& copies_edit() const { return *m_copies; }
    ui::CheckBox& collate() const { return *m_collate; }

    std::string modal_kind() const override { return "print_dialog"; }

private:
    int m_page_count;
    int m_current_page;
    std::optional<PrintJob> m_job;
    ui::ComboBox* m_printer = nullptr;
    ui::RadioButton* m_all = nullptr;
    ui::RadioButton* m_current = nullptr;
    ui::RadioButton* m_list = nullptr;
    ui::Edit* m_pages = nullptr;
    ui::Edit* m_copies = nullptr;
    ui::CheckBox* m_collate = nullptr;
};

} // namespace tavlo::report
