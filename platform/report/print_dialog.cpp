/*
 * Builds the print dialog's controls in code and turns their state into a PrintJob. The
 * constructor lays out the printer, page range, copies and collation controls and keeps pointers
 * to the ones job() reads. OK calls job() and closes with mrOk only when job() returns, so a
 * thrown std::invalid_argument leaves the dialog open. execute() clears the stored job before each
 * showing and hands it back only after OK.
 */
#include "platform/report/print_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/report/page_selection.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_button.h"

namespace tavlo::report {

namespace {

ui::Label& add_label(
    ui::Form& form, const char* name, const char* text, int left, int top, bool heading = false)
{
    auto& label = form.add<ui::Label>();
    label.set_name(name);
    label.set_caption(text);
    // Headings keep the form's font and only add bold to its current style.
    if (heading)
        label.font().set_style(label.font().style() | ui::fsBold);
    label.set_left(left);
    label.set_top(top);
    return label;
}

ui::RadioButton& add_radio(ui::Form& form, const char* name, const char* text, int top)
{
    auto& radio = form.add<ui::RadioButton>();
    radio.set_name(name);
    radio.set_caption(text);
    radio.set_bounds(24, top, 110, 20);
    return radio;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // Only spaces and tabs are trimmed; text made of nothing else gives an empty string, which
    // copies_of rejects.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int copies_of(const std::string& field)
{
    const std::string text = trimmed(field);
    // Only one to three digits reach std::stoi, so it never sees signs, letters or an overflowing
    // number; anything else becomes 0 and fails the range check below.
    const bool digits
        = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
    const int copies = digits ? std::stoi(text) : 0;
    // Zero and values above PrintJob::max_copies throw, with a message giving the allowed range.
    if (copies < 1 || copies > PrintJob::max_copies)
        throw std::invalid_argument(
            "The number of copies must be a number from 1 to " + std::to_string(PrintJob::max_copies));
    return copies;
}

} // namespace

PrintDialog::PrintDialog(int page_count, int current_page)
    : m_page_count(std::max(1, page_count))
    , m_current_page(std::clamp(current_page, 1, m_page_count))
{
    set_name("PrintDialog");
    set_caption("Print");
    set_font(ui::Font("굴림", 9));
    set_border_style(ui::BorderStyle::dialog);
    set_position(ui::FormPosition::owner_form_center);
    set_client_size(400, 232);

    add_label(*this, "PrinterL", "Printer", 12, 12, true);
    add_label(*this, "PrinterNameL", "Name:", 24, 37);
    m_printer = &add<ui::ComboBox>();
    m_printer->set_name("PrinterCB");
    m_printer->set_style(ui::ComboStyle::drop_down_list);
    m_printer->set_bounds(80, 33, 306, 21);
    for (const std::string& name : Printer::printer_names())
        m_printer->add_item(name);
    // A default name that is not in the list (index_of below 0) selects the first item instead.
    m_printer->set_item_index(std::max(0, m_printer->index_of(Printer::default_printer_name())));

    add_label(*this, "PageRangeL", "Page range", 12, 68, true);
    m_all = &add_radio(*this, "AllRB", "&All pages", 88);
    m_all->set_checked(true);
    m_current = &add_radio(*this, "CurrentRB", "C&urrent page", 110);
    m_list = &add_radio(*this, "PagesRB", "Pa&ges:", 132);
    m_list->set_width(62);
    m_pages = &add<ui::Edit>();
    m_pages->set_name("PagesE");
    m_pages->set_bounds(88, 131, 112, 21);
    // Typing pages means printing them.
    m_pages->on_change = [this](ui::Control&) {
        // Clearing the field does not switch back to another range button.
        if (!m_pages->text().empty())
            m_list->set_checked(true);
    };
    auto& hint = add_label(*this, "PagesHintL", "Numbers and ranges, e.g. 1-3, 7", 88, 156);
    hint.font().set_color(ui::clGrayText);

    add_label(*this, "CopiesL", "Copies", 226, 68, true);
    add_label(*this, "CopiesCountL", "Number of copies:", 238, 92);
    m_copies = &add<ui::Edit>();
    m_copies->set_name("CopiesE");
    m_copies->set_bounds(346, 88, 40, 21);
    m_copies->set_max_length(3);
    m_copies->set_text("1");
    m_copies->on_key_press = [](ui::Control&, char32_t& key) {
        // Control characters below a space, such as backspace, still pass; any other non-digit is
        // dropped by setting the key to 0, so with the length limit the field holds at most three
        // digits.
        if (key >= U' ' && (key < U'0' || key > U'9'))
            key = 0;
    };
    m_collate = &add<ui::CheckBox>();
    m_collate->set_name("CollateCB");
    m_collate->set_caption("C&ollate");
    m_collate->set_bounds(238, 114, 120, 20);
    m_collate->set_checked(true);

    auto& ok = add<ui::Button>();
    ok.set_name("OKB");
    ok.set_caption("OK");
    ok.set_default(true);
    ok.set_bounds(230, 194, 75, 25);
    // The result is given only for a job that can print, so a bad field
    // keeps the dialog open (the error says which).
    ok.on_click = [this](ui::Control&) {
        // job() runs first: when it throws, set_modal_result is never reached and the dialog stays
        // open.
        m_job = job();
        set_modal_result(ui::mrOk);
    };
    auto& cancel = add<ui::Button>();
    cancel.set_name("CancelB");
    cancel.set_caption("Cancel");
    cancel.set_cancel(true);
    cancel.set_modal_result(ui::mrCancel);
    cancel.set_bounds(311, 194, 75, 25);
}

PrintDialog::~PrintDialog() = default;

PrintJob PrintDialog::job() const
{
    PrintJob job;
    // A negative index means no printer item is selected.
    if (m_printer->item_index() < 0)
        throw std::invalid_argument("There is no printer to print on");
    job.printer_name = m_printer->text();
    // With All pages checked, job.pages stays as a default PrintJob has it.
    if (m_current->checked())
        job.pages = { m_current_page };
    else if (m_list->checked())
        job.pages = parse_pages(m_pages->text(), m_page_count);
    job.copies = copies_of(m_copies->text());
    job.collate = m_collate->checked();
    return job;
}

std::optional<PrintJob> PrintDialog::execute()
{
    // Cleared so that a job from an earlier OK is not returned after a later Cancel.
    m_job.reset();
    if (show_modal() != ui::mrOk)
        return std::nullopt;
    return m_job;
}

} // namespace tavlo::report
