#pragma once
// One page of a prepared report: its paper and the drawing commands that make
// it, with the texts they draw, and where each band landed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/draw_command.h"
#include "platform/report/page_setup.h"

namespace tavlo::report {

// A band (or a slice of one split over pages) as it landed on the page.
struct PlacedBand {
    std::uint32_t name = 0; // index into PreparedReport::band_names()
    float y = 0;
    float height = 0;
};

struct PreparedPage {
    PageSetup setup;
    double width = 0; // report units
    double height = 0; // report units
    std::vector<DrawCommand> commands;
    std::string text;
    std::vector<PlacedBand> bands;

    std::string_view text_of(const DrawCommand& command) const
    {
        return std::string_view(text).substr(command.data, command.length);
    }
};

} // namespace tavlo::report
