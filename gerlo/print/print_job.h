#pragma once
// The print job: drives the report library's report object by late binding,
// in a fixed order, to preview or print a grid with the print window's
// settings (title, conditions, footer, font size, decorations).
//
// Failures never reach the caller: a report library that is not registered
// ends the job after saying so; a template that cannot be read is reported
// and the job goes on; any other failure is reported and cancels the job.
// Messages go to message boxes without caption, in the language of the
// English flag. The report object is released in every case.
//
// The print window (TPrintForm) builds the settings and the preview grid
// and calls run_print_job for its Preview and Print buttons.

#include <functional>
#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/com/interfaces.h"

namespace tavlo::grid {
class GridControl;
}

namespace tavlo::ui {
class Form;
}

namespace tavlo::gerlo {

inline constexpr std::u16string_view report_prog_id = u"XQuarnRPT.Report";

// SetAcctLineBoxInfo's record; the window's own values until ShowPrint
// copies the control's.
struct AccountLineInfo {
    int title = 0;
    std::string captions;
    std::string delimiter;
    double top = 0;
    double right_gap = 0;
    double width = 47;
    double height = 48;
    double separator_height = 17;
};

struct PrintJobSettings {
    std::string page_title;
    std::string bank_name;
    std::string condition;
    std::string condition2;
    std::string footer;
    // The font size field as typed; empty prints with 9.
    std::string font_size = "9";
    int orientation = 1;
    bool page_header_visible = false;
    bool title_condition_visible = false;
    bool reprint_grid_header = false;
    int grid_header_colour = 0;
    AccountLineInfo account_line;
    // The hidden "down, then across" check box: the grid as a cross tab.
    bool cross_tab = false;
    // The grid's row-number base (DefaultSeq).
    int base_seq = 0;
};

enum class PrintTarget { preview, printer };

// Makes the report object; null when the library is not registered. The
// default creates "XQuarnRPT.Report"; tests hand in their own.
using ReportFactory = std::function<com::ComPtr<IDispatch>()>;
com::ComPtr<IDispatch> create_report_object();

// A condition or footer text as the report prints it: each character of
// code 1 becomes a blank and a line break, then blanks at both ends go.
std::string report_condition_text(std::string_view text);

void run_print_job(grid::GridControl& grid, const PrintJobSettings& settings, PrintTarget target,
    ui::Form* owner = nullptr, const ReportFactory& factory = create_report_object);

} // namespace tavlo::gerlo
