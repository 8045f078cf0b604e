/*
 * Checks where the band slicer cuts a band block and what each slice keeps. text_block builds a
 * block whose first command is a frame rectangle and whose second is one text of numbered lines,
 * starting at first_top and spaced pitch apart. When the limit falls inside a line, cut must move
 * it up to that line's top. slice must keep whole lines, drop the frame side at the cut, shift the
 * lower part to start at 0 and clip shapes that cross the cut.
 */
#include <gtest/gtest.h>

#include "platform/report/band_slicer.h"
#include "platform/report/frame.h"
#include "tests/support/named_rows.h"

namespace tavlo::report {
namespace {

// A block with one text command of `lines` lines, the first line's top at
// `first_top`, `pitch` apart, framed by a rectangle of the block's height.
BandBlock text_block(int lines, double first_top, double pitch, double height)
{
    BandBlock block;
    block.height = height;
    DrawCommand frame;
    frame.kind = DrawKind::rectangle;
    frame.sides = frame_all;
    frame.width = 100;
    frame.height = static_cast<float>(height);
    block.commands.push_back(frame);
    DrawCommand text;
    text.kind = DrawKind::text;
    text.width = 100;
    text.height = static_cast<float>(height);
    text.text_top = static_cast<float>(first_top);
    text.pitch = static_cast<float>(pitch);
    // Lines are 0, 1, 2 ... joined by newlines, so a slice's text shows which lines it kept.
    for (int i = 0; i < lines; ++i)
        block.text += (i ? "\n" : "") + std::to_string(i);
    text.length = static_cast<std::uint32_t>(block.text.size());
    block.commands.push_back(text);
    return block;
}

struct CutCase {
    const char* name;
    int lines;
    double first_top;
    double pitch;
    double from;
    double limit;
    double expected;
};

class SliceCut : public testing::TestWithParam<CutCase> { };

TEST_P(SliceCut, FallsBetweenLines)
{
    const CutCase& c = GetParam();
    BandBlock block = text_block(c.lines, c.first_top, c.pitch, 200);
    EXPECT_DOUBLE_EQ(BandSlicer::cut(block, c.from, c.limit), c.expected);
}

const CutCase k_cut_cases[] = {
    { "OnALineBoundary", 10, 0, 12, 0, 48, 48 },
    { "InsideALineMovesUp", 10, 0, 12, 0, 50, 48 },
    { "BelowTheText", 2, 0, 12, 0, 50, 50 },
    { "AboveTheText", 5, 60, 12, 0, 50, 50 },
    { "FirstLineTooTallKeepsLimit", 3, 0, 60, 0, 50, 50 },
    { "GapAboveFirstLine", 10, 3, 12, 0, 50, 39 },
    { "LaterSlice", 20, 0, 12, 48, 100, 96 },
};

INSTANTIATE_TEST_SUITE_P(Cases, SliceCut, testing::ValuesIn(k_cut_cases), tavlo::test::RowName());

TEST(BandSlicer, TextsSideBySideCutAboveTheHighestCrossingLine)
{
    BandBlock block = text_block(10, 0, 12, 200);
    DrawCommand second = block.commands[1];
    second.text_top = 5; // lines at 5, 17, 29, 41, 53 ...
    block.commands.push_back(second);
    // 50 crosses the first text's line at 48 and the second's at 41.
    const double cut = BandSlicer::cut(block, 0, 50);
    EXPECT_DOUBLE_EQ(cut, 41);
    // The first text's line at 36 crosses 41: it prints whole above the cut.
    BandBlock upper;
    BandSlicer::slice(block, 0, cut, true, false, upper);
    ASSERT_EQ(upper.commands.size(), 3u);
    EXPECT_EQ(upper.text.substr(upper.commands[1].data, upper.commands[1].length), "0\n1\n2\n3");
    EXPECT_EQ(upper.text.substr(upper.commands[2].data, upper.commands[2].length), "0\n1\n2");
    EXPECT_FLOAT_EQ(upper.commands[1].height, 48);
}

TEST(BandSlicer, SlicesShareTheLinesAndOpenTheFrame)
{
    BandBlock block = text_block(10, 0, 12, 120);
    BandBlock first;
    BandBlock second;
    BandSlicer::slice(block, 0, 48, true, false, first);
    BandSlicer::slice(block, 48, 120, false, true, second);

    ASSERT_EQ(first.commands.size(), 2u);
    EXPECT_EQ(first.commands[0].sides, frame_left | frame_top | frame_right);
    EXPECT_FLOAT_EQ(first.commands[0].height, 48);
    EXPECT_EQ(first.text, "0\n1\n2\n3");
    EXPECT_DOUBLE_EQ(first.height, 48);

    ASSERT_EQ(second.commands.size(), 2u);
    EXPECT_EQ(second.commands[0].sides, frame_left | frame_right | frame_bottom);
    EXPECT_FLOAT_EQ(second.commands[0].y, 0);
    EXPECT_FLOAT_EQ(second.commands[0].height, 72);
    EXPECT_EQ(second.text, "4\n5\n6\n7\n8\n9");
    EXPECT_FLOAT_EQ(second.commands[1].text_top, 0);
    EXPECT_DOUBLE_EQ(second.height, 72);
}

TEST(BandSlicer, ShapesAcrossTheCutAreClipped)
{
    BandBlock block;
    block.height = 100;
    DrawCommand ellipse;
    ellipse.kind = DrawKind::ellipse;
    ellipse.y = 10;
    ellipse.width = 50;
    ellipse.height = 80;
    block.commands.push_back(ellipse);
    BandBlock slice;
    BandSlicer::slice(block, 50, 100, false, true, slice);
    // The ellipse runs from 10 to 90; in the slice from 50 it moves to y -40 and sits inside a
    // clip that starts at the slice top, 90 - 50 = 40 high.
    ASSERT_EQ(slice.commands.size(), 3u);
    EXPECT_EQ(slice.commands[0].kind, DrawKind::clip);
    EXPECT_FLOAT_EQ(slice.commands[0].y, 0);
    EXPECT_FLOAT_EQ(slice.commands[0].height, 40);
    EXPECT_EQ(slice.commands[1].kind, DrawKind::ellipse);
    EXPECT_FLOAT_EQ(slice.commands[1].y, -40);
    EXPECT_EQ(slice.commands[2].kind, DrawKind::end_clip);
}

} // namespace
} // namespace tavlo::report
