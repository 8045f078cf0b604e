#pragma once
// A prepared page as a picture (white paper, the page drawn at a scale: 1
// gives one pixel per report unit, that is 96 DPI), and as a PNG file.

#include <cstddef>
#include <filesystem>

#include "platform/ui/picture.h"

namespace tavlo::report {

struct PreparedReport;

class PageImage {
public:
    // Throws std::out_of_range for a page that does not exist and
    // std::invalid_argument for a scale outside (0, 16].
    static ui::Picture render(const PreparedReport& report, std::size_t page, double scale = 1.0);
    // Throws std::runtime_error when the file cannot be written.
    static void write_png(const PreparedReport& report, std::size_t page, const std::filesystem::path& path,
        double scale = 1.0);
};

} // namespace tavlo::report
