#include <gtest/gtest.h>

#include <stdexcept>

#include "gerlo/adapter/record_styles.h"

using tavlo::gerlo::CellColours;
using tavlo::gerlo::RecordStyles;

namespace {

constexpr tavlo::ui::Colour red = 0x0000FF;
constexpr tavlo::ui::Colour blue = 0xFF0000;
constexpr tavlo::ui::Colour green = 0x00FF00;

// "b" background only, "t" text only, "bt" both, "-" nothing.
std::string marks(const RecordStyles& styles, int record, int item)
{
    const CellColours c = styles.cell(record, item);
    std::string s = std::string(c.has_color ? "b" : "") + (c.has_text_color ? "t" : "");
    return s.empty() ? "-" : s;
}

TEST(RecordStyles, ColoursFollowTheirRecordWhenOthersComeAndGo)
{
    RecordStyles styles;
    styles.set_color(2, 3, red);
    styles.set_text_color(4, 3, blue);
    styles.record_inserted(0); // 2 -> 3, 4 -> 5
    styles.record_deleted(1); // 3 -> 2, 5 -> 4
    styles.record_inserted(3); // 4 -> 5
    EXPECT_EQ(marks(styles, 2, 0), "b");
    EXPECT_EQ(styles.cell(2, 2).color, red);
    EXPECT_EQ(marks(styles, 5, 1), "t");
    EXPECT_EQ(styles.cell(5, 1).text_color, blue);
    for (int r : { 0, 1, 3, 4, 6 })
        EXPECT_EQ(styles.length(r), 0) << r;
    // Deleting a coloured record frees its entry for the next one.
    styles.record_deleted(2);
    styles.set_color(0, 3, green);
    EXPECT_EQ(styles.cell(0, 0).color, green);
    EXPECT_EQ(marks(styles, 4, 1), "t");
    styles.clear();
    EXPECT_EQ(marks(styles, 4, 1), "-");
}

TEST(RecordStyles, DefaultColourKeepsTheTextColour)
{
    RecordStyles styles;
    styles.set_text_color(2, 3, blue);
    styles.set_color(2, 3, red);
    styles.reset_color(2, 3);
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(marks(styles, 2, item), "t") << item;
    // A record never coloured gets an entry with nothing set.
    styles.reset_color(0, 3);
    EXPECT_EQ(styles.length(0), 3);
    EXPECT_EQ(marks(styles, 0, 0), "-");
}

TEST(RecordStyles, ColumnAddedLaterTakesNoColourUntilTheRecordIsColouredAgain)
{
    RecordStyles styles;
    styles.set_color(0, 2, red);
    styles.set_text_color(0, 2, blue);
    EXPECT_EQ(marks(styles, 0, 2), "-");
    // A cell colour extends the entry to the new column, still uncoloured.
    styles.set_cell_text_color(0, 3, 0, green);
    EXPECT_EQ(styles.length(0), 3);
    EXPECT_EQ(marks(styles, 0, 2), "-");
    EXPECT_EQ(marks(styles, 0, 1), "bt");
    styles.set_color(0, 3, red);
    EXPECT_EQ(marks(styles, 0, 2), "b");
}

TEST(RecordStyles, CellTextColoursAndRecordTextColour)
{
    RecordStyles styles;
    styles.set_text_color(1, 3, blue);
    styles.set_cell_text_color(1, 3, 1, green);
    styles.reset_cell_text_color(1, 3, 2);
    EXPECT_EQ(styles.cell(1, 0).text_color, blue);
    EXPECT_EQ(styles.cell(1, 1).text_color, green);
    EXPECT_EQ(marks(styles, 1, 2), "-");
    // The record's text colour covers every cell again.
    styles.set_text_color(1, 3, red);
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(styles.cell(1, item).text_color, red) << item;
    // Cells outside the record's columns are refused, the entry kept.
    EXPECT_THROW(styles.set_cell_text_color(1, 3, 3, green), std::out_of_range);
    EXPECT_THROW(styles.reset_cell_text_color(1, 3, -1), std::out_of_range);
    EXPECT_EQ(styles.cell(1, 2).text_color, red);
}

} // namespace
