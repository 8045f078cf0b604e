/*
 * Runs a report preview or print by late-bound calls on a report object. run_print_job gets the
 * object from the factory, clears it and loads the template. fill_and_run then sends the language,
 * variables, decorations, the bridged grid and the font, and its last call starts the preview or
 * the print. Exceptions derived from std::exception are caught in run_print_job and shown in
 * message boxes.
 */
#include "gerlo/print/print_job.h"

#include <exception>
#include <stdexcept>

#include "gerlo/common/language.h"
#include "gerlo/print/late_bound_call.h"
#include "gerlo/print/object_bridge.h"
#include "gerlo/print/print_template.h"
#include "platform/com/api.h"
#include "platform/com/text_conversion.h"
#include "platform/grid/grid_control.h"
#include "platform/text/blanks.h"
#include "platform/ui/message_box.h"

namespace tavlo::gerlo {

namespace {

using com::Variant;

Variant text_value(std::string_view text)
{
    return Variant(std::u16string_view(com::utf8_to_utf16(text)));
}

// Shows the English text when the English flag is set, otherwise the Korean one, with an OK button
// and an empty caption.
void say(const char* korean, const std::string& english, ui::Form* owner)
{
    ui::message_box(english_flag() ? english : std::string(korean), "", ui::MessageButtons::ok, owner);
}

// An empty field means 9; otherwise the whole field must be a number. "10" gives 10, "10pt" stops
// after two characters and throws, and text with no leading digits throws from std::stoi. The
// exception lands in run_print_job's general handler.
int font_size_of(const std::string& field)
{
    if (field.empty())
        return 9;
    std::size_t used = 0;
    const int size = std::stoi(field, &used);
    if (used != field.size())
        throw std::invalid_argument("font size " + field);
    return size;
}

// Steps after the template: variables, decorations, the grid, then the
// preview or the print.
void fill_and_run(
    IDispatch& report, grid::GridControl& grid, const PrintJobSettings& settings, PrintTarget target)
{
    call_member(report, u"SetLanguage", { text_value(english_flag() ? "ENG" : "KOR") });
    call_member(report, u"SetVariable",
        { text_value("subtitle"), text_value(report_condition_text(settings.condition)) });
    // A condition2 made only of blanks counts as absent: instead of setting subtitle2, the layout
    // memos are changed.
    if (!text::trim_blanks(settings.condition2).empty()) {
        call_member(report, u"SetVariable",
            { text_value("subtitle2"), text_value(report_condition_text(settings.condition2)) });
    } else {
        call_member(report, u"SetMemoVisible", { text_value("Memo1"), Variant(false) });
        call_member(report, u"SetMemoVisible", { text_value("Memo6"), Variant(false) });
        call_member(report, u"SetMemoWidth", { text_value("Memo2"), Variant(696) });
        call_member(report, u"SetMemoWidth", { text_value("MorvaGridMemo1"), Variant(696) });
    }
    if (!text::trim_blanks(settings.footer).empty())
        call_member(report, u"SetVariable",
            { text_value("FooterContents"), text_value(report_condition_text(settings.footer)) });
    else
        call_member(report, u"SetMemoVisible", { text_value("Memo4"), Variant(false) });
    call_member(report, u"SetVariable", { text_value("pagetitle"), text_value(settings.page_title) });
    call_member(report, u"SetReportLogo", { text_value("Picture1"), text_value(settings.bank_name) });
    put_member(report, u"Orientation", Variant(settings.orientation));
    const AccountLineInfo& box = settings.account_line;
    const auto add_boxes = [&](int title) {
        call_member(report, u"AddAccountLineBox",
            { Variant(title), text_value(box.captions), text_value(box.delimiter), Variant(box.top),
                Variant(box.right_gap), Variant(box.width), Variant(box.height),
                Variant(box.separator_height) });
    };
    // title picks the box count: below 0 none, 0 or 1 one box, 2 or more two boxes.
    if (box.title >= 0)
        add_boxes(1);
    if (box.title > 1)
        add_boxes(2);
    put_member(report, u"PageHeaderVisible", Variant(settings.page_header_visible));
    call_member(report, u"SetReportCompoProp",
        { text_value("GridMemo1"), text_value("visible"), Variant(settings.title_condition_visible) });
    // The grid reaches the report as its bridge wrapper's IDispatch; bridge lives until
    // fill_and_run returns.
    com::ComPtr<IDispatch> bridge = dispatch_for_object(&grid);
    call_member(report, u"SetGrid",
        { Variant(bridge.get()), text_value(""), text_value(""), Variant(true), Variant(true),
            Variant(true) });
    put_member(report, u"BaseSeq", Variant(settings.base_seq));
    put_member(report, u"DateSeparator", text_value("/"));
    // The font size is converted only here, so a bad font size field throws after every earlier
    // setting has been sent.
    const int size = font_size_of(settings.font_size);
    if (settings.cross_tab)
        call_member(report, u"AddCrossTab",
            { Variant(size), Variant(size), Variant(true), Variant(settings.grid_header_colour),
                Variant(settings.reprint_grid_header) });
    else
        call_member(report, u"AddGridData",
            { Variant(true), Variant(false), Variant(size), Variant(1), Variant(size), Variant(1),
                Variant(size), Variant(1), Variant(true), Variant(settings.grid_header_colour),
                Variant(settings.reprint_grid_header) });
    // This call must come last, since everything above shapes the report being shown or printed.
    call_member(report, target == PrintTarget::printer ? u"Print" : u"ShowPreview");
}

} // namespace

// Returns null when the prog id has no registered class or when the in-process server cannot be
// created; the caller treats both the same.
com::ComPtr<IDispatch> create_report_object()
{
    CLSID clsid {};
    if (FAILED(CLSIDFromProgID(std::u16string(report_prog_id).c_str(), &clsid)))
        return nullptr;
    com::ComPtr<IDispatch> report;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, report.put_void())))
        return nullptr;
    return report;
}

std::string report_condition_text(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // Each code-1 character becomes a blank and a line break: "A\x01B" gives "A \r\nB".
    for (char c : text) {
        if (c == '\x01')
            result += " \r\n";
        else
            result += c;
    }
    return std::string(text::trim_blanks(result));
}

void run_print_job(grid::GridControl& grid, const PrintJobSettings& settings, PrintTarget target,
    ui::Form* owner, const ReportFactory& factory)
{
    const std::string id = com::utf16_to_utf8(report_prog_id);
    // Any factory can stand in here; a null result ends the job after the message, before any call
    // is made.
    com::ComPtr<IDispatch> report = factory();
    if (!report) {
        say(("\"" + id + "\" 객체를 찾을 수 없습니다.").c_str(), "It cannot find a \"" + id + "\" Object.",
            owner);
        return;
    }
    try {
        call_member(*report, u"Clear");
        // The inner handler reports a template that cannot be loaded, and the job still goes on to
        // fill_and_run.
        try {
            call_member(*report, u"LoadFromFile", { text_value(print_template_path().string()) });
        } catch (const std::exception&) {
            say("인쇄 설정 파일을 여는데 실패하였습니다.", "Error in print setup file.", owner);
        }
        fill_and_run(*report, grid, settings, target);
    } catch (const std::exception&) {
        say("인쇄중 알수 없는 오류가 발생하였습니다.\r인쇄가 취소 됩니다.",
            "Unknown error in printing. \rPrinting is cancel.", owner);
    }
}

} // namespace tavlo::gerlo
