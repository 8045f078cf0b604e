#pragma once
// The paper sizes the engine knows by the printers' paper numbers, with
// their portrait size in millimetres. Number 256 is a size of the user's own.

#include <optional>
#include <span>
#include <string_view>

namespace tavlo::report {

struct PaperSize {
    int number;
    std::string_view name;
    double width_mm;
    double height_mm;

    static constexpr int custom = 256;

    static std::span<const PaperSize> all();
    static std::optional<PaperSize> find(int number);
    // Matches names ignoring ASCII case.
    static std::optional<PaperSize> find(std::string_view name);
    // The known size within half a millimetre of width x height (either
    // orientation); nothing when none matches.
    static std::optional<PaperSize> match(double width_mm, double height_mm);
};

} // namespace tavlo::report
