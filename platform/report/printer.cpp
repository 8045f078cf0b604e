/*
 * Prints a prepared report either as PDF to a file printer named by an environment variable or
 * through CUPS, and answers questions about printers and paper. Printer::print validates the job,
 * then uses the file target when one is set and the job names it or no printer at all. Otherwise
 * the report is written to a temporary PDF that CUPS prints and that is removed on return. The
 * paper helpers turn a paper number, orientation and custom size into millimetre and report-unit
 * extents.
 */
#include "platform/report/printer.h"

#include <cups/cups.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "platform/report/page_selection.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_units.h"

namespace tavlo::report {

namespace {

std::vector<std::string> cups_printer_names()
{
    std::vector<std::string> names;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // CUPS instances (the same queue with other saved options) are skipped, so each queue is
    // listed once.
    for (int i = 0; i < count; ++i) {
        if (!dests[i].instance)
            names.emplace_back(dests[i].name);
    }
    // cupsGetDests2 allocates the array; it is freed once the names are copied into strings.
    cupsFreeDests(count, dests);
    return names;
}

// A file name of its own in the folder, so earlier prints are never
// overwritten.
std::filesystem::path new_file_in(const std::filesystem::path& folder, std::string_view title)
{
    std::string stem;
    for (char c : title) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters and path separators become underscores so the title stays a single
        // file name; bytes from 0x80 up pass, which keeps UTF-8 titles.
        stem += (u < 0x20 || c == '/' || c == '\\' || c == ':') ? '_' : c;
    }
    // A title that is empty or would name the folder itself or its parent becomes Report.
    if (stem.empty() || stem == "." || stem == "..")
        stem = "Report";
    // Tries numbers from 1 up until a name is free: with Sales-1.pdf and Sales-2.pdf present, the
    // title Sales gives Sales-3.pdf. An error from exists counts as free.
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = folder / (stem + "-" + std::to_string(n) + ".pdf");
        std::error_code error;
        if (!std::filesystem::exists(candidate, error))
            return candidate;
    }
}

// Checks the job against the report's pages.
void check_job(const PreparedReport& report, const PrintJob& job)
{
    const int count = static_cast<int>(report.page_count());
    // An empty report is rejected before any page number is looked at.
    if (count == 0)
        throw PrinterError("The report has no pages to print");
    // Each listed page must lie in 1 to count; an empty list passes.
    for (int page : job.pages) {
        if (page < 1 || page > count)
            throw PrinterError("Page " + std::to_string(page) + " is not in the report (it has "
                + std::to_string(count) + (count == 1 ? " page)" : " pages)"));
    }
    if (job.copies < 1 || job.copies > PrintJob::max_copies)
        throw PrinterError(
            "The number of copies must be between 1 and " + std::to_string(PrintJob::max_copies));
}

PrintResult print_to_cups(const PreparedReport& report, const PrintJob& job)
{
    // The printer makes the copies: the pages go to it once.
    const std::vector<std::size_t> sheets
        = sheet_order(job.pages, static_cast<int>(report.page_count()), 1, true);
    // A null name asks CUPS for its default destination.
    const char* name = job.printer_name.empty() ? nullptr : job.printer_name.c_str();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr);
    if (!dest) {
        if (name)
            throw PrinterError("The printer \"" + job.printer_name + "\" does not exist");
        throw PrinterError("No printer is installed");
    }
    // The name is copied before the destination is freed; when the default was asked for, this is
    // its real name.
    const std::string printer = dest->name;
    cupsFreeDests(1, dest);

    // CUPS reads the job from a file; it goes as soon as it is handed over.
    std::string spool = (std::filesystem::temp_directory_path() / "tavlo-print-XXXXXX").string();
    // mkstemp replaces the XXXXXX in place, which is why the string's own buffer is passed, and
    // creates the file so no other process gets the name; only the path is needed afterwards, so
    // the descriptor is closed at once.
    const int fd = mkstemp(spool.data());
    if (fd < 0)
        throw PrinterError("Cannot create the print file: " + std::generic_category().message(errno));
    close(fd);
    struct Remove {
        std::string path;
        // The guard deletes the spool file on every way out of this function, the throws below
        // included.
        ~Remove() { std::remove(path.c_str()); }
    } remove { spool };
    // Straight into the spool file: a long job's PDF need not fit in memory.
    try {
        PdfWriter::write(report, spool, PdfOptions { job.title, "Tavlo", sheets });
    } catch (const std::exception& failure) {
        // Write failures become PrinterError naming the spool path.
        throw PrinterError("Cannot write the print file " + spool + ": " + failure.what());
    }
    cups_option_t* options = nullptr;
    int option_count = 0;
    const std::string copies = std::to_string(job.copies);
    option_count = cupsAddOption("copies", copies.c_str(), option_count, &options);
    option_count = cupsAddOption("collate", job.collate ? "true" : "false", option_count, &options);
    option_count = cupsAddOption("document-format", "application/pdf", option_count, &options);
    const int id = cupsPrintFile(printer.c_str(), spool.c_str(), job.title.c_str(), option_count, options);
    cupsFreeOptions(option_count, options);
    // cupsPrintFile returns job id 0 on failure, and cupsLastErrorString then says why.
    if (id == 0)
        throw PrinterError("Cannot print on \"" + printer + "\": " + cupsLastErrorString());
    // The sheet count is the pages sent once times the copies the printer makes: three pages and
    // two copies report 6.
    return { printer, {}, static_cast<int>(sheets.size()) * job.copies };
}

} // namespace

double ViewParameters::page_width() const
{
    // Paper millimetres times units_per_mm give report units; pixel_width and pixel_height
    // multiply these by the zoom and round.
    return paper_width_mm * units_per_mm;
}

double ViewParameters::page_height() const
{
    return paper_height_mm * units_per_mm;
}

int ViewParameters::pixel_width(double zoom) const
{
    return static_cast<int>(std::lround(page_width() * zoom));
}

int ViewParameters::pixel_height(double zoom) const
{
    return static_cast<int>(std::lround(page_height() * zoom));
}

std::vector<std::string> Printer::paper_names()
{
    std::vector<std::string> names;
    for (const PaperSize& paper : papers())
        names.emplace_back(paper.name);
    return names;
}

std::optional<int> Printer::paper_number(std::string_view name)
{
    if (auto paper = PaperSize::find(name))
        return paper->number;
    return std::nullopt;
}

std::optional<std::size_t> Printer::paper_index(int number)
{
    // Returns the position in papers(), not the paper number; the first paper with that number
    // wins.
    const auto all = papers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].number == number)
            return i;
    }
    return std::nullopt;
}

ViewParameters Printer::view_parameters(
    int number, Orientation orientation, double width_mm, double height_mm)
{
    ViewParameters view;
    view.paper_size = number;
    view.orientation = orientation;
    double across = width_mm;
    double down = height_mm;
    const auto paper = PaperSize::find(number);
    // A known paper other than the custom entry uses its own size and ignores the given
    // millimetres.
    if (paper && paper->number != PaperSize::custom) {
        across = paper->width_mm;
        down = paper->height_mm;
    } else {
        // The negated comparisons also reject NaN sizes.
        if (!(width_mm > 0) || !(height_mm > 0) || width_mm > ReportPage::max_paper_mm
            || height_mm > ReportPage::max_paper_mm)
            throw std::invalid_argument("The paper size must be between 0 and "
                + std::to_string(static_cast<int>(ReportPage::max_paper_mm)) + " mm");
        // Custom sizes are turned upright first, so the orientation alone decides which side runs
        // across: 300 by 200 becomes 200 by 300, and landscape swaps it back.
        if (across > down)
            std::swap(across, down);
    }
    if (orientation == Orientation::landscape)
        std::swap(across, down);
    view.paper_width_mm = across;
    view.paper_height_mm = down;
    return view;
}

std::optional<std::filesystem::path> Printer::file_printer_target()
{
    const char* value = std::getenv(file_printer_variable);
    // An unset or empty variable means there is no file printer.
    if (!value || !*value)
        return std::nullopt;
    return std::filesystem::path(value);
}

std::vector<std::string> Printer::printer_names()
{
    std::vector<std::string> names;
    // When configured, the file printer comes first, ahead of the CUPS queues.
    if (file_printer_target())
        names.emplace_back(file_printer_name);
    for (std::string& name : cups_printer_names())
        names.push_back(std::move(name));
    return names;
}

std::string Printer::default_printer_name()
{
    // A configured file printer is the default over CUPS's; an empty name means CUPS has no
    // default either.
    if (file_printer_target())
        return std::string(file_printer_name);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return {};
    std::string name = dest->name;
    cupsFreeDests(1, dest);
    return name;
}

PrintResult Printer::print(const PreparedReport& report, const PrintJob& job)
{
    check_job(report, job);
    const auto target = file_printer_target();
    // An empty name or the file printer's name goes to the file only while a target is set; any
    // other name goes to CUPS.
    const bool to_file = target && (job.printer_name.empty() || job.printer_name == file_printer_name);
    if (!to_file)
        return print_to_cups(report, job);

    std::error_code error;
    std::filesystem::path file = *target;
    const std::string text = target->string();
    // The target counts as a folder when it is one or ends with a slash; the folder is created if
    // needed and each print gets a new numbered file in it, while any other path is itself the
    // file.
    if (std::filesystem::is_directory(*target, error) || text.back() == '/') {
        std::filesystem::create_directories(*target, error);
        if (error)
            throw PrinterError("Cannot create the print folder " + text + ": " + error.message());
        file = new_file_in(*target, job.title);
    }
    // Here the PDF holds every copy itself, collated or not, since no printer repeats the pages.
    const std::vector<std::size_t> sheets
        = sheet_order(job.pages, static_cast<int>(report.page_count()), job.copies, job.collate);
    try {
        PdfWriter::write(report, file, PdfOptions { job.title, "Tavlo", sheets });
    } catch (const std::exception& failure) {
        throw PrinterError(std::string("Cannot print to the file printer: ") + failure.what());
    }
    // The count is the sheets written, copies included.
    return { std::string(file_printer_name), file, static_cast<int>(sheets.size()) };
}

} // namespace tavlo::report
