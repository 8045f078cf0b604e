#pragma once
// One printing of a band (or a row of a cross tab) laid out and ready to
// land on a page: commands with y from the block's top, and their texts.

#include <string>
#include <vector>

#include "platform/report/draw_command.h"

namespace tavlo::report {

struct BandBlock {
    std::vector<DrawCommand> commands;
    std::string text;
    double height = 0;
    std::uint32_t name = 0; // index into PreparedReport::band_names()

    void clear()
    {
        commands.clear();
        text.clear();
        height = 0;
    }
};

} // namespace tavlo::report
