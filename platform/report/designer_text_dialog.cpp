/*
 * Builds a fixed-size dialog with a label, a one-line edit and OK and Cancel buttons, and converts
 * the memo's text on the way in and out. to_line turns each line break into `pilcrow` for the
 * edit, and text() turns each `pilcrow` back through from_line, using the break style remembered
 * at construction.
 */
#include "platform/report/designer_text_dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace tavlo::report {

namespace {

constexpr std::string_view pilcrow = "\xC2\xB6";

} // namespace

DesignerTextDialog::DesignerTextDialog(const std::string& text)
    : m_crlf(text.find("\r\n") != std::string::npos)
{
    set_caption("Memo text");
    set_border_style(ui::BorderStyle::dialog);
    set_position(ui::FormPosition::owner_form_center);
    set_client_size(420, 100);
    auto& label = add<ui::Label>();
    label.set_caption("Text (¶ breaks the line):");
    label.set_show_accel_char(false);
    label.set_bounds(12, 12, 300, 16);
    m_edit = &add<ui::Edit>();
    m_edit->set_name("Text");
    m_edit->set_bounds(12, 32, 396, 22);
    m_edit->set_text(to_line(text));
    m_edit->set_tab_order(0);
    auto& ok = add<ui::Button>();
    ok.set_name("OK");
    ok.set_caption("OK");
    ok.set_bounds(250, 66, 76, 25);
    ok.set_default(true);
    ok.set_modal_result(ui::mrOk);
    ok.set_tab_order(1);
    auto& cancel = add<ui::Button>();
    cancel.set_name("Cancel");
    cancel.set_caption("Cancel");
    cancel.set_bounds(332, 66, 76, 25);
    cancel.set_cancel(true);
    cancel.set_modal_result(ui::mrCancel);
    cancel.set_tab_order(2);
    set_active_control(m_edit);
}

std::string DesignerTextDialog::text() const
{
    return from_line(m_edit->text(), m_crlf);
}

std::string DesignerTextDialog::to_line(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The '\r' of a "\r\n" pair is dropped so the pair yields one marker: "a\r\nb" becomes
        // "a", `pilcrow`, "b". A lone '\r' is copied unchanged.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += pilcrow;
        else
            out += text[i];
    }
    return out;
}

std::string DesignerTextDialog::from_line(const std::string& line, bool crlf)
{
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        // compare stops at the string's end, so a partial marker at the tail is copied byte by
        // byte.
        if (line.compare(i, pilcrow.size(), pilcrow) == 0) {
            out += crlf ? "\r\n" : "\n";
            i += pilcrow.size();
        } else {
            out += line[i++];
        }
    }
    return out;
}

} // namespace tavlo::report
