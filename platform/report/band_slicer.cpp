/*
 * Splits a laid-out block into page-sized slices. cut chooses where a slice ends, raising the end
 * to the top of a text line it would otherwise cross; slice then copies the commands lying between
 * two y values into a new block and moves them up by the start. Text is split into whole lines,
 * frames lose their side where they are cut, clip and end_clip are kept or dropped as a pair, and
 * shapes, lines and pictures are wrapped in a clip at the slice edges.
 */
#include "platform/report/band_slicer.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/report/frame.h"

namespace tavlo::report {

namespace {

constexpr double k_tolerance = 1e-4;

// Lines are joined by newlines, so an empty text still counts as one line.
std::size_t line_count(std::string_view text)
{
    return std::count(text.begin(), text.end(), '\n') + 1;
}

// top_of and bottom_of accept negative heights, which diagonal-up lines carry.
double top_of(const DrawCommand& c)
{
    return std::min<double>(c.y, c.y + c.height);
}
double bottom_of(const DrawCommand& c)
{
    return std::max<double>(c.y, c.y + c.height);
}

} // namespace

double BandSlicer::cut(const BandBlock& block, double from, double limit)
{
    // One pass only: with texts side by side whose lines do not line up,
    // chasing every crossing line would climb to the top of the slice. A
    // line of another text that the raised cut crosses prints whole above it.
    double cut = limit;
    for (const DrawCommand& command : block.commands) {
        // Only text with a positive pitch can be cut between its lines.
        if (command.kind != DrawKind::text || command.pitch <= 0)
            continue;
        const std::string_view text(block.text.data() + command.data, command.length);
        const std::size_t lines = line_count(text);
        const double first_top = command.y + command.text_top;
        // Skips texts that the limit does not fall inside.
        if (limit <= first_top || limit >= first_top + lines * command.pitch)
            continue;
        // The line the limit falls in: a first top of 10, a pitch of 12 and a limit of 40 give
        // index 2, whose line top is 34.
        const auto index = static_cast<std::size_t>((limit - first_top) / command.pitch);
        const double line_top = first_top + index * command.pitch;
        // The cut only moves up and never reaches from, so the slice keeps some height; a line
        // starting at from is left to cross the cut and prints whole.
        if (line_top < cut - k_tolerance && line_top > from + k_tolerance)
            cut = line_top;
    }
    return cut;
}

void BandSlicer::slice(const BandBlock& block, double from, double to, bool first, bool last, BandBlock& out)
{
    out.clear();
    out.name = block.name;
    // The slice height is clamped to the block's height and never goes below zero.
    out.height = std::max(0.0, std::min(to, block.height) - from);
    // The first slice reaches up without limit and the last reaches down without limit.
    const double low = first ? -std::numeric_limits<double>::infinity() : from;
    const double high = last ? std::numeric_limits<double>::infinity() : to;
    const auto shift = static_cast<float>(from);
    std::vector<bool> clips; // whether each open clip of the block was kept

    auto add_text = [&](DrawCommand copy, std::string_view text) {
        copy.data = static_cast<std::uint32_t>(out.text.size());
        copy.length = static_cast<std::uint32_t>(text.size());
        out.text.append(text);
        out.commands.push_back(copy);
    };

    for (const DrawCommand& command : block.commands) {
        if (command.kind == DrawKind::end_clip) {
            // An end_clip is kept only if its matching clip was kept; an end_clip with no open
            // clip is dropped.
            const bool kept = !clips.empty() && clips.back();
            if (!clips.empty())
                clips.pop_back();
            if (kept)
                out.commands.push_back(command);
            continue;
        }
        const double top = top_of(command);
        const double bottom = bottom_of(command);
        // Flat commands, such as horizontal lines, belong to the one slice whose half-open range
        // [low, high) holds their y, so they never print twice.
        const bool flat = bottom - top <= k_tolerance;
        const bool inside = flat ? (top >= low && top < high) : (top < high && bottom > low);
        if (command.kind == DrawKind::clip)
            clips.push_back(inside);
        if (!inside)
            continue;
        DrawCommand copy = command;
        copy.y -= shift;
        const std::string_view text(block.text.data() + command.data, command.length);
        // Lies wholly within the slice, so it is only moved up.
        if (top >= low - k_tolerance && bottom <= high + k_tolerance) {
            if (command.kind == DrawKind::text)
                add_text(copy, text);
            else
                out.commands.push_back(copy);
            continue;
        }
        const double new_top = std::max(top, low);
        const double new_bottom = std::min(bottom, high);
        switch (command.kind) {
        case DrawKind::text: {
            // Keep the lines whose tops fall in this slice, whole.
            std::string kept;
            double first_kept = -1;
            double last_bottom = 0;
            double line_top = command.y + command.text_top;
            std::size_t start = 0;
            // Line tops run from the text top in steps of the pitch; a line is kept when its top
            // lies in [low, high). Once the last line is read, start passes the end and the loop
            // stops.
            while (start <= text.size()) {
                std::size_t end = text.find('\n', start);
                if (end == std::string_view::npos)
                    end = text.size();
                if (line_top >= low - k_tolerance && line_top < high - k_tolerance) {
                    if (first_kept < 0)
                        first_kept = line_top;
                    else
                        kept += '\n';
                    kept.append(text.substr(start, end - start));
                    last_bottom = line_top + command.pitch;
                }
                line_top += command.pitch;
                start = end + 1;
            }
            if (first_kept < 0)
                break;
            // The box reaches down to the last kept line's bottom even past the cut, but never
            // below the original bottom.
            const double box_bottom = std::min(std::max(new_bottom, last_bottom), bottom);
            copy.y = static_cast<float>(new_top - from);
            copy.height = static_cast<float>(box_bottom - new_top);
            // The text top is taken relative to the new top of the box.
            copy.text_top = static_cast<float>(first_kept - new_top);
            // A frame cut open loses its side at each cut.
            if (bottom > high + k_tolerance)
                copy.sides &= static_cast<std::uint8_t>(~frame_bottom);
            if (top < low - k_tolerance)
                copy.sides &= static_cast<std::uint8_t>(~frame_top);
            add_text(copy, kept);
            break;
        }
        case DrawKind::rectangle:
            if (bottom > high + k_tolerance)
                copy.sides &= static_cast<std::uint8_t>(~frame_bottom);
            if (top < low - k_tolerance)
                copy.sides &= static_cast<std::uint8_t>(~frame_top);
            copy.y = static_cast<float>(new_top - from);
            copy.height = static_cast<float>(new_bottom - new_top);
            out.commands.push_back(copy);
            break;
        case DrawKind::clip:
            copy.y = static_cast<float>(new_top - from);
            copy.height = static_cast<float>(new_bottom - new_top);
            out.commands.push_back(copy);
            break;
        // Shapes, lines and pictures are copied whole and wrapped in a clip spanning the slice's
        // height. The clip's very wide x range limits only y.
        default: {
            DrawCommand clip;
            clip.kind = DrawKind::clip;
            clip.x = -1.0e6f;
            clip.width = 2.0e6f;
            clip.y = static_cast<float>(new_top - from);
            clip.height = static_cast<float>(new_bottom - new_top);
            out.commands.push_back(clip);
            out.commands.push_back(copy);
            DrawCommand end;
            end.kind = DrawKind::end_clip;
            out.commands.push_back(end);
            break;
        }
        }
    }
}

} // namespace tavlo::report
