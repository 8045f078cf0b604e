#pragma once
// Writes the pages of a prepared report to a PDF file: each page at its own
// paper size, text as real text (fonts embedded as subsets, so it can be
// copied and searched, Korean included).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavlo::report {

struct PreparedReport;

struct PdfOptions {
    std::string title;
    std::string creator = "Tavlo";
    // The pages to write, as 0-based indexes in the order they appear (a
    // page may come more than once); empty: every page in order. Each must
    // be a page of the report.
    std::vector<std::size_t> pages;
};

class PdfWriter {
public:
    // Writes beside the target and renames, so a failed write leaves no
    // half-written file. Throws std::runtime_error when it cannot write.
    static void write(const PreparedReport& report, const std::filesystem::path& path,
        const PdfOptions& options = PdfOptions());
    static std::vector<std::uint8_t> to_bytes(
        const PreparedReport& report, const PdfOptions& options = PdfOptions());
};

} // namespace tavlo::report
