#pragma once
// The engine's printer: the papers it knows (names and the printers' paper
// numbers), the size of a page for a paper and orientation, and printing of
// prepared pages.
//
// Printing goes to the file printer when TAVLO_PRINT_TO_FILE names a file or
// a folder (a PDF is written there: the file itself, or a new numbered file
// in the folder), otherwise to the system's printers through CUPS. With
// neither, printing fails with a PrinterError saying so.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/paper_size.h"
#include "platform/report/report_page.h"

namespace tavlo::report {

struct PreparedReport;

// The size of a page of a paper in an orientation: in millimetres as the
// page lies, in report units, and in pixels at a zoom (1 = 96 DPI).
struct ViewParameters {
    int paper_size = 9;
    Orientation orientation = Orientation::portrait;
    double paper_width_mm = 210.0;
    double paper_height_mm = 297.0;

    double page_width() const;
    double page_height() const;
    int pixel_width(double zoom) const;
    int pixel_height(double zoom) const;
};

struct PrintJob {
    static constexpr int max_copies = 999;

    // Empty: the default printer.
    std::string printer_name;
    std::string title = "Report";
    // 1 to max_copies.
    int copies = 1;
    // Several copies come out as whole sets (1 2 3 1 2 3), else page by
    // page (1 1 2 2 3 3).
    bool collate = true;
    // The pages to print, 1-based, in the order they print; empty: every
    // page (see parse_pages).
    std::vector<int> pages;
};

// Where a print went: the printer's name (or "File") and, for the file
// printer, the PDF written.
struct PrintResult {
    std::string printer;
    std::filesystem::path file;
    int pages = 0;
};

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Printer {
public:
    static constexpr const char* file_printer_variable = "TAVLO_PRINT_TO_FILE";
    static constexpr std::string_view file_printer_name = "File";

    // --- papers
    static std::span<const PaperSize> papers() { return PaperSize::all(); }
    static std::vector<std::string> paper_names();
    // The paper number of a name from paper_names(), or nothing.
    static std::optional<int> paper_number(std::string_view name);
    // The paper's index in papers(), or nothing for a number not listed.
    static std::optional<std::size_t> paper_index(int number);

    // The page of paper `number` in `orientation`. A listed paper takes its
    // own size (width and height swapped in landscape) whatever is given; a
    // custom or unknown number keeps the given size, turned to match the
    // orientation (portrait: the shorter side across). Throws
    // std::invalid_argument for a custom size that is not positive.
    static ViewParameters view_parameters(
        int number, Orientation orientation, double width_mm, double height_mm);

    // --- printers
    // The file printer's target, when one is configured.
    static std::optional<std::filesystem::path> file_printer_target();
    // The file printer (when configured) and the system's printers.
    static std::vector<std::string> printer_names();
    static bool has_printers() { return !printer_names().empty(); }
    // Where a job without a printer name goes: the file printer when
    // configured, else the system's default printer; empty when there is
    // none.
    static std::string default_printer_name();

    // Prints the pages of a prepared report. The file printer writes every
    // sheet into its PDF (copies included, in the order they would come out
    // of a printer); a system printer gets the pages once and makes the
    // copies itself. Throws PrinterError when there is no printer, the
    // printer is unknown, the report has no pages, a page asked for is not
    // in it, the number of copies is out of range or the print cannot be
    // handed over.
    static PrintResult print(const PreparedReport& report, const PrintJob& job = PrintJob());
};

} // namespace tavlo::report
